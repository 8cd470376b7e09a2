/*
 * Applies the bingo's rules to the saved progress, without drawing anything. FlipNext is the main
 * path: it draws a face-down cell, Turn spends a card and counts the new lines, and LevelUp pays
 * and resets the grid once the boxes are full. Claim pays a filled box before that, by hand. The
 * side, the prizes and the bonus cards follow the saved level, so what is needed of the old level
 * must be read before LevelUp raises it.
 */
#include "races/bingo/BingoRules.h"

#include "core/save/SaveManager.h"
#include "engine/base/Random.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"

namespace vireo::BingoRules {
namespace {

/// These have the small grid, and cards in their last box.
constexpr int kEasyLevels = 2;
constexpr int kBonusCards = 4;
constexpr int kLastBox = kBoxes - 1;
constexpr int kTutorialCards = 1;
/// Set while the tutorial's card waits for its flip.
constexpr const char* kTutorialPref = "bingo_guide_flip";

GameProgress& Progress() {
    return SaveManager::GetGameProgress();
}

bool IsEasyLevel() {
    return Progress().bingoLevel < kEasyLevels;
}

// Keys count from 1, row by row. On a side of 5, row 1 is 6 to 10 (stride 1), column 1 is 2, 7,
// 12, 17, 22 (stride 5), and the first diagonal is 1, 7, 13, 19, 25 (stride 6).
Line LineFrom(int firstKey, int stride) {
    Line line;
    for (int i = 0; i < Side(); ++i) line.push_back(firstKey + i * stride);
    return line;
}

Line BingoRow(int row) {
    return LineFrom(row * Side() + 1, 1);
}

Line BingoCol(int column) {
    return LineFrom(column + 1, Side());
}

Line BingoDiagonal1() {
    return LineFrom(1, Side() + 1);
}

Line BingoDiagonal2() {
    return LineFrom(Side(), Side() - 1);
}

bool IsOnDiagonal1(int row, int column) {
    return row == column;
}

bool IsOnDiagonal2(int row, int column) {
    return row + column + 1 == Side();
}

/// Seeded by the grid alone.
RandomSource GridRandom() {
    // The turned keys are part of the seed, so a flip changes it for the next draw, while an
    // unchanged save repeats the same draw.
    const GameProgress& progress = Progress();
    return (SeedMix() << progress.bingo_start_day << progress.bingo_type << progress.bingoLevel)
        .All(progress.bingoNumList)
        .Source();
}

void Pay(int box) {
    // Adds 1, 2 or 3 unchecked. Paying box 0 twice would make 2, which IsClaimed reads as box 1,
    // so callers must check first.
    Progress().bingoRewardGet += box + 1;
    Progress().bingoCardNum += BonusCards(box);
    SaveManager::SaveRewardData({Prize(box)}, kReason);
}

}  // namespace

int Side() {
    return IsEasyLevel() ? 4 : 5;
}

bool IsTurned(int key) {
    return Progress().bingoNumList.Contains(key);
}

List<int> FaceDown() {
    List<int> keys;
    for (int key = 1; key <= Side() * Side(); ++key) {
        if (!IsTurned(key)) keys.push_back(key);
    }
    return keys;
}

List<Line> CheckBingo(int key) {
    const int side = Side();
    // On a side of 5, key 9 is row 1, column 3, which lies on the second diagonal because 1 + 3 +
    // 1 = 5.
    const int row = (key - 1) / side, column = (key - 1) % side;
    List<Line> lines{BingoRow(row), BingoCol(column)};
    if (IsOnDiagonal1(row, column)) lines.push_back(BingoDiagonal1());
    if (IsOnDiagonal2(row, column)) lines.push_back(BingoDiagonal2());
    // A line becomes complete when its last cell turns, so testing just the lines through `key`
    // finds each new one and counts none twice.
    std::erase_if(lines, [](const Line& line) { return !std::ranges::all_of(line, IsTurned); });
    return lines;
}

List<Line> Turn(int key) {
    GameProgress& progress = Progress();
    --progress.bingoCardNum;
    progress.bingoNumList.push_back(key);
    const List<Line> lines = CheckBingo(key);
    // Two lines at once with two boxes filled still make three; the returned list keeps both
    // lines.
    progress.bingoCount = std::min(progress.bingoCount + lines.Count(), kBoxes);
    SaveManager::SaveRewardData({{RewardType::Coin, kCoinsPerFlip}}, kReason);
    return lines;
}

RewardStep Prize(int box) {
    const List<BookStep> rows = Resources::LoadTable<BookConfigs>("Configs/BingoConfigs").list;
    // Levels past the end of the table repeat its last row.
    return rows[std::min(Progress().bingoLevel, rows.Count() - 1)].list[box];
}

int BonusCards(int box) {
    return box == kLastBox && IsEasyLevel() ? kBonusCards : 0;
}

// A sum of 2 means that box 1 is claimed and box 0 is not. The last box would add 3, both bits, so
// it reads as unclaimed; LevelUp clears the sum right after paying it.
bool IsClaimed(int box) {
    // The saved sum of (box + 1) is a pair of bits for the two boxes that can be claimed by hand.
    return box < kLastBox && (Progress().bingoRewardGet & (box + 1)) != 0;
}

int CountWaiting() {
    int waiting = 0;
    for (int box = 0; box < Progress().bingoCount; ++box) waiting += !IsClaimed(box);
    return waiting;
}

bool Claim(int box) {
    // The last box is left to LevelUp, which pays it together with the reset.
    if (box == kLastBox || box >= Progress().bingoCount || IsClaimed(box)) return false;
    Pay(box);
    return true;
}

bool IsLevelComplete() {
    return Progress().bingoCount >= kBoxes;
}

void StartTutorial() {
    GameProgress& progress = Progress();
    // The saved flag is set as it is read, so the free card is given once.
    if (std::exchange(progress.bingoGuide, true)) return;
    Prefs::SetInt(kTutorialPref, 1);
    progress.bingoCardNum += kTutorialCards;
}

void EndTutorial() {
    Prefs::DeleteKey(kTutorialPref);
}

bool IsTutorialDue() {
    // Its flip is the first of the card: one booked before a kill took the rest of its frame has made it.
    return Prefs::HasKey(kTutorialPref) && Progress().bingoCardNum > 0 && Progress().bingoNumList.empty() &&
           !FaceDown().empty();
}

LevelPaid LevelUp() {
    LevelPaid paid{.cards = BonusCards(kLastBox)};
    // Listed before any payment, since Claim changes what IsClaimed answers. Boxes claimed by hand
    // earlier are left out here and refused by Claim below.
    for (int box = 0; box < kBoxes; ++box) {
        if (!IsClaimed(box)) paid.boxes.emplace_back(box, Prize(box));
    }
    for (int box = 0; box < kLastBox; ++box) Claim(box);
    Pay(kLastBox);
    GameProgress& progress = Progress();
    progress.bingoCount = progress.bingoRewardGet = 0;
    progress.bingoNumList.clear();
    ++progress.bingoLevel;
    return paid;
}

// Needs a card in hand and a cell face down. Neither is checked, and with `n` at zero the
// remainder would be undefined.
Flip FlipNext() {
    const List<int> faceDown = FaceDown();
    const int n = faceDown.Count();
    // With 16 cells face down, `steps` is 16 to 31: one full round and up to 15 more. 21 steps
    // give index 5, and each cell has exactly one such number.
    Flip flip{.steps = GridRandom().Range(n, 2 * n)};
    flip.key = faceDown[flip.steps % n];
    flip.lines = Turn(flip.key);
    if (IsLevelComplete()) flip.levelUp = LevelUp();
    return flip;
}

}  // namespace vireo::BingoRules
