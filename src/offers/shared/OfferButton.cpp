/*
 * Opens an offer's popup from the map or shows its bare countdown. A deadline is fixed before the
 * base class starts, so that the countdown finds it set.
 */
#include "offers/shared/OfferButton.h"

#include "core/base/Global.h"
#include "engine/scene/Scene.h"

namespace vireo {

DEFINE_COMPONENT(OfferButton)
DEFINE_COMPONENT(DeadlineButton)

void OfferButton::Start() {
    if (m_isIcon) return MapButton::Start();
    RunCountdown();
}

void OfferButton::OnTap() {
    Instantiate(opens, Global().UIRoot);
}

void DeadlineButton::Start() {
    m_deadline = DateTime::Now().AddSeconds(SecondsToDeadline());
    OfferButton::Start();
}

}  // namespace vireo
