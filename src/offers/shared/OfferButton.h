#pragma once

#include "core/widgets/MapButton.h"

namespace vireo {

/// An offer's button on the map. On an `<OfferTimer>`, with `m_isIcon` off, it is the bare countdown of its popup.
class OfferButton : public MapButton {
    COMPONENT(OfferButton, MapButton, m_isIcon, opens)

protected:
    void Start() override;
    void OnTap() override;

    bool m_isIcon = true;

private:
    /// The popup's template.
    std::string opens;
};

/// Counts down to the deadline that held when it started, and not on to the next one.
class DeadlineButton : public OfferButton {
    COMPONENT(DeadlineButton, OfferButton)

protected:
    void Start() override;
    virtual int SecondsToDeadline() { return SecondsUntilNext(Monday); }

private:
    int64_t SecondsLeft() override { return SecondsUntil(m_deadline); }

    DateTime m_deadline;
};

}  // namespace vireo
