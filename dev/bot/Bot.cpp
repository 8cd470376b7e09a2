/*
 * Plays a level by alternating two steps: run frames until the board wants input, then give one
 * tap or swipe. `PlayLevel` drives this, handing a turn to `FollowTutorial` while the guide is on
 * and to `MakeMove` otherwise. Both judge progress by the board's move counter. Every wait for the
 * board goes through `Await`, which turns a board that never gets there into a `Stall` with a
 * drawing of it.
 */
#include "bot/Bot.h"

#include "board/boosters/GameToolCtrl.h"
#include "bot/Moves.h"
#include "drive/BoardPlay.h"
#include "drive/Targets.h"
#include "rules/AlgorithmGuide.h"

namespace vireo::bot {
namespace {

constexpr int kPatienceFrames = 120 * 60;
/// Turns in a row that spend no move, as during reshuffles and tutorials.
constexpr int kMaxIdleTurns = 60;

// Tests before stepping, so a condition that already holds costs no frame.
void Await(Driver& driver, const char* what, bool (*isDone)()) {
    for (int frames = 0; !isDone(); ++frames) {
        if (frames == kPatienceFrames) throw Stall("stalled before {}:\n{}\n{}", what, DrawBoard(), DescribeProgress());
        driver.Step();
    }
}

bool IsDecided() {
    return OpenBoard().IsEnding();
}

// A decided level counts as a turn too, or `Await` would run into its limit once the game is over.
// Callers therefore check `IsDecided` afterwards.
bool IsPlayersTurn() {
    return IsDecided() || AlgorithmGuide::Instance().GuideSwitch || (IsBoardSettled() && OpenBoard().m_moveNum > 0);
}

void TapIfShown(Driver& driver, const Ref<Object>& object) {
    if (const auto point = object ? TapPoint(object) : std::nullopt) driver.Tap(*point);
}

void FollowTutorial(Driver& driver) {
    driver.Wait(0.5);
    const GuideStep* step = AlgorithmGuide::Instance().CurrentStep();
    // The guide may have moved on during the half second above.
    if (!step) return;
    if (step->isShowTap) return driver.Tap(Screen::FromCanvas({}));
    if (step->swapPoints.Count() >= 2) return SwipeCells(driver, step->swapPoints[0], step->swapPoints[1]);
    if (!step->swapPoints.empty()) return TapCell(driver, step->swapPoints[0]);
    TapIfShown(driver, OpenBoard().m_toolCtrl->m_toolBtns[BoosterUnlockedAt(OpenBoard().curLevel)]);
    driver.Wait(0.5);
    for (const Ref<Object>& button : FindShown({"shuffleBtn"})) TapIfShown(driver, button);
}

/// Tries the moves from the best down; false when the board took none.
bool MakeMove(Driver& driver) {
    const int movesLeft = OpenBoard().m_moveNum;
    // The ranking is made once, from the board before any try. A refused swipe spends no move, so
    // the next best is tried.
    for (const Move& move : RankMoves(Sight(OpenBoard()))) {
        move.from == move.to ? TapCell(driver, move.from) : SwipeCells(driver, move.from, move.to);
        Await(driver, "a move ended", IsPlayersTurn);
        if (OpenBoard().m_moveNum != movesLeft) return true;
        if (IsDecided()) break;
    }
    return false;
}

const DriverCommand kBot{
    "bot", 0, 0, [](Driver& driver, const Words&) {
        const Outcome outcome = PlayLevel(driver);
        driver.print(fmt::format("{} after {} moves", outcome.won ? "won" : "lost", outcome.movesMade));
    }};

}  // namespace

Outcome PlayLevel(Driver& driver) {
    driver.Until("the level to open", [] { return GameControl::Current() && OpenBoard().m_touchEnble; });
    Outcome outcome;
    // The comma runs the wait before each test, so `IsDecided` is asked only of a board that is
    // ready.
    for (int idleTurns = 0; Await(driver, "the player's turn", IsPlayersTurn), !IsDecided(); ++idleTurns) {
        if (idleTurns == kMaxIdleTurns)
            throw Stall("the board takes no move:\n{}\n{}", DrawBoard(), DescribeProgress());
        if (AlgorithmGuide::Instance().GuideSwitch) {
            const int movesLeft = OpenBoard().m_moveNum;
            FollowTutorial(driver);
            // A tutorial step may spend a move or none: from 20 to 19 adds one, an unchanged 20
            // adds nothing.
            outcome.movesMade += movesLeft - OpenBoard().m_moveNum;
        } else if (MakeMove(driver)) {
            ++outcome.movesMade;
            idleTurns = 0;
        } else {
            driver.Wait(1);
        }
    }
    outcome.won = OpenBoard().m_isWin;
    // The win is decided as the last goal is met, and saved once the board has come to rest.
    if (outcome.won) Await(driver, "the win was saved", [] { return OpenBoard().m_isComplete; });
    return outcome;
}

void AwaitWinScreen(Driver& driver) {
    // With fewer pieces than moves left the bonus phase waits for the tap that a player would give.
    constexpr int kFramesWatched = 30 * 60;
    // The tap is held back until the bonus phase has had 1800 frames to set `m_isSkip` by itself.
    for (int frames = 0; frames < kFramesWatched && !OpenBoard().m_isSkip; ++frames) driver.Step();
    if (!OpenBoard().m_isSkip) TapIfShown(driver, OpenBoard().TouchPanel);
    Await(driver, "the win screen", [] { return OpenBoard().m_isPaid; });
}

}  // namespace vireo::bot
