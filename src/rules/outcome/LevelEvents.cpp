/*
 * Passes what happens on the board to the events outside it, and works out what leftover moves are
 * worth there. A report of a cleared piece, a built special or remaining moves is spread over the
 * counters that want it. `MovesLeftOver` books the value while `WorthOfMoves` only computes it, so
 * the two have to stay in step. After a win, `AddCountedSinceWin` reads the counters and
 * `ForgetCountedSinceWin` drops them, in that order.
 */
#include "rules/outcome/LevelEvents.h"

#include "core/Core.h"
#include "events/animals/AnimalManager.h"
#include "obstacles/AlgorithmAction.h"
#include "races/duel/BoxingDuelManager.h"
#include "races/duel/LightingCtrl.h"

namespace vireo::LevelEvents {
namespace {

constexpr int kBooksPerMove = 5;
constexpr int kTaskPointsPerMove = 5;

bool Collects(BookData::TaskType task) {
    return Global().isOpenBooks && SaveManager::GetBookData().taskType == task;
}

bool HasBookEvent() {
    return Global().isOpenBooks && Global().curLevel >= GameConfig::OpenBooksLevel;
}

/// Before the multiple.
int BookPointsForMoves(int moves) {
    // Four moves give 20 points while books are the task, 4 under another task, and none when
    // `m_isPaid` is set.
    if (!HasBookEvent() || GameControl::Current()->m_isPaid) return 0;
    return Collects(BookData::TaskType::book) ? kBooksPerMove * moves : moves;
}

void AddBookScore(int points) {
    GameControl& board = *GameControl::Current();
    // The board's total grows first and then replaces the global one: with 3 booked, 2 more make
    // both 5.
    if (!board.m_isPaid) Global().bookScore = board.m_bookScore += points;
}

}  // namespace

void CountTask(DailyTask task, int num) {
    TaskManager::SetTaskNum(task, num);
}

void ShowTaskTip(DailyTask task, int num, CellPos cell) {
    AlgorithmAction::Instance().TaskAction(cell.x, cell.y, num, Code(task));
}

void PieceCleared(const Element& piece) {
    if (piece.m_type != Code(PieceColour::Green)) return;
    ++AnimalManager::Instance().elementNum;
    ShowTaskTip(DailyTask::GreenPieces, 1, piece.Cell());
    CountTask(DailyTask::GreenPieces, 1);
}

void ScoreBook(const Element& piece) {
    // Blue pieces earn nothing after the win; the moves left at that point are paid through
    // `MovesLeftOver`.
    if (piece.m_type != Code(PieceColour::Blue) || !HasBookEvent() || GameControl::Current()->m_isWin) return;
    if (Collects(BookData::TaskType::book)) AddBookScore(1);
}

void SpecialBuilt(SpecialType type) {
    AnimalManager& rescue = AnimalManager::Instance();
    if (type == SpecialType::Row_Clear || type == SpecialType::Col_Clear) ++rescue.rocketNum;
    if (type == SpecialType::Area_Clear) ++rescue.bombNum;
    if (type == SpecialType::Color_Clear) ++rescue.colorNum;
    if (type == SpecialType::Fly_Clear && Collects(BookData::TaskType::drone)) AddBookScore(1);
}

void MovesLeftOver(int moves) {
    AddDuelHits(kDuelHitsPerMove * moves);
    if (HasBookEvent()) AddBookScore(BookPointsForMoves(moves));
    CountTask(DailyTask::GreenPieces, kTaskPointsPerMove * moves);
}

BonusEarnings WorthOfMoves(int moves) {
    const bool countsGreen = SaveManager::GetGameProgress().task_type == static_cast<int>(DailyTask::GreenPieces);
    return {.bookPoints = BookPointsForMoves(moves),
            .duelHits = IsDuelRunning() ? kDuelHitsPerMove * moves : 0,
            .taskCount = countsGreen ? kTaskPointsPerMove * moves : 0};
}

void AddCountedSinceWin(BonusEarnings& earned) {
    const AnimalManager& rescue = AnimalManager::Instance();
    // Adds to what `earned` already holds and resets nothing, so a second call without
    // `ForgetCountedSinceWin` would count the same things twice.
    earned.duelHits += BoxingDuelManager::LevelHits();
    earned.greenPieces += rescue.elementNum;
    earned.rockets += rescue.rocketNum;
    earned.tnt += rescue.bombNum;
    earned.lightBalls += rescue.colorNum;
}

void ForgetCountedSinceWin() {
    BoxingDuelManager::ForgetLevelHits();
    // Drops the rescue's counts of the level, as a loss does.
    AnimalManager::DoLevelLose();
}

bool IsDuelRunning() {
    return BoxingDuelManager::IsRunning();
}

void AddDuelHits(int hits) {
    BoxingDuelManager::AddHits(hits);
}

Ref<Object> ShowDuelCounter(Vec2 worldPosition) {
    // The empty result can go straight to `SetDuelCounter`, which ignores it.
    if (!IsDuelRunning()) return {};
    const Ref<Object> counter = Instantiate("UI/BoxingDuel/lighting", Global().UIRoot2);
    counter->SetWorldPosition(worldPosition);
    Utils::PopScale(counter, 0, 1);
    return counter;
}

void SetDuelCounter(const Ref<Object>& counter, int hits) {
    if (counter) counter->GetComponent<LightingCtrl>()->SetNum(hits);
}

}  // namespace vireo::LevelEvents
