#include "map/scene/OwedPacks.h"

#include "core/Core.h"
#include "core/save/OwedRecord.h"
#include "engine/base/Strings.h"
#include "events/album/PasterManager.h"
#include "events/album/PasterReward.h"

namespace vireo {
namespace {

constexpr std::string_view kOwedPacks = "card packs";

// A pack is drawn, and written, before it is taken off: a kill in between can only draw it twice, never lose it.

void TakeOne(int level) {
    Owed::Amounts owed = Owed::Of(kOwedPacks);
    --owed[std::to_string(level)];
    Owed::Keep(kOwedPacks, owed);
}

}  // namespace

void OweCardPacks(const List<int>& levels) {
    if (levels.empty()) return;
    Owed::Amounts owed = Owed::Of(kOwedPacks);
    for (const int level : levels) ++owed[std::to_string(level)];
    Owed::Keep(kOwedPacks, owed);
}

bool OpenOwedCardPack(int level, Action done) {
    if (!Owed::Of(kOwedPacks).contains(std::to_string(level))) return false;
    PasterReward::Open(
        level, [done = std::move(done)](bool) { done(); }, Global().UIRoot);
    TakeOne(level);
    return true;
}

void OpenOwedCardPacksUnseen() {
    const Owed::Amounts owed = Owed::Of(kOwedPacks);
    if (owed.empty()) return;
    for (const auto& [level, packs] : owed) {
        for (int pack = 0; pack < packs; ++pack) PasterManager::DrawPack(ParseInt(level));
    }
    Owed::Take(kOwedPacks);
}

}  // namespace vireo
