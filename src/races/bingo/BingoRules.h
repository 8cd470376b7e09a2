#pragma once

#include <optional>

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

/// The screen's first opening ever gives a card, and its tutorial shows until a card is flipped: a kill in between
/// leaves the tutorial to the next opening, which gives no second card.
void StartTutorial();
/// At a flip, or when the screen goes.
void EndTutorial();
/// Until the tutorial's flip, the first of its card, with cards to make it.
bool IsTutorialDue();

/// What a level-up paid: each box that was still closed, with its prize, and the cards of the last box.
struct LevelPaid {
    List<std::pair<int, RewardStep>> boxes;
    int cards = 0;
};
/// Pays every box that is still closed, and deals the next level's grid.
LevelPaid LevelUp();

/// One card's flip, as it is booked.
struct Flip {
    /// The roulette's steps over the face-down cells, in reading order; it lands on the next one.
    int steps = 0;
    int key = 0;
    List<Line> lines;
    /// When the flip completed the level.
    std::optional<LevelPaid> levelUp;
};
/// Draws a face-down cell, turns it (`Turn`) and, when that completes the level, levels up: the whole flip is booked
/// at once, and the screen only shows it. The draw is the grid's own, the same for the same grid of the same period
/// whatever the game drew before, so that a flip made again after a kill lands where it would have. There must be a
/// face-down cell and a card.
Flip FlipNext();

}  // namespace vireo::BingoRules
