#pragma once

#include "engine/scene/Component.h"

namespace vireo {

/// Destroys its object `time` seconds after it starts; never when that is 0 or less.
class AutoDestroy : public Component {
    COMPONENT(AutoDestroy, Component, time)

public:
    float time = -1;

private:
    void Start() override;
};

}  // namespace vireo
