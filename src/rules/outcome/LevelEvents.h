#pragma once

#include "board/pieces/Element.h"
#include "map/level/LevelBooking.h"
#include "races/tasks/TaskManager.h"

/// What play on the board earns in the events outside it: books and drones, the daily task, the animal rescue and the
/// boxing duel. The rules report here and know nothing more of them.
namespace vireo::LevelEvents {

using vireo::DailyTask;

void CountTask(DailyTask task, int num);
/// Floats the task's tip up from a cell.
void ShowTaskTip(DailyTask task, int num, CellPos cell);

/// A plain piece has begun to clear.
void PieceCleared(const Element& piece);
/// A blue piece that is cleared before the level is won earns a book.
void ScoreBook(const Element& piece);
void SpecialBuilt(SpecialType type);
/// Moves that were left at the win.
void MovesLeftOver(int moves);
/// What `MovesLeftOver` would add to the book points (before the multiple), the duel's hits and the daily task.
BonusEarnings WorthOfMoves(int moves);
/// Adds what the events have counted since the won level was booked: the duel's hits and the rescue's counts.
void AddCountedSinceWin(BonusEarnings& earned);
/// Those counts have gone into the owed record.
void ForgetCountedSinceWin();

inline constexpr int kDuelHitsPerMove = 5;
bool IsDuelRunning();
/// Does nothing unless a duel is running.
void AddDuelHits(int hits);
/// Pops up the count of duel hits over a light ball; empty unless a duel is running. The caller destroys it.
Ref<Object> ShowDuelCounter(Vec2 worldPosition);
/// Harmless for an empty counter.
void SetDuelCounter(const Ref<Object>& counter, int hits);

}  // namespace vireo::LevelEvents
