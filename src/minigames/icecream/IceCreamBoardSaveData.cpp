#include "minigames/icecream/IceCreamBoardSaveData.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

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

}  // namespace

bool IceCreamBoardSaveData::IsValidBoardSave() const {
    if (version != CurrentVersion || rowCount != MapRow || colCount != MapCol) return false;
    if (!IsFromOneTo(kTopLevel, highestMergedLevel) || !IsFromOneTo(kMostSeeds, seedSpawnCount)) return false;
    if (!IsFromOneTo(GetCloudOrderForMergedLevel(kTopLevel), currentCloudOrder)) return false;
    const int inactive = GetInactiveBottomColumnCount(currentCloudOrder);
    return AreWellPlaced(elements, inactive, MapCol, false) && AreWellPlaced(removedElements, 0, inactive, true);
}

std::optional<IceCreamBoardSaveData> IceCreamBoardSaveData::TryLoadBoardSave() {
    const std::string path = DataFolder::Path(BoardSaveFileName);
    if (!Files::Exists(path)) return {};
    try {
        const std::string text = Files::Read(path);
        if (Trim(text).empty()) return {};
        auto saveData = FromJson<IceCreamBoardSaveData>(text, path);
        if (saveData.IsValidBoardSave()) return saveData;
        Log::Warning("Ice cream board save data is invalid. The initial map will be loaded.");
    } catch (const std::exception& failure) {
        Log::Warning("Failed to load ice cream board save: {}", failure.what());
    }
    Guarded([&] { Log::Warning("{} is kept as {}", path, Files::MoveAside(path)); });
    return {};
}

void IceCreamBoardSaveData::Write() const {
    try {
        DataFolder::Write(BoardSaveFileName, ToJson(*this));
    } catch (const std::exception& failure) {
        Log::Error("Failed to save ice cream board: {}", failure.what());
    }
}

}  // namespace vireo
