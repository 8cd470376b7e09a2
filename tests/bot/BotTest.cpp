/*
 * Lets the bot choose moves and play levels, and checks its choices, its errors and its
 * repeatability. The first tests drive a running game through served levels or commands; the last
 * one plays whole attempts from a seed.
 */
#include "bot/Attempt.h"
#include "bot/Bot.h"
#include "bot/Moves.h"
#include "drive/BoardPlay.h"
#include "levels/LevelText.h"
#include "support/EngineTest.h"

namespace vireo::bot {
namespace {

using BotPlay = GameTest;

TEST_F(BotPlay, PrefersTheMatchThatServesAGoal) {
    const std::string picture = "r r g r\n g y p y\n y p g p\n p g y g\n b b p b\n";
    // Rows count from the bottom, so the reds at the top are row 4 and the blues row 0.
    const std::pair<std::string, int> goalAndRow[] = {{"goals red:30\n", 4}, {"goals blue:30\n", 0}};
    for (const auto& [goal, row] : goalAndRow) {
        ServeLevel(driver, 3, ParseLevelText(goal + picture));
        EnterLevel(driver, 3);
        EXPECT_EQ(RankMoves(Sight(OpenBoard())).front().to.y, row) << goal;
    }
}

TEST_F(BotPlay, AWinIsSavedWhenItReturns) {
    Run("level 3 \"goals red:3;r r g r;g y p y;y p g p;p g y g\"\nenter 3\nbot\nexpect walletData.curLevel 4");
}

TEST_F(BotPlay, ReportsABoardThatNeverSettles) {
    EnterLevel(driver, 22);
    // The guard keeps the board busy for as long as it lives, so it needs a name.
    const BusyGuard stuck = OpenBoard().m_flyNum.Hold();
    EXPECT_THROW(PlayLevel(driver), Stall);
}

TEST_F(BotPlay, TheBoardCommandNamesTheGoalsAsTheTextFormDoes) {
    ServeLevel(driver, 3, ParseLevelText("moves 9\ngoals red:30 crate\nr r g 1\ng y 1 y"));
    EnterLevel(driver, 3);
    const std::string answer = Ask("board");
    // The crate goal gives no number; the answer counts the two crates in the picture.
    EXPECT_EQ(answer.substr(answer.rfind('\n') + 1), "moves 9, goals red:30 crate:2");
}

TEST(BotAttempt, TheSameSeedGivesTheSameGame) {
    const auto movesWith = [](uint64_t seed) {
        Attempt attempt{.level = 30, .seed = seed, .throughBonusPhase = false};
        attempt.Play();
        EXPECT_EQ(attempt.fault, "");
        return attempt.movesMade;
    };
    const List<int> first{movesWith(1), movesWith(2), movesWith(3)};
    EXPECT_EQ(first, (List<int>{movesWith(1), movesWith(2), movesWith(3)}));
    // Without this, a game that ignored its seed would pass.
    EXPECT_GT(std::ranges::max(first), std::ranges::min(first));
}

}  // namespace
}  // namespace vireo::bot
