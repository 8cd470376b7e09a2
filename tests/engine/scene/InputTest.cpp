/*
 * Sends touches into small scenes and checks which handlers hear them and in what order.
 * Callbacks, button actions and the poller's update all write to the list of a Fingerprint, so one
 * string shows their order. Read empties that list, so an expectation covers what came since the
 * last one.
 */
#include "engine/base/Strings.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

class Fingerprint : public Component, public PressHandler, public ClickHandler, public DragHandler {
    COMPONENT(Fingerprint, Component)
    ACTIONS(Fingerprint, &Fingerprint::Pick, &Fingerprint::Cover)

public:
    std::string Read() { return Join(std::exchange(m_seen, {}), " "); }
    void Pick(int number) { m_seen.push_back(std::to_string(number)); }

private:
    void OnPointerDown(const PointerEvent&) override { m_seen.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { m_seen.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { m_seen.push_back("click"); }
    void OnBeginDrag(const PointerEvent&) override { m_seen.push_back("begin"); }
    void OnDrag(const PointerEvent&) override { m_seen.push_back("drag"); }
    void OnEndDrag(const PointerEvent&) override { m_seen.push_back("end"); }
    // The clone becomes the last child and so lies in front of its siblings. The hidden original
    // stays as it was.
    void Cover() {
        Pick(0);
        Clone(Find("cover"), this)->SetActive(true);
    }

    List<std::string> m_seen;
};
DEFINE_COMPONENT(Fingerprint)

/// Notes, in the same list as a `Fingerprint`, when its update sees the touch end.
class EndPoller : public Component {
    COMPONENT(EndPoller, Component)

public:
    Ref<Fingerprint> diary;

private:
    void Update() override {
        if (Input::TouchEnded()) diary->Pick(-1);
    }
};
DEFINE_COMPONENT(EndPoller)

using Pointer = EngineTest;
const Vec2 kCentre{360, 720};

// The area reaches 100 from its centre. A drag of 40 is released inside and still clicks, before
// its end; one of 300 is released outside and does not. A move of 9 is too short to begin a drag.
TEST_F(Pointer, APressGivesItsEventsInOrderAndTheyFollowThePressedObject) {
    const auto pad = Make(R"(<TouchArea size="200"><Fingerprint/></TouchArea>)")->GetComponent<Fingerprint>();
    driver.Drag(kCentre, kCentre + Vec2(40, 0), 2);
    EXPECT_EQ(pad->Read(), "down begin drag drag up click end");
    driver.Drag(kCentre, kCentre + Vec2(300, 0), 1);
    EXPECT_EQ(pad->Read(), "down begin drag up end");
    driver.Drag(kCentre, kCentre + Vec2(9, 0), 1);
    EXPECT_EQ(pad->Read(), "down up click");
}

// The button takes the press, so the outer object hears no down or up. The drag of 40 stays on the
// button, so the click is lost to the drag and not to leaving. A disabled button still keeps the
// tap from the object around it.
TEST_F(Pointer, AButtonKeepsItsClickButGivesItUpToAnOuterDrag) {
    const auto pad =
        Make(R"x(<Node><Fingerprint/><Button size="200" onClick="Pick(7)"/></Node>)x")->GetComponent<Fingerprint>();
    driver.Tap(kCentre);
    EXPECT_EQ(pad->Read(), "7");
    driver.Drag(kCentre, kCentre + Vec2(40, 0), 1);
    EXPECT_EQ(pad->Read(), "begin drag end");
    pad->GetComponentInChildren<Button>()->interactable = false;
    driver.Tap(kCentre);
    EXPECT_EQ(pad->Read(), "");
}

TEST_F(Pointer, AClickBubblesToTheNearestHandlerBeforeAnyUpdateSeesTheTouchEnd) {
    const auto root = Make(R"x(<Node><Fingerprint/><Button name="button" size="300" onClick="Pick(1)">
                                   <Node name="inner"><TouchArea name="face" size="200"/><EndPoller/></Node></Button></Node>)x");
    root->Find<EndPoller>("button/inner")->diary = root->GetComponent<Fingerprint>();
    Step();
    driver.Tap(kCentre);
    EXPECT_EQ(Input::HitTest(kCentre)->Name(), "face");
    // The click skips the touch area, which has no use for it, and stops at the button. The -1
    // comes second because updates run after the events.
    EXPECT_EQ(root->GetComponent<Fingerprint>()->Read(), "1 -1");
}

TEST_F(Pointer, TwoTapsInOneFrameCannotSlipUnderWhatTheFirstOpens) {
    const auto pad = Make(R"(<Node><Fingerprint/><Button size="200" onClick="Cover"/>
                             <Button name="cover" size="400" hidden="true"><Fingerprint/></Button></Node>)");
    // All four events wait for the same frame. A second tap that still reached the first button
    // would note another 0.
    for (const auto kind : {InputEvent::Press, InputEvent::Release, InputEvent::Press, InputEvent::Release})
        Input::Post({kind, kCentre});
    Step(3);
    EXPECT_EQ(pad->GetComponent<Fingerprint>()->Read(), "0");
}

TEST_F(Pointer, TheFrontmostGraphicThatTakesTapsIsHit) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<TouchArea name="front"/>)", "front"},
        {R"(<Image name="front" color="#ff0000"/>)", "back"},
        {R"(<TouchArea name="front" order="-1"/>)", "back"},
        {R"(<TouchArea name="front" scale="0"/>)", "back"},
        {R"(<Node><CanvasGroup blocksRaycasts="false"/><TouchArea name="front"/></Node>)", "back"},
        {R"(<Node at="200,0"><Mask/><TouchArea name="front" size="900"/></Node>)", "back"},
        {R"(<Node at="200,0"><Mask/><TouchArea name="front" size="900" order="1"/></Node>)", "front"},
    };
    for (const auto& [front, expected] : cases) {
        const auto root = Make(fmt::format(R"(<Node><TouchArea name="back"/>{}</Node>)", front));
        EXPECT_EQ(Input::HitTest(kCentre)->Name(), expected) << front;
        // Hiding takes effect at once, while a destroyed object would remain until the next frame
        // and could be hit in the next case.
        root->SetActive(false);
    }
}

}  // namespace
}  // namespace vireo
