#include "map/scene/OwedPacks.h"

#include "core/Core.h"
#include "core/save/OwedRecord.h"
#include "engine/base/Strings.h"
#include "events/album/PasterManager.h"
#include "events/album/PasterReward.h"

namespace vireo {
namespace {

/// By kind: the level of the packs that wait; older code also kept the one whose popup opened, as that level with a
/// word after it.
constexpr std::string_view kOwedPacks = "card packs";

std::string Waiting(int level) {
    return std::to_string(level);
}

int LevelOf(std::string_view kind) {
    return ParseInt(kind.substr(0, kind.find(' ')));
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
    // In the frame that its popup draws it.
    --owed[Waiting(level)];
    Owed::Keep(kOwedPacks, owed);
    PasterReward::Open(
        level, [done = std::move(done)](bool) { done(); }, Global().UIRoot);
    return true;
}

void OpenOwedCardPacksUnseen() {
    Owed::Payees payees;
    for (const auto& [kind, packs] : Owed::Of(kOwedPacks)) {
        payees[kind] = [level = LevelOf(kind)](int packs) { PasterManager::DrawUnseen(level, packs); };
    }
    if (Owed::Pay(kOwedPacks, payees).empty()) return;
    PasterManager::SaveUnseen();
}

}  // namespace vireo
