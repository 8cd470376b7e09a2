// The chances behind boxes, orders and the shop.

#include "engine/base/Required.h"
#include "minigames/merge/MergeManager.h"
#include "minigames/shared/BoardScreen.h"

namespace vireo {
namespace {

/// A kind's share of a box's draw.
struct Band {
    int kind, width;
};
constexpr Band kBands[] = {{1, 20}, {2, 20}, {4, 20}, {3, 20}, {5, 10}, {6, 10}};

constexpr int kLastCommonKind = 4;
constexpr int kHighestLeadWithCompany = 6;
constexpr int kOthersForThirdItem = 3;

constexpr int kLowestShopLevel = 2;
constexpr Array<int, MergeId::kKinds> kShopPicks{1, 2, 1, 2, 2, 1};
/// From the lowest level on.
constexpr Array<int, 6> kShopStock{20, 10, 5, 3, 1, 1};

int RollPercent() {
    return Random::Range(0, 100);
}

/// The bands keep their places while a kind is closed, so one that opens out of turn does not drop yet.
int DrawBoxKind() {
    int total = 0;
    for (const Band& band : kBands) total += MergeManager::IsKindOpen(band.kind) ? band.width : 0;
    // With kinds 1, 2 and 3 open the total is 60. A roll of 45 passes the bands of kinds 1 and 2
    // and ends in that of kind 4, which is closed, so the box gives kind 1. The walk has no end
    // check and relies on the roll staying below the sum of the widths.
    int roll = Random::Range(0, total);
    const Band* band = kBands;
    for (; roll >= band->width; ++band) roll -= band->width;
    return MergeManager::IsKindOpen(band->kind) ? band->kind : 1;
}

std::string FurtherItem(int kind) {
    return MergeId{kind, Random::Range(3, 6)}.Text();
}

List<int> ShopLevels(int kind) {
    const int highest = MergeManager::HighestLevel(kind);
    const int top = MergeId{kind}.IsRare() ? std::clamp(highest, 2, 4) : std::clamp(highest, 3, 6);
    List<int> levels;
    for (int level = kLowestShopLevel; level <= top; ++level) levels.push_back(level);
    return levels;
}

}  // namespace

MergeId MergeManager::GetSeedElement() {
    MergeId id{DrawBoxKind()};
    const int roll = RollPercent();
    // Rolls up to 70 give level 1 and rolls up to 95 level 2. Higher ones give level 3, except
    // that a rare kind stops at 2.
    id.level = roll <= 70 ? 1 : roll <= 95 || id.IsRare() ? 2 : 3;
    UnlockItem(id);
    return id;
}

int MergeManager::GetOrderLevel(int kind) {
    const bool isRare = MergeId{kind}.IsRare();
    const int lowest = isRare ? 2 : 3;
    const int made = std::min(HighestLevel(kind), isRare ? 5 : 7);
    // For a common kind with a highest level of 5, the range ends before 6 when it stays known and
    // before 7 otherwise, so the order may ask for one level not yet made. If little has been
    // merged, the max below keeps the upper bound from dropping under the lowest level.
    const bool staysKnown = made > lowest && RollPercent() >= 51;
    return Random::Range(lowest, std::max(lowest, made + (staysKnown ? 1 : 2)));
}

std::optional<int> MergeManager::GetOrderKind(int kind, int kind2) {
    List<int> candidates;
    for (int other = 1; other <= kLastCommonKind; ++other) {
        if (other != kind && other != kind2 && IsKindOpen(other)) candidates.push_back(other);
    }
    if (candidates.empty()) return {};
    return Random::Pick(candidates);
}

OrderData MergeManager::DrawOrder(int kind, int otherOrders) {
    const MergeId lead{kind, GetOrderLevel(kind)};
    OrderData order{{lead.Text()}};
    if (lead.level > kHighestLeadWithCompany || RollPercent() < 41) return order;

    // Kinds 1 and 2 start open, so one of them is left whatever the lead is. A third kind can be
    // lacking, and the order then stays at two items.
    const int kind2 = Required(GetOrderKind(kind), "a second kind");
    order.mergeIds.push_back(FurtherItem(kind2));
    if (otherOrders < kOthersForThirdItem || RollPercent() < 91) return order;

    if (const std::optional<int> kind3 = GetOrderKind(kind, kind2)) order.mergeIds.push_back(FurtherItem(*kind3));
    return order;
}

List<MergeShopStep> MergeManager::DrawShopOffer() {
    List<MergeShopStep> offer;
    for (int kind = 1; kind <= MergeId::kKinds; ++kind) {
        if (!IsKindOpen(kind)) continue;
        List<int> levels = ShopLevels(kind);
        for (int pick = 0; pick < kShopPicks[kind - 1] && !levels.empty(); ++pick) {
            const MergeId id{kind, TakeAtRandom(levels)};
            const int stock = kShopStock[id.level - kLowestShopLevel];
            // An id without a table row uses up its pick but gets no slot. The sort below
            // dereferences each slot's row, so none may enter without one.
            if (GetMergeData(id.Text())) offer.push_back({id.Text(), stock, stock});
        }
    }
    std::ranges::stable_sort(offer, {}, [](const MergeShopStep& slot) { return GetMergeData(slot.mergeId)->price; });
    return offer;
}

}  // namespace vireo
