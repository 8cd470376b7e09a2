#include "minigames/icecream/IceCreamBoardSaveData.h"

#include <utility>

#include "engine/base/AppLocal.h"
#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"

namespace vireo {

using namespace IceCreamRules;

namespace {

bool IsFromOneTo(int top, int value) {
    return value >= 1 && value <= top;
}

/// Whether every entry has an id and a cell of its own in the lines from `firstCol` up to `endCol`.
bool AreWellPlaced(const List<ElementData>& entries, int firstCol, int endCol, bool mayLackCell) {
    Grid<bool> taken(MapRow, endCol);
    for (const ElementData& entry : entries) {
        if (entry.id.empty()) return false;
        if (mayLackCell && entry.row == -1 && entry.col == -1) continue;
        if (!taken.Contains(entry.row, entry.col) || entry.col < firstCol) return false;
        if (std::exchange(taken[entry.row][entry.col], true)) return false;
    }
    return true;
}

/// Written as the compact JSON of the record, its members in their declared order.
const SaveFile<IceCreamBoardSaveData> kBoardSave{IceCreamBoardSaveData::BoardSaveFileName, SaveFormat::Json};

/// Set once the running app has written a board.
struct Written {
    bool yes = false;
};

/// Whether the record holds a board: one read from the file, or one written since.
bool HoldsBoard() {
    return !kBoardSave.IsNew() || AppLocal<Written>().yes;
}

}  // namespace

bool IceCreamBoardSaveData::IsValidBoardSave() const {
    if (version != CurrentVersion || rowCount != MapRow || colCount != MapCol) return false;
    if (!IsFromOneTo(kTopLevel, highestMergedLevel) || !IsFromOneTo(kMostSeeds, seedSpawnCount)) return false;
    if (!IsFromOneTo(GetCloudOrderForMergedLevel(kTopLevel), currentCloudOrder)) return false;
    const int inactive = GetInactiveBottomColumnCount(currentCloudOrder);
    return AreWellPlaced(elements, inactive, MapCol, false) && AreWellPlaced(removedElements, 0, inactive, true);
}

std::optional<IceCreamBoardSaveData> IceCreamBoardSaveData::TryLoadBoardSave() {
    if (!HoldsBoard()) return {};
    if (kBoardSave->IsValidBoardSave()) return *kBoardSave;
    Log::Warning("Ice cream board save data is invalid. The initial map will be loaded.");
    const std::string path = DataFolder::Path(BoardSaveFileName);
    Guarded([&] { Log::Warning("{} is kept as {}", path, Files::MoveAside(path)); });
    return {};
}

void IceCreamBoardSaveData::Write() const {
    *kBoardSave = *this;
    AppLocal<Written>().yes = true;
    // Even as it was at first: the file itself says that the board has been laid out.
    kBoardSave.Save();
}

}  // namespace vireo
