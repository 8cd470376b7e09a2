/*
 * Checks that a held control dims and refuses taps, then takes them and lights up again once the
 * hold is over.
 */
#include "engine/ui/Button.h"
#include "engine/ui/TapLock.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

using TapLocks = EngineTest;

TEST_F(TapLocks, AHeldControlLooksDimmedTakesNoTapAndLightsUpWhenItTakesThem) {
    const Ref<Object> control = Make(R"(<Button name="go" sprite="ui/circle" size="200,100"/>)");
    Step(2);
    int clicks = 0;
    control->GetComponent<Button>()->OnClick(control, [&] { ++clicks; });
    TapLock::Hold(control, 0.6f);
    const Ref<CanvasGroup> look = control->GetComponent<CanvasGroup>();
    ASSERT_TRUE(look);
    EXPECT_FLOAT_EQ(look->alpha, TapLock::kDimmed);
    EXPECT_FALSE(Input::TakesTaps(control));
    // The second tap comes some 0.3 seconds into a hold of 0.6, so neither tap counts.
    Run("tap go\nwait 0.3\ntap go");
    EXPECT_EQ(clicks, 0);

    // The driver waits by the router's own rule, so the tap that follows is taken.
    Run("until tappable go\ntap go");
    EXPECT_EQ(clicks, 1);
    // The control takes taps before it is fully bright again, so the fade needs its own time.
    Pass(TapLock::kLightSeconds);
    EXPECT_FLOAT_EQ(look->alpha, 1);

    // With the hold long over, being not interactable is reason enough to refuse taps.
    control->GetComponent<Button>()->SetInteractable(false);
    EXPECT_FALSE(Input::TakesTaps(control));
}

}  // namespace
}  // namespace vireo
