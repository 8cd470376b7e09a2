#pragma once

#include "engine/Engine.h"
#include "platform/services/AdNetwork.h"

namespace vireo {

/// Covers the screen, and stops game time, as an ad would. A video ends by itself or is skipped; an interstitial waits
/// for a tap.
class PlaceholderAd : public Component {
    COMPONENT(PlaceholderAd, Component, m_seconds, m_bar, m_countdown)
    ACTIONS(PlaceholderAd, &PlaceholderAd::Skip)

public:
    using CloseHandler = std::function<void(bool wasWatched)>;

    static void Open(AdFormat format, CloseHandler onClose);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { Time::Resume(); }
    void Skip() { Close(false); }
    void Close(bool wasWatched);

    /// The length of a video; 0 for an interstitial.
    float m_seconds = 0;
    OptionalRef<Image> m_bar;
    OptionalRef<Text> m_countdown;
    double m_openedAt = 0;
    CloseHandler m_onClose;
};

}  // namespace vireo
