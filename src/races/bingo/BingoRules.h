#pragma once

#include "core/reward/Reward.h"

/// The rules of Deruv Izedi, on the main save. Each step is booked whole, so the app may stop between any two; the
/// screen only catches up with them. Cells are known by their key, from 1 in reading order.
namespace vireo::BingoRules {

inline constexpr int kBoxes = 3;
inline constexpr int kCoinsPerFlip = 2;
inline constexpr const char* kReason = "lucky_bingo";

/// The keys of a row, column or diagonal.
using Line = List<int>;

/// The side of the grid.
int Side();
bool IsTurned(int key);
List<int> FaceDown();
/// The complete lines through a cell: its row, its column, the main diagonal, the other one.
List<Line> CheckBingo(int key);
/// Spends a card on the cell, pays its coins, and fills a box for each line that it completes. Gives those lines.
List<Line> Turn(int key);

RewardStep Prize(int box);
/// The cards that come with a box's prize.
int BonusCards(int box);
bool IsClaimed(int box);
/// Boxes that are filled and not claimed.
int CountWaiting();
/// Pays a filled box; false when there is nothing to pay. The last box is only paid by `LevelUp`.
bool Claim(int box);

bool IsLevelComplete();
/// Pays every box that is still closed, and deals the next level's grid.
void LevelUp();

}  // namespace vireo::BingoRules
