/*
 * Checks how scroll views answer pointer and wheel, and how a virtual list reuses few rows for
 * many entries. Tests either post single input events with Send, which gives exact control over
 * frames, or let the driver perform a whole drag. A vertical position of 1 is the top and 0 the
 * bottom.
 */
#include "engine/ui/controls/ListView.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

class Scrolling : public EngineTest {
protected:
    const Vec2 kMiddle{360, 720};

    // Twenty rows of 100 in a view of 400 leave 1600 to scroll, the figure behind the positions
    // that the tests expect.
    Ref<ScrollView> MakeColumn() {
        const auto view = Make(R"(<ScrollColumn size="400,400" spacing="0" padding="0">
                                    <Repeat count="20"><Button size="400,100"/></Repeat>
                                  </ScrollColumn>)");
        Step(2);
        return view->GetComponent<ScrollView>();
    }

    // The offset counts from the middle and not from the last event, so a release has to repeat
    // the offset of the move before it.
    void Send(InputEvent::Kind kind, Vec2 offset, int frames = 1, float wheel = 0) {
        Input::Post({kind, kMiddle + offset, wheel});
        Step(frames);
    }
};

TEST_F(Scrolling, FollowsThePointerAndCoastsOnlyAfterAFling) {
    const auto view = MakeColumn();
    EXPECT_FLOAT_EQ(view->VerticalPosition(), 1);
    Send(InputEvent::Press, {});
    // Moving 160 of 1600 takes the position from 1 to 0.9. The pointer then rests for 40 frames,
    // so the release has no speed left to coast on. The 30 sideways has no effect in a column.
    Send(InputEvent::Move, {30, 160}, 40);
    Send(InputEvent::Release, {30, 160}, 60);
    EXPECT_NEAR(view->VerticalPosition(), 0.9f, 0.001f);
    EXPECT_EQ(view->content->AnchoredPosition().x, 0);

    driver.Drag(kMiddle, kMiddle + Vec2(0, 160));
    Pass(3);
    // The drag alone would end near 0.9 - 0.1 = 0.8, so a value below 0.75 shows that the view
    // coasted on.
    EXPECT_LT(view->VerticalPosition(), 0.75f);
}

TEST_F(Scrolling, ResistsPastItsEndAndSpringsBack) {
    const auto view = MakeColumn();
    Send(InputEvent::Press, {});
    // The view is at its top already, so pulling down by 300 goes past the end. The content
    // follows by less than the pointer moves.
    Send(InputEvent::Move, {0, -300});
    EXPECT_LT(view->content->AnchoredPosition().y, -50);
    EXPECT_GT(view->content->AnchoredPosition().y, -200);
    Send(InputEvent::Release, {0, -300}, 90);
    EXPECT_NEAR(view->VerticalPosition(), 1, 0.001f);
}

TEST_F(Scrolling, TheWheelStopsAtTheEnds) {
    const auto view = MakeColumn();
    // Starts outside the range of positions, so that the checks cannot pass unless the event was
    // raised.
    Vec2 reported(-1);
    view->changed.Add(view, [&](Vec2 position) { reported = position; });
    Send(InputEvent::Wheel, {}, 60, -100);
    EXPECT_NEAR(reported.y, 0, 0.001f);
    Send(InputEvent::Wheel, {}, 60, 1);
    EXPECT_GT(reported.y, 0.05f);
}

TEST_F(Scrolling, CanGoToARowThatWasJustAdded) {
    const auto view = MakeColumn();
    Clone(view->content->Child(0), view->content);
    // No frame has run since the row was added, so the view must count it by itself: 21 rows make
    // 2100 - 400 = 1700, where the old content would give 1600.
    view->SetVerticalPosition(0);
    Step(5);
    EXPECT_NEAR(view->content->AnchoredPosition().y, 1700, 0.01f);
}

TEST_F(Scrolling, ASidewaysDragGoesToTheViewAround) {
    const auto pages = Make(R"(<ScrollRow size="400,400"><Repeat count="3">
                                 <ScrollColumn size="400,400"><Node size="400,2000"/></ScrollColumn>
                               </Repeat></ScrollRow>)")
                           ->GetComponent<ScrollView>();
    const auto list = pages->content->Child(0)->GetComponent<ScrollView>();
    Step(2);
    // Mostly vertical, so the inner list takes the drag and the pages stay put. The second drag is
    // mostly sideways and goes to the pages.
    driver.Drag(kMiddle, kMiddle + Vec2(-30, 100));
    EXPECT_NEAR(pages->HorizontalPosition(), 0, 0.001f);
    EXPECT_LT(list->VerticalPosition(), 0.95f);

    // Back to the top, so that any movement of the list during the second drag would show.
    list->SetVerticalPosition(1);
    driver.Drag(kMiddle, kMiddle + Vec2(-100, 30));
    EXPECT_GT(pages->HorizontalPosition(), 0.1f);
    EXPECT_NEAR(list->VerticalPosition(), 1, 0.001f);
    EXPECT_FALSE(pages->IsDragging());
}

TEST_F(Scrolling, AListKeepsOnlyTheRowsInView) {
    const auto list =
        Make(R"(<VirtualList size="400,400"><Text id="item" size="400,90"/></VirtualList>)")->GetComponent<ListView>();
    list->Init(list, 1000, [](int index, const Ref<Object>& row) {
        row->GetComponent<Text>()->SetText(index);
        // Returning false keeps a row from being shown, here 501, while the rows after it still
        // appear.
        return index != 501;
    });
    list->ScrollToRow(500);
    Run("expect \"500\"\nexpect no \"501\"\nexpect \"503\"\nexpect no \"0\"");
    // The top of the view is 200 above its centre. The row starts 10 below that, and its own
    // centre is half of 90 further down.
    EXPECT_NEAR(list->RowAt(500)->WorldPosition().y * kCanvasPerWorld, 200 - 10 - 45, 0.1f);
    list->SetVerticalPosition(0);
    Step();
    Run("expect \"999\"");
    EXPECT_LE(list->content->ChildCount(), 7);

    // The list stands at its far end when it shrinks, so it has to come back to the two rows that
    // remain.
    list->SetCount(2);
    Run("expect \"0\"\nexpect \"1\"\nexpect no \"2\"\nexpect no \"999\"");
}

}  // namespace
}  // namespace vireo
