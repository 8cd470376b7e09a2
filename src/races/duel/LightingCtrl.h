#pragma once

#include "engine/ui/Text.h"

namespace vireo {

/// A glove with a number of duel hits.
class LightingCtrl : public Component {
    COMPONENT(LightingCtrl, Component, numText)

public:
    void SetNum(int num);

private:
    Ref<Text> numText;
};

}  // namespace vireo
