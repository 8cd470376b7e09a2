#pragma once

#include "engine/io/Reflect.h"

namespace vireo {

/// The ice-cream board's size, and how its clouds and lines follow the highest level made.
namespace IceCreamRules {

inline constexpr int MapRow = 7, MapCol = 15;
inline constexpr int kTopLevel = 13;
/// Each new highest level from the first to the last opens one group of clouds.
inline constexpr int FirstCloudUnlockLevel = 5, LastCloudUnlockLevel = 12;
/// Beyond this order, every opening takes so many lines off the bottom.
inline constexpr int FirstBoardMoveCloudOrder = 5, BoardMoveGridCount = 2;
inline constexpr int kMostSeeds = MapRow * MapCol;

/// The order of the next clouds to open.
constexpr int GetCloudOrderForMergedLevel(int level) {
    return std::max(std::min(level, LastCloudUnlockLevel) - FirstCloudUnlockLevel + 2, 1);
}
constexpr int GetBoardMoveCount(int cloudOrder) {
    return std::max(cloudOrder - FirstBoardMoveCloudOrder, 0);
}
/// The bottom lines that are out of play.
constexpr int GetInactiveBottomColumnCount(int cloudOrder) {
    return GetBoardMoveCount(cloudOrder) * BoardMoveGridCount;
}

}  // namespace IceCreamRules

/// An item on the board or in the queue. It is rebuilt from `id` alone: level + 100 * lock layers for an ice cream,
/// "seed", or "box_", "tool_", "pig_" or "coin_" and the level.
struct ElementData {
    /// Both -1 for a queued item that never had a cell.
    int row = -1;
    int col = -1;
    std::string id{};
    int level = 0;
    int lockLevel = 0;

    static ElementData IceCream() { return {.id = "1", .level = 1}; }
    static ElementData Tool(int level) { return {.id = "tool_" + std::to_string(level), .level = level}; }
    static ElementData Coin(int level) { return {.id = "coin_" + std::to_string(level), .level = level}; }

    RECORD(ElementData, row, col, id, level, lockLevel)
};

/// The whole board, as one line of JSON. The milk and the pass are in the offers' save.
struct IceCreamBoardSaveData {
    static constexpr const char* BoardSaveFileName = "IceCreamBoard.save";
    static constexpr int CurrentVersion = 6;

    int version = CurrentVersion;
    int rowCount = IceCreamRules::MapRow;
    int colCount = IceCreamRules::MapCol;
    int highestMergedLevel = 1;
    int currentCloudOrder = 1;
    /// Ice creams to a milk.
    int seedSpawnCount = 1;
    List<ElementData> elements;
    /// The queue of items that wait for a cell, oldest first.
    List<ElementData> removedElements;

    /// Nothing when there is no usable file; a damaged one is logged and moved aside.
    static std::optional<IceCreamBoardSaveData> TryLoadBoardSave();
    bool IsValidBoardSave() const;
    /// The board may have been left before the key reached the clouds.
    int ResolveCloudOrder() const {
        return std::max(currentCloudOrder, IceCreamRules::GetCloudOrderForMergedLevel(highestMergedLevel));
    }
    /// A failure is logged.
    void Write() const;

    RECORD(IceCreamBoardSaveData, version, rowCount, colCount, highestMergedLevel, currentCloudOrder, seedSpawnCount,
           elements, removedElements)
};

}  // namespace vireo
