#include "core/boot/WelcomeBack.h"

#include "core/Core.h"
#include "core/popup/UIPopManager.h"
#include "core/save/OwedBundle.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "platform/config/RemoteConfigData.h"

namespace vireo {
namespace {

/// A flag here; the date itself is in the main save.
constexpr std::string_view kHasLoginDateKey = "Last_Login_time";
constexpr int kFirstWelcomeLevel = 8;
/// From 1, since an amount of 0 is owed nothing.
constexpr std::string_view kOwedGift = "welcome gift", kTier = "tier";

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

/// A gift that was earned and whose popup has not granted it yet; -1 for none.
int OwedTier() {
    const Owed::Amounts owed = Owed::Of(kOwedGift);
    const auto tier = owed.find(kTier);
    return tier == owed.end() ? -1 : tier->second - 1;
}

/// A launch queues it again while it is owed, so a name that an earlier launch left is dropped.
POPUP_CHECKS(WelcomeGift, .stillApplies = ForThisLaunchOnly);

/// Kept until the popup grants it, so that a kill before its turn loses nothing.
void QueueGift(int tier) {
    Global().WelcomeType = tier;
    if (tier < 0) return;
    Owed::Keep(kOwedGift, {{std::string(kTier), tier + 1}});
    UIPopManager::AddPopList(PopLayerName::WelcomeGift);
}

/// Every tier gives coins, so that the main save's write of the gift always changes them.
Owed::Payment GiftPayment() {
    const auto gift = [](int tier) {
        return Resources::LoadTable<ShopConfigs>("Configs/WelcomeConfigs").configs[tier - 1];
    };
    return {.payees = BundlePayees(kTier, gift, "welcome", [] { return SaveManager::GetWalletData().coin; }),
            .persist = WriteMainSave};
}

void InitWelcomeGiftBtn() {
    GlobalState& global = Global();
    const int tier = WelcomeTier((global.NetTime - SaveManager::GetGameProgress().Last_Login_time).TotalDays());
    QueueGift(std::max(tier, OwedTier()));
    StoreLoginDate(global.NetTime);
}

}  // namespace

void QueueOwedWelcomeGift() {
    Owed::Resume(kOwedGift, GiftPayment());
    QueueGift(OwedTier());
}

void GrantWelcomeGift(int tier) {
    // The popup opens for the gift that is owed, unless it was opened for trying it out.
    if (OwedTier() < 0) Owed::Keep(kOwedGift, {{std::string(kTier), tier + 1}});
    Owed::Pay(kOwedGift, GiftPayment());
}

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
