// The stream's events.

#include "core/base/Global.h"
#include "core/save/SaveManager.h"
#include "engine/io/Prefs.h"
#include "platform/analytics/OrvaneRecords.h"
#include "platform/analytics/OrvaneSdk.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace vireo {
namespace {

constexpr std::string_view kInstalledKey = "is_first_install";
// The key is stored on the player's device, so a changed spelling would make every returning
// player's next video count as the first.
constexpr std::string_view kFirstVideoKey = "fristvideo";

// Indexed by Global().adIndexofReward and Global().adIndexofInter with no check, so both must stay
// within 0 to 2.
constexpr Array<const char*, 3> kAdTiers{"high", "middle", "low"};
// These texts go out in award_back_type exactly as written; a changed one would start a new value
// in the collected data.
constexpr Array<const char*, 4> kWelcomeTiers{"one", "two", "trhee", "four"};

// Gives kNo instead of 0 for false, because a compact record leaves a 0 out and the backend could
// not tell "no" from "not set".
int Flag(bool on) {
    return on ? OrvaneSdk::kYes : OrvaneSdk::kNo;
}

// A count of 3 stays 3, while 0 turns into kNo so that it survives in a compact record.
int CountOrNo(int count) {
    return count > 0 ? count : OrvaneSdk::kNo;
}

const char* NetworkName() {
    switch (Service<Device>().InternetReachability()) {
        case Reachability::CarrierData: return "2G/3G/4G/5G";
        case Reachability::LocalNetwork: return "WiFi";
        default: return "No NetWork";
    }
}

int SavedLevel() {
    return SaveManager::GetWalletData().curLevel;
}

int Coins() {
    return SaveManager::GetWalletData().coin;
}

// Fills the members that the two gift events share; each caller then adds its own type.
OrvaneEventData GiftEvent() {
    const SingleData& player = SaveManager::GetSingleData();
    return {.total_login_day = player.total_login_day,
            .current_lev = Global().curLevel,
            .is_pay_player = player.is_IAP_player};
}

}  // namespace

void OrvaneSdk::SetFristLoginGameEvent() {
    const bool isFirstOpen = Prefs::GetInt(kInstalledKey) == 0;
    if (isFirstOpen) Prefs::SetInt(kInstalledKey, 1);
    // The first call counts this login and, on a new day, the day. The second passes 0 for is_add,
    // because another 1 would count the same login twice.
    const int days = GetMaxDay(1, 1) != 0 ? GetMaxDay(1, 0) : kNo;
    // Designated initialisers must follow the order in which OrvaneEventData declares its members,
    // here and in the other events, or the code won't compile.
    OrvaneEvent("open_app", {.is_first_open = Flag(isFirstOpen), .total_login_day = days, .network = NetworkName()});
    UserDataSetOnce();
    UserDataUpdata();
    UserDataAdd("total_login", 0, 0);
}

void OrvaneSdk::SetEndGameEvent() {
    const int playTime = GetTimeIntervalOfNum(Global().life_login_time);
    OrvaneEvent("close_app", {.play_time = playTime, .current_lev = SavedLevel()});
    // A reference into the save, so the assignment below updates the stored total. The event
    // carries this session's time alone, the user property the sum of all sessions.
    int& total = SaveManager::GetSingleData().total_login_time;
    // Adds in 64 bits and then clamps: 2147483600 plus 100 gives 2147483647 where an int would
    // overflow.
    total = static_cast<int>(std::clamp<int64_t>(int64_t{total} + playTime, INT32_MIN, INT32_MAX));
    UserDataAdd("total_session_time", total, 0);
}

// Updates the saved counters as well as reading them. A nonzero is_add counts a login; is_frist
// chooses the result, total_login_day when nonzero and total_login_num when 0.
int OrvaneSdk::GetMaxDay(int is_frist, int is_add) {
    SingleData& player = SaveManager::GetSingleData();
    const int today = DateTime::Now().DayOfYear();
    // The exchange stores today and yields the day saved before, so a second call on the same day
    // finds them equal and adds nothing. With 40 saved and 42 today, the total rises by one and
    // not two, since it counts days with a login.
    const bool isNewDay = std::exchange(player.is_open_app_day, today) != today;
    if (isNewDay) ++player.total_login_day;
    player.today_first_open = Flag(isNewDay);
    if (is_add != 0) ++player.total_login_num;
    return is_frist != 0 ? player.total_login_day : player.total_login_num;
}

void OrvaneSdk::SetLevelStartEvent() {
    OrvaneEvent("level_begin", {.between_open_with_play_time = GetTimeIntervalOfNum(Global().life_login_time),
                                .current_lev = SavedLevel()});
}

void OrvaneSdk::SetLevelEndEvent(std::string_view result, float leftProgress) {
    GlobalState& global = Global();
    const SingleData& player = SaveManager::GetSingleData();
    const GameProgress& progress = SaveManager::GetGameProgress();
    // Sent in full, so a 0 stays visible here, unlike in the compact OrvaneEventData.
    const OrvaneEventLevelData level{.result = std::string(result),
                                     .current_coin = GetStringCoinData(Coins()),
                                     .current_coin_int = Coins(),
                                     .is_pay_player = player.is_IAP_player,
                                     .current_lev = global.curLevel,
                                     .fuhuo_step = global.fuhuo_step,
                                     .left_step = global.left_step,
                                     .supercolorball = Flag(progress.superball_open),
                                     .liansheng = CountOrNo(player.winCount),
                                     .retry_count = progress.levelFailCount,
                                     .invalid5steps = global.invalid5steps,
                                     .invalid3steps = global.invalid3steps,
                                     .left_progress = leftProgress,
                                     .dda_level = player.createSpecialRate};
    OrvaneEventNoNull("level", level);
    // These counters describe a single level. They are cleared only after the record has copied
    // them, and a level that ends without this call would pass its counts on to the next.
    global.fuhuo_step = global.left_step = global.invalid3steps = global.invalid5steps = 0;
}

void OrvaneSdk::SetFuhuoEvent(std::string_view fuhuoType, int fuhuoCount, float leftProgress) {
    const OrvaneEventFuhuoData revive{.current_coin = GetStringCoinData(Coins()),
                                      .current_coin_int = Coins(),
                                      .current_lev = Global().curLevel,
                                      .retry_count = SaveManager::GetGameProgress().levelFailCount,
                                      .fuhuo_type = std::string(fuhuoType),
                                      .fuhuo_count = fuhuoCount,
                                      .left_progress = leftProgress};
    // The step counters stay as they are, because the level goes on after a revive and
    // SetLevelEndEvent still has to report them.
    OrvaneEvent2("fuhuo", ValueOf(revive));
}

void OrvaneSdk::SetWelcomeGiftEvent(int welcometype) {
    OrvaneEventData gift = GiftEvent();
    // An index outside 0 to 3 leaves award_back_type unset, and the event goes out without it; 0
    // gives "one".
    if (welcometype >= 0 && welcometype < kWelcomeTiers.Count()) gift.award_back_type = kWelcomeTiers[welcometype];
    OrvaneEvent("award_back", gift);
}

void OrvaneSdk::SetDailyClaimEvent(int welcometype) {
    OrvaneEventData gift = GiftEvent();
    // As text, a 0 becomes "0" and stays in the compact record, where the number 0 would be left
    // out.
    gift.award_daily_type = std::to_string(welcometype);
    OrvaneEvent("award_daily", gift);
}

void OrvaneSdk::SetCurrencyEvent(std::string_view change_type, std::string_view reason, int count) {
    // The balance is read at the moment of the call, so the caller's order decides whether it
    // already includes count.
    const CurrencyData change{.current_coin_int = Coins(),
                              .current_lev = SavedLevel(),
                              .currency_name = "coin",
                              .change_type = std::string(change_type),
                              .change_reason_first = std::string(reason),
                              .currency_change_cnt = count};
    OrvaneEventNoNull("currency_change", change);
}

void OrvaneSdk::UseBoostsEvent(std::string_view boost_name, std::string_view type, int num) {
    // The compact record holds the coins as a float, and braces refuse an implicit conversion from
    // int, hence the cast.
    OrvaneEvent("use_boosts", {.current_lev = SavedLevel(),
                               .current_coin_int = static_cast<float>(Coins()),
                               .boost_name = std::string(boost_name),
                               .boost_type = std::string(type),
                               .boosts_num = num});
}

void OrvaneSdk::SetClickRewardADSEvent(int is_ads_play, std::string_view reward_ads_entry) {
    const SingleData& player = SaveManager::GetSingleData();
    OrvaneEvent("click_reward_adv", {.current_lev = SavedLevel(),
                                     .is_pay_player = player.is_IAP_player,
                                     .current_coin = GetStringCoinData(Coins()),
                                     .is_buy_no_adv = player.is_buy_noads,
                                     .is_adv_play = is_ads_play,
                                     .play_entry = std::string(reward_ads_entry),
                                     .adv_value = kAdTiers[Global().adIndexofReward],
                                     .cache_time_interval = GetTimeIntervalOfString(Global().cache_time_reward)});
    // Sent for each click, including those that found no ad.
    UserDataAdd("total_ad_num", 0, 0);
    // The first click with an ad ready also sends reward_adv, once for as long as the key is
    // stored. A kNo click returns before the key is set, so it doesn't use up that first time.
    if (is_ads_play != kYes || Prefs::HasKey(kFirstVideoKey)) return;
    Prefs::SetInt(kFirstVideoKey, 1);
    OrvaneEvent("reward_adv", {.is_first_play_adv = kYes});
}

void OrvaneSdk::SetInterstitialEvent(int is_ads_play) {
    OrvaneEvent("insert_adv", {.current_lev = SavedLevel(), .is_adv_play = is_ads_play});
}

void OrvaneSdk::SetAdEcpmData(float ecpm) {
    // Incremented before it is sent, so the first impression reports 1; a 0 would drop out of the
    // record.
    const int impressions = ++SaveManager::GetSingleData().ad_daycount;
    OrvaneEvent("ad_ecpm", {.current_lev = Global().curLevel,
                            .adv_value = kAdTiers[Global().adIndexofReward],
                            .ad_daycount = impressions,
                            .ad_ecpm = ecpm});
}

void OrvaneSdk::SetRewardCacheEvent(int is_loaded, std::string_view unitId) {
    const SingleData& player = SaveManager::GetSingleData();
    // The tier is the one that adIndexofReward points to at this moment, so the index must not
    // move on before the event is sent.
    OrvaneEvent("adv_cache", {.adv_value = kAdTiers[Global().adIndexofReward],
                              .is_adv_cache_finish = is_loaded,
                              .cache_run_scene = std::string(unitId),
                              .high_adv_lose_counter = CountOrNo(player.reward_highads_fail),
                              .medium_adv_lose_counter = CountOrNo(player.reward_mediumads_fail),
                              .adv_type = "reward_adv"});
}

void OrvaneSdk::SetInterstitialCacheEvent(int is_loaded, std::string_view unitId) {
    // Shares its event name with the rewarded ads; adv_type tells the two apart. The middle tier's
    // counter is a fixed kNo here.
    OrvaneEvent("adv_cache", {.adv_value = kAdTiers[Global().adIndexofInter],
                              .is_adv_cache_finish = is_loaded,
                              .cache_run_scene = std::string(unitId),
                              .high_adv_lose_counter = CountOrNo(SaveManager::GetSingleData().intert_highads_fail),
                              .medium_adv_lose_counter = kNo,
                              .adv_type = "insert_adv"});
}

void OrvaneSdk::SetCloseAdEvent(int is_get_reward) {
    const int watched = GetTimeIntervalOfNum(Global().watch_adv_time);
    const auto& cached = Global().is_adv_cache_finish;
    // Entry 1 or entry 2 is enough. The comparison with kYes is needed because kNo is not 0 and
    // would pass a plain truth test.
    OrvaneEvent("close_adv", {.is_get_reward = is_get_reward,
                              .watch_adv_time = watched,
                              .is_adv_cache_finish = Flag(cached[1] == kYes || cached[2] == kYes)});
    UserDataAdd("total_ad_time", watched, 0);
}

void OrvaneSdk::SetRemoveAds() {
    bool& removeAds = SaveManager::GetWalletData().removeAds;
    int& bought = SaveManager::GetSingleData().is_buy_noads;
    // Returns only when both marks agree, so a save that has just one of them gets the other.
    // removeAds keeps MaxSDKMono::LoadBannerAd from making a banner, and is_buy_noads is what
    // click_reward_adv reports.
    if (removeAds && bought == kYes) return;
    removeAds = true;
    bought = kYes;
}

}  // namespace vireo
