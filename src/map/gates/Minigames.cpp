// The merge board and the ice-cream board, which share each month.

#include "map/gates/Minigames.h"

#include "core/reward/Unshown.h"
#include "engine/base/Random.h"
#include "map/gates/FlyIns.h"
#include "map/gates/Gates.h"
#include "map/level/CurrentLevel.h"
#include "minigames/icecream/IceCreamScene.h"
#include "minigames/merge/MergeManager.h"
#include "minigames/shared/MergeBtnTime.h"
#include "offers/PackManager.h"

namespace vireo {
namespace {

constexpr int kFirstLevel = 13;
/// By the level's difficulty.
constexpr Array<int, 3> kMilk{1, 3, 5};
constexpr float kMilkGap = 0.2f;

/// The month's merge board, until it has been laid out.
bool MergeUnbuilt() {
    const MergeConfigData& merge = MergeManager::GetMergeConfigData();
    return merge.merge_open && !merge.IsBuilt();
}
POPUP_CHECKS(Merge, .stillApplies = MergeUnbuilt);

/// The month's ice-cream board, until it has been laid out and its first visit's guide has come.
bool IcecreamUnseen() {
    const PackData& pack = PackManager::GetPackData();
    return pack.icecream_open && (pack.icecream_resetDate || IceCreamScene::IsGuideDue());
}
POPUP_CHECKS(IcecreamMerge, .stillApplies = IcecreamUnseen);

}  // namespace

void InitMergeBtn(MapEntry& entry) {
    MergeConfigData& merge = MergeManager::GetMergeConfigData();
    merge.merge_open = entry.level >= kFirstLevel && entry.now.Day() <= kLastMergeDay;
    if (!merge.merge_open) return;
    // The month's popup opens the board, which lays it out: the queue owes it until then. It is owed before the new
    // month is written, so that a kill between the two leaves the month to begin again at the next entry.
    if (Renew(merge.start_month, entry.now.Month())) {
        UIPopManager::AddPopListFirst(PopLayerName::Merge);
        MergeManager::ResetAllData();
    }
    entry.AddButton(entry.left, "UI/merge/mergeBtn", "MergeBtn");
}

void InitIcecreamMerge(MapEntry& entry) {
    PackData& pack = PackManager::GetPackData();
    pack.icecream_open = entry.level >= kFirstLevel && entry.now.Day() > kLastMergeDay;
    if (!pack.icecream_open) return;
    const bool hasRunBefore = pack.icecream_start_month != 0;
    if (Renew(pack.icecream_start_month, entry.now.Month())) {
        UIPopManager::AddPopListFirst(PopLayerName::IcecreamMerge);
        if (hasRunBefore) pack.icecream_activity_count = pack.icecream_activity_count == 0 ? 1 : 0;
        PackManager::ResetIcecreamData();
    }
    entry.AddButton(entry.left, "UI/icecream_merge/IcecreamBtn", "IcecreamBtn");
}

int MilkOfTheLevel() {
    return PackManager::GetPackData().icecream_open ? kMilk[static_cast<int>(CurrentLevel::Difficulty())] : 0;
}

void SupplyMilk(int milk) {
    PackData& pack = PackManager::GetPackData();
    if (!pack.icecream_open) return;
    pack.icecream_milk_count += milk;
    PackManager::SaveData();
}

void HoldMinigameShares(const WonLevel&) {
    Unshown::Forget(HeldKind::MergeBoxes);
    Unshown::Forget(HeldKind::Milk);
    if (MergeManager::GetMergeConfigData().merge_open) Unshown::Hold(HeldKind::MergeBoxes, 1);
    Unshown::Hold(HeldKind::Milk, MilkOfTheLevel());
}

void FlyMergeBox(const WonLevel& won) {
    const Ref<Object> box =
        HopOnto(won.Button("MergeBtn"),
                {.icon = "UI/merge/Image", .onLanded = [] { Unshown::ReleaseAll(HeldKind::MergeBoxes); }});
    box ? Unshown::Entrust(HeldKind::MergeBoxes, box) : Unshown::ReleaseAll(HeldKind::MergeBoxes);
}

/// The button shows the milk as the first drop lands.
void FlyMilk(const WonLevel& won) {
    Ref<Object> first;
    for (int i = 0; i < won.items; ++i) {
        const Vec2 from{Decor::Range(140.f, 160.f), Decor::Range(-50.f, 0.f)};
        const float delay = kMilkGap * static_cast<float>(i);
        const Ref<Object> drop =
            HopOnto(won.Button("IcecreamBtn"),
                    {.icon = "UI/icecream_merge/Image", .from = from, .to = {0, 20}, .delay = delay, .onLanded = [] {
                         Unshown::ReleaseAll(HeldKind::Milk);
                     }});
        if (!first) first = drop;
    }
    first ? Unshown::Entrust(HeldKind::Milk, first) : Unshown::ReleaseAll(HeldKind::Milk);
}

}  // namespace vireo
