#pragma once

#include "core/reward/Bubbles.h"

namespace vireo {

/// Shows a prize in a bubble: the base of what is tapped, or a component beside a screen's own.
class PrizePreview : public Component {
    COMPONENT(PrizePreview, Component)

public:
    enum class Width { Narrow, Wide };

    /// Opens the bubble with its edge `rise` above the anchor (below, when negative), or closes the open one.
    void ToggleBox(const Ref<Object>& anchor, const List<RewardStep>& prize, Width width, float rise);
    /// The bubble moves aside as far as it must to stay on the screen; its arrow stays with the anchor.
    void ShowBox(const Ref<Object>& anchor, const List<RewardStep>& prize, Width width, float rise);
    void HideBox();

private:
    Ref<ShowBoxes> kuangObj;
};

}  // namespace vireo
