#pragma once

#include "engine/io/Reflect.h"
#include "engine/time/DateTime.h"

namespace vireo {

/// The root of "pack-data.json", which is binary in spite of its name. Names and order are part of the file.
/// A list is absent until it is first written.
struct PackData {
    DateTime bigcatch_start_day;
    int bigcatch_start_level = 0;                     ///< levels won in this cycle
    std::optional<List<int>> bigcatch_claim_lv_list;  ///< the claimed milestones, by their wins
    bool bigcatch_is_buy = false;
    int bigcatch_buy_count = 0;  ///< rises with each buy, and falls with each cycle without one

    DateTime weekend_start_day;
    bool weekend_buy_pack1 = false;
    bool weekend_buy_pack2 = false;
    int weekend_rmb_level = 0;
    int weekend_pop_day = 0;

    int icecream_total_score = 0;
    std::optional<List<int>> icecream_free_claim_list;
    std::optional<List<int>> icecream_vip_claim_list;
    bool icecream_shop_is_buy = false;
    int icecream_milk_count = 0;
    bool icecream_open = false;
    bool icecream_resetDate = false;  ///< the board must discard its own save
    int icecream_start_month = 0;
    int icecream_activity_count = 0;

    DateTime choose_start_day;
    bool choose_buy_pack = false;
    int choose_rmb_level = 0;

    DateTime hard_offer_start_day;
    bool hard_offer_buy_pack = false;
    int hard_offer_level = 0;

    int hundred_offer_level = 0;
    bool hundred_offer_buy_pack = false;

    RECORD(PackData, bigcatch_start_day, bigcatch_start_level, bigcatch_claim_lv_list, bigcatch_is_buy,
           bigcatch_buy_count, weekend_start_day, weekend_buy_pack1, weekend_buy_pack2, weekend_rmb_level,
           weekend_pop_day, icecream_total_score, icecream_free_claim_list, icecream_vip_claim_list,
           icecream_shop_is_buy, icecream_milk_count, icecream_open, icecream_resetDate, icecream_start_month,
           icecream_activity_count, choose_start_day, choose_buy_pack, choose_rmb_level, hard_offer_start_day,
           hard_offer_buy_pack, hard_offer_level, hundred_offer_level, hundred_offer_buy_pack)
};

/// The highest tier of each offer; the lowest is 0.
namespace TopTier {
inline constexpr int Weekend = 6;
inline constexpr int ChooseOne = 3;
inline constexpr int HardLevel = 4;
inline constexpr int HundredLevel = 7;
}  // namespace TopTier

}  // namespace vireo
