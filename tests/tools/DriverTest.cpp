#include "drive/BoardPlay.h"
#include "engine/ui/Button.h"
#include "support/UiTest.h"

namespace vireo {

/// Counts the taps on its object, as a popup's own clickable picture does without being a `Button`.
class TapCounter : public Component, public ClickHandler {
    COMPONENT(TapCounter, Component)

public:
    int taps = 0;

private:
    void OnPointerClick(const PointerEvent&) override { ++taps; }
};
DEFINE_COMPONENT(TapCounter)

namespace {

using DriverSaves = GameTest;

// The main save's book record is empty until the game first asks for it: a script sets its members before the first
// launch as it does any other's, and the game finds them.
TEST_F(DriverSaves, SetReachesARecordThatTheGameHasNotMadeYet) {
    Run("set bookData.score 7\nexpect bookData.score 7\nset walletData.curLevel 2\nlaunch\nexpect bookData.score 7");
    EXPECT_EQ(SaveManager::GetBookData().score, 7);
}

using DriverBoards = GameTest;

// After wins in a row the streak's gift turns pieces of the opening board into special ones; `gift off` keeps a board
// laid out by hand as it was served, whatever the streak.
TEST_F(DriverBoards, AStreakGiftSwitchedOffLeavesAServedBoardAsItWas) {
    Run(fmt::format("level 40 \"{}\"\nset singleData.winCount 3", kOneMoveWin));
    const std::string served = "r r b y g b\ng b r g y p\ny g y b r g\nb y p p g r\nr g b y p y\ng p r b y b";
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        Run(fmt::format("gift {}\nenter 40\nwait 3\nsettle", on ? "on" : "off"));
        const std::string board = Ask("board");
        EXPECT_EQ(board.starts_with(served), !on) << board;
        EXPECT_EQ(board.find_first_of("-|*@+") < served.size(), on) << board;
        Run("kill");
    }
    Run("launch\nexpect singleData.winCount 3");
}

using DriverTaps = UiTest;

// A tap by text reaches the frontmost popup's words before the same words behind it, such as another screen's button
// that the popup leaves uncovered; within one popup a button's label still wins over a panel that only swallows taps.
TEST_F(DriverTaps, ATapByTextGoesToTheFrontmostPopupFirst) {
    const Ref<Object> behind = Show(R"(<Button size="200,100" at="-200,0"><Text text="Claim"/></Button>)");
    int behindTaps = 0;
    behind->GetComponent<Button>()->OnClick(behind, [&behindTaps] { ++behindTaps; });
    const Ref<Object> front =
        Show(R"(<Node size="200,100" at="200,0"><TapCounter/><TouchArea stretch="both"/><Text text="Claim"/></Node>)");
    Run("tap \"Claim\"");
    EXPECT_EQ(front->GetComponent<TapCounter>()->taps, 1);
    EXPECT_EQ(behindTaps, 0);

    const Ref<Object> popup = Show(R"(<Node size="600,400">
        <TouchArea stretch="both"/><Text text="Claim" at="0,120" size="400,80"/>
        <Button size="200,100" at="0,-100"><Text text="Claim"/></Button>
      </Node>)");
    int buttonTaps = 0;
    popup->GetComponentInChildren<Button>()->OnClick(popup, [&buttonTaps] { ++buttonTaps; });
    Run("tap \"Claim\"");
    EXPECT_EQ(buttonTaps, 1);
}

}  // namespace
}  // namespace vireo
