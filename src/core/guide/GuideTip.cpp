/*
 * Pops in a notice that takes its closing tap only once it has started, and plays a toast's whole
 * life as one chain.
 */
#include "core/guide/GuideTip.h"

#include "core/widgets/Utils.h"
#include "engine/scene/Screen.h"

namespace vireo {

DEFINE_COMPONENT(GuideTip)
DEFINE_COMPONENT(ShowTextCtrl)

void GuideTip::Start() {
    Utils::PopScale(kuangObj, 0, Screen::NarrowFactor());
    isPoint = true;
}

void GuideTip::OnPointerClick(const PointerEvent&) {
    if (isPoint) Destroy();
}

void ShowTextCtrl::Start() {
    Utils::PopScale4(this, 0.6f, Screen::NarrowFactor(), 0.2f);
    // The wait is worked out here, so `SetText` has to come before the start.
    Tween(this).Wait(Utils::ReadingSeconds(detailText->text)).MoveBy({0, 70}, 0.4f).Fade(0, 0.4f).ThenDestroy();
}

}  // namespace vireo
