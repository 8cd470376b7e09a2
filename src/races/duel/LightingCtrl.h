#pragma once

#include "engine/ui/Text.h"

namespace vireo {

/// A glove with a number of duel hits.
class LightingCtrl : public Component {
    COMPONENT(LightingCtrl, Component, numText)

public:
    static constexpr const char* kTemplate = "UI/BoxingDuel/lighting";

    /// Pops one in over the board, for a light ball. Empty unless a duel runs.
    static Ref<LightingCtrl> PopAt(Vec2 worldPosition);

    void SetNum(int num);

private:
    Ref<Text> numText;
};

}  // namespace vireo
