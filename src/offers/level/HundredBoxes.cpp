/*
 * Keeps the tier, the purchase and the number of unopened free boxes in saved data, so that boxes
 * still owed can be paid later. A buy sets that number to two, and each free box lowers it by one.
 * An unopened box pays what the current tier holds, so those left over have to be paid before the
 * tier is stepped.
 */
#include "offers/level/HundredBoxes.h"

#include "core/save/SaveManager.h"
#include "engine/io/Prefs.h"
#include "offers/PackManager.h"
#include "offers/shared/OfferTables.h"

namespace vireo::HundredBoxes {
namespace {

constexpr const char* kUnopenedKey = "hundred_boxes_unopened";
constexpr int kFreeBoxes = 2;

void PayBox(int stillUnopened) {
    // The count is stored before the reward, so a stop in between cannot leave a paid box marked
    // as unopened.
    Prefs::SetInt(kUnopenedKey, stillUnopened);
    SaveManager::SaveRewardData(Contents(), "hunderd_level_pack");
}

}  // namespace

void StepTier() {
    PackData& data = PackManager::GetPackData();
    // Without a buy, tier 1 goes down to 0, and tier 0 stays where it is.
    const int tier = data.hundred_offer_level + (data.hundred_offer_buy_pack ? 1 : -1);
    if (tier < 0 || tier > TopTier::HundredLevel) return;
    data.hundred_offer_level = tier;
    data.hundred_offer_buy_pack = false;
    PackManager::SaveData();
}

List<RewardStep> Contents() {
    return LoadPacks("100LvPackConfigs")[PackManager::GetPackData().hundred_offer_level].list;
}

void Buy() {
    PackManager::GetPackData().hundred_offer_buy_pack = true;
    PackManager::SaveData();
    PayBox(kFreeBoxes);
}

void OpenFreeBox() {
    if (const int unopened = Prefs::GetInt(kUnopenedKey); unopened > 0) PayBox(unopened - 1);
}

void PayUnopened() {
    for (int box = 0; box < kFreeBoxes; ++box) OpenFreeBox();
}

}  // namespace vireo::HundredBoxes
