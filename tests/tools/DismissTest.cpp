#include "support/EngineTest.h"

namespace vireo {
namespace {

class Dismiss : public GameTest {
protected:
    void SetUp() override { Run("set walletData.curLevel 45\nset walletData.removeAds true\nlaunch\ndismiss"); }
};

// A script, and the sweep, read what the player was shown from what `dismiss` closed: each popup once, by its
// template, as it goes, and nothing when there was nothing to close.
TEST_F(Dismiss, SaysEachPopupItClosesOnceByItsTemplate) {
    EXPECT_EQ(Ask("dismiss"), "");
    // The second waits behind the first, as the queue of popups has it.
    Run("open UI/vireopass/VireoFinish\nwait 0.5\nopen UI/pack/RemoveAds2\nwait 0.5");
    EXPECT_EQ(Ask("dismiss"), "closed UI/vireopass/VireoFinish\nclosed UI/pack/RemoveAds2");
    EXPECT_EQ(Ask("dismiss"), "");
}

// A popup that leads to another, as the album's first one leads to its pack, is said as it goes, before the one it
// opened.
TEST_F(Dismiss, SaysAPopupThatLeadsToAnotherBeforeThatOne) {
    // The pass's start and the books' start that the first launch left come first.
    Run("quit\nset walletData.curLevel 73\nclock \"2025-06-02 10:00:00\"\nlaunch");
    const std::string closed = Ask("dismiss");
    EXPECT_NE(closed.find("closed Prefabs/PasterStart\nclosed Prefabs/PasterReward\n"), std::string::npos) << closed;
}

}  // namespace
}  // namespace vireo
