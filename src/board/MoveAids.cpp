/*
 * Runs the animations of three small move and booster widgets. The video offer ends through
 * Finish, whichever of the video, a tap or the timer gets there first. The badge plays one chained
 * tween and destroys itself, and the icon runs one rolling routine at a time, built from Flip.
 */
#include "board/MoveAids.h"

#include "platform/ads/VideoButton.h"

namespace vireo {

DEFINE_COMPONENT(AddStepAds)
DEFINE_COMPONENT(AddStepCtrl)
DEFINE_COMPONENT(ToolIcon)

void AddStepAds::SetDoneAction(Action action1, Action action2) {
    doneAction = std::move(action1);
    closeAction = std::move(action2);
}

void AddStepAds::Start() {
    videoButton->completeAction.Add(this, &AddStepAds::VideoSuccess);
    rootObj->SetScale(Screen::NarrowFactor());
    Show();
}

void AddStepAds::Show() {
    Tween(GetComponent<Image>()).Wait(0.3f).Fade(0.8f, 0.1f);
    Tween(rootObj).Wait(0.3f).MoveY(60, 0.5f).Eased(Ease::OutBack).Call([this] { canPoint = true; });
    // The slide-in ends after 0.8 seconds, so canPoint is set well before this timer fires.
    After(2.2f, &AddStepAds::Hide);
}

void AddStepAds::SlideOut(float seconds) {
    // The order of the tests matters: a tap that comes too early must not set isTouch, or the
    // later timer could no longer close the offer.
    if (!canPoint || std::exchange(isTouch, true)) return;
    Tween(rootObj).MoveY(-1000, seconds).Eased(Ease::InBack).Call([this] { Finish(closeAction); });
}

void AddStepAds::Finish(const Action& action) {
    // A video may complete while the offer slides out. The first caller destroys the object, and
    // the second stops here, so its action never runs.
    if (IsDoomed()) return;
    Destroy();
    if (action) action();
}

void AddStepCtrl::SetStep(int index) {
    GetComponent<Image>()->SetSprite(addStepSps[index]);
}

// The stages take 0.2, 0.2, 0.6 and 0.12 seconds, so onArrival runs about 1.12 seconds after the
// call.
void AddStepCtrl::FlyTo(const Ref<Object>& counter, float scale, float restScale, Action onArrival) {
    SetScale(0);
    Tween flight(this);
    flight.Scale(scale, 0.2f).Then().Scale(restScale, 0.2f);
    flight.Then().JumpWorld(counter->WorldPosition(), 1, 0.6f).Scale(restScale / 2, 0.6f);
    flight.Then().Fade(0, 0.12f).Call(std::move(onArrival)).ThenDestroy();
}

void ToolIcon::OnEnable() {
    if (rolling) StartRollImage();
}

void ToolIcon::StartRollImage() {
    StopRoutines();
    StartRoutine(RollForEver());
}

void ToolIcon::StartRollIndex(int count) {
    StopRoutines();
    StartRoutine(RollCounted(count));
}

Routine ToolIcon::RollForEver() {
    for (int index = 0;; index = (index + 1) % iconSprs.Count()) co_await Flip(index, 0.1f, 0.6f);
}

Routine ToolIcon::RollCounted(int count) {
    constexpr float kFlipSeconds = 0.05f;
    for (int i = 0; i < count; ++i) co_await Flip(i % iconSprs.Count(), kFlipSeconds, kSecondsPerStep - kFlipSeconds);
}

// The picture changes while the icon has no width. The wait for rest covers the growth too, so it
// must not be shorter than seconds: a counted step shrinks for 0.05 and rests for 0.07, 0.12 in
// all.
Routine ToolIcon::Flip(int index, float seconds, float rest) {
    Tween(image).Scale(0, seconds);
    co_await Wait(seconds);
    image->SetSprite(iconSprs[index]);
    Tween(image).Scale(1, seconds);
    co_await Wait(rest);
}

}  // namespace vireo
