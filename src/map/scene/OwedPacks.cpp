#include "map/scene/OwedPacks.h"

#include "core/Core.h"
#include "core/save/OwedRecord.h"
#include "engine/base/Strings.h"
#include "events/album/PasterManager.h"
#include "events/album/PasterReward.h"

namespace vireo {
namespace {

/// By kind: the level of the packs that wait, and that level with `kOpening` for the one whose popup opens.
constexpr std::string_view kOwedPacks = "card packs", kOpening = " opening";

std::string Waiting(int level) {
    return std::to_string(level);
}

int LevelOf(std::string_view kind) {
    return ParseInt(kind.substr(0, kind.find(' ')));
}

/// What the album's save holds that every pack drawn into it changes: a new card is owned, a duplicate turns into
/// stars, both written as the pack is drawn, by its popup or unseen.
int AlbumHeld() {
    return PasterManager::GetPasterTotalCount() + PasterManager::GetPasterData().totalStar;
}

}  // namespace

void OweCardPacks(const List<int>& levels) {
    if (levels.empty()) return;
    Owed::Amounts owed = Owed::Of(kOwedPacks);
    for (const int level : levels) ++owed[Waiting(level)];
    Owed::Keep(kOwedPacks, owed);
}

bool OpenOwedCardPack(int level, Action done) {
    Owed::Amounts owed = Owed::Of(kOwedPacks);
    if (!owed.contains(Waiting(level))) return false;
    // The pack leaves those that wait, in the same write, so that its payment pays it alone.
    const std::string opening = fmt::format("{}{}", level, kOpening);
    --owed[Waiting(level)];
    ++owed[opening];
    Owed::Keep(kOwedPacks, owed);
    const auto open = [level, done = std::move(done)](int) {
        PasterReward::Open(
            level, [done](bool) { done(); }, Global().UIRoot);
    };
    Owed::Pay(kOwedPacks, {.payees = {{opening, opening, AlbumHeld, open}}});
    return true;
}

void OpenOwedCardPacksUnseen() {
    Owed::Payment payment{.persist = PasterManager::SaveUnseen};
    for (const auto& [kind, packs] : Owed::Of(kOwedPacks)) {
        payment.payees.push_back(
            {kind, kind, AlbumHeld, [level = LevelOf(kind)](int packs) { PasterManager::DrawUnseen(level, packs); }});
    }
    Owed::Pay(kOwedPacks, payment);
}

}  // namespace vireo
