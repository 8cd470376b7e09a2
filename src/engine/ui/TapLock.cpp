/*
 * Dims a control and marks it as holding until a timer fades it back; a new hold replaces the
 * running timer and fade.
 */
#include "engine/ui/TapLock.h"

namespace vireo {

DEFINE_COMPONENT(TapLock)

void TapLock::Hold(const Ref<Object>& control, float seconds, Ref<Object> shown) {
    const Ref<TapLock> lock = control->GetOrAddComponent<TapLock>();
    if (!shown) shown = control;
    // The object that an earlier hold dimmed would otherwise stay dim.
    if (lock->m_look && &lock->m_look->GetObject() != shown.Get()) lock->m_look->alpha = 1;
    lock->m_look = shown->GetOrAddComponent<CanvasGroup>();
    lock->m_lighting.Kill();
    lock->m_look->alpha = kDimmed;
    lock->m_holding = true;
    lock->m_release.Cancel();
    lock->m_release = lock->After(seconds, &TapLock::LightUp);
}

void TapLock::LightUp() {
    m_holding = false;
    if (m_look) m_lighting = Tween(m_look).Fade(1, kLightSeconds);
}

}  // namespace vireo
