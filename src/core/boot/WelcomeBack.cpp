#include "core/boot/WelcomeBack.h"

#include "core/Core.h"
#include "core/popup/UIPopManager.h"
#include "core/save/OwedRecord.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveFile.h"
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

/// The gift that its popup has paid and the player has not claimed yet, so that a kill with the popup up shows the same
/// gift at the next launch. Written before the payment, in its frame, and emptied at Claim.
struct WelcomeGiftPaid {
    /// From 1; 0 for none.
    int tier = 0;

    RECORD(WelcomeGiftPaid, tier)
};

const SaveFile<WelcomeGiftPaid> kPaidSave{"WelcomeGift.save"};

/// A gift that was earned and whose popup has not granted it yet; -1 for none.
int OwedTier() {
    const Owed::Amounts owed = Owed::Of(kOwedGift);
    const auto tier = owed.find(kTier);
    return tier == owed.end() ? -1 : tier->second - 1;
}

/// -1 for none.
int PaidTier() {
    return kPaidSave->tier - 1;
}

/// A launch queues it again while it is owed, so a name that an earlier launch left is dropped.
POPUP_CHECKS(WelcomeGift, .stillApplies = ForThisLaunchOnly);

/// Kept until the popup grants it, so that a kill before its turn loses nothing. Without a gift owed, one that was paid
/// and not claimed is shown again.
void QueueGift(int owed) {
    const int tier = owed >= 0 ? owed : PaidTier();
    Global().WelcomeType = tier;
    if (tier < 0) return;
    if (owed >= 0) Owed::Keep(kOwedGift, {{std::string(kTier), owed + 1}});
    UIPopManager::AddPopList(PopLayerName::WelcomeGift);
}

void GrantTier(int tier) {
    SaveManager::GrantBundle(Resources::LoadTable<ShopConfigs>("Configs/WelcomeConfigs").configs[tier - 1], "welcome");
}

void InitWelcomeGiftBtn() {
    GlobalState& global = Global();
    const int tier = WelcomeTier((global.NetTime - SaveManager::GetGameProgress().Last_Login_time).TotalDays());
    QueueGift(std::max(tier, OwedTier()));
    StoreLoginDate(global.NetTime);
}

}  // namespace

void QueueOwedWelcomeGift() {
    QueueGift(OwedTier());
}

bool IsWelcomeGiftToPay() {
    return OwedTier() >= 0 || PaidTier() < 0;
}

void GrantWelcomeGift(int tier) {
    // The popup opens for the gift that is owed, or for one that an earlier opening paid, unless it was opened for
    // trying it out.
    if (!IsWelcomeGiftToPay()) return;
    if (OwedTier() < 0) Owed::Keep(kOwedGift, {{std::string(kTier), tier + 1}});
    kPaidSave->tier = OwedTier() + 1;
    Owed::Pay(kOwedGift, {{std::string(kTier), GrantTier}});
}

void WelcomeGiftClaimed() {
    if (kPaidSave->tier == 0) return;
    kPaidSave->tier = 0;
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
