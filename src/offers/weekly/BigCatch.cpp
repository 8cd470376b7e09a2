/*
 * Derives tier, claims and open milestones from the saved PackData and changes nothing in it.
 */
#include "offers/weekly/BigCatch.h"

namespace vireo::BigCatch {

// A buy raises the count, so one is taken off while the pack is owned: count 1 and bought is still
// tier 0. Count 7 is held at tier 3.
int Tier(const PackData& data) {
    return std::clamp(data.bigcatch_buy_count - (data.bigcatch_is_buy ? 1 : 0), 0, kTiers - 1);
}

bool IsMilestone(int wins) {
    return std::ranges::find(kMilestones, wins, &Milestone::wins) != kMilestones.end();
}

bool IsClaimed(const PackData& data, int wins) {
    return data.bigcatch_claim_lv_list && data.bigcatch_claim_lv_list->Contains(wins);
}

List<Milestone> Unclaimed(const PackData& data) {
    List<Milestone> open;
    for (const Milestone& milestone : kMilestones) {
        if (milestone.wins <= data.bigcatch_start_level && !IsClaimed(data, milestone.wins)) open.push_back(milestone);
    }
    return open;
}

}  // namespace vireo::BigCatch
