#pragma once

#include "engine/ui/Input.h"

namespace vireo {

/// Lies over one playable cell while a booster is armed, and aims it there when tapped.
class Board : public Component, public ClickHandler {
    COMPONENT(Board, Component)

public:
    void OnPointerClick(const PointerEvent&) override;

    int row = 0, col = 0;
};

}  // namespace vireo
