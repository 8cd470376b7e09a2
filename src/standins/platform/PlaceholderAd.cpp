/*
 * Instantiates an ad, times it and reports through its close handler whether it was watched to the
 * end.
 */
#include "standins/platform/PlaceholderAd.h"

namespace vireo {

DEFINE_COMPONENT(PlaceholderAd)

void PlaceholderAd::Open(AdFormat format, CloseHandler onClose) {
    const Ref<Object> ad = Instantiate(format == AdFormat::Rewarded ? "standins/VideoAd" : "standins/InterstitialAd");
    Scene::KeepAcrossScenes(ad);
    RequireComponent<PlaceholderAd>(ad)->m_onClose = std::move(onClose);
}

void PlaceholderAd::Awake() {
    Time::Pause();
    m_openedAt = Time::UnscaledNow();
}

void PlaceholderAd::Update() {
    if (m_seconds <= 0) return;
    // Unscaled, since Awake pauses game time. With 5 seconds and 3.2 watched, the bar stands at
    // 0.64 and the countdown says 2.
    const auto watched = static_cast<float>(Time::UnscaledNow() - m_openedAt);
    if (watched >= m_seconds) return Close(true);
    m_bar->SetFill(watched / m_seconds);
    m_countdown->SetText("Reward in {}", std::ceil(m_seconds - watched));
}

void PlaceholderAd::Close(bool wasWatched) {
    Destroy();
    // The handler is taken out before it is called, so a second Close reports nothing.
    if (const CloseHandler onClose = std::exchange(m_onClose, {})) onClose(wasWatched);
}

}  // namespace vireo
