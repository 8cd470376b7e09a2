#include "core/boot/WelcomeBack.h"

#include "core/Core.h"
#include "core/popup/UIPopManager.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "platform/config/RemoteConfigData.h"

namespace vireo {
namespace {

/// A flag here; the date itself is in the main save.
constexpr std::string_view kHasLoginDateKey = "Last_Login_time";
constexpr int kFirstWelcomeLevel = 8;

void StoreLoginDate(DateTime date) {
    SaveManager::GetGameProgress().Last_Login_time = date;
    SaveManager::SaveGameData();
}

/// -1 for no gift.
int WelcomeTier(double daysAway) {
    const RemoteConfigData& config = RemoteConfigData::Instance();
    const Array<int, 4> thresholds{config.award_back_quit_time1, config.award_back_quit_time2,
                                   config.award_back_quit_time3, config.award_back_quit_time4};
    int tier = thresholds.Count() - 1;
    while (tier >= 0 && daysAway <= thresholds[tier] + 1.0) --tier;
    return tier;
}

void InitWelcomeGiftBtn() {
    GlobalState& global = Global();
    global.WelcomeType = WelcomeTier((global.NetTime - SaveManager::GetGameProgress().Last_Login_time).TotalDays());
    if (global.WelcomeType >= 0) UIPopManager::AddPopList(PopLayerName::WelcomeGift);
    StoreLoginDate(global.NetTime);
}

}  // namespace

void GetNetDateAction(const std::string& reply) {
    const DateTime date = DateTime::Parse(Json::Parse(reply, "the server's date")["data"].AsString());
    Log::Info(" DATE : {}", date.ToString());
    if (Prefs::GetInt(kHasLoginDateKey) == 0) {
        Prefs::SetInt(kHasLoginDateKey, 1);
        StoreLoginDate(date);
    }
    Global().NetTime = date;
    if (SaveManager::GetWalletData().curLevel >= kFirstWelcomeLevel) InitWelcomeGiftBtn();
}

}  // namespace vireo
