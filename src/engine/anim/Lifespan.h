#pragma once

#include "engine/scene/Component.h"

namespace vireo {

/// Destroys its object so long after its first showing: `<Lifespan seconds="2"/>`.
class Lifespan : public Component {
    COMPONENT(Lifespan, Component, seconds)

public:
    float seconds = 1;

protected:
    void Awake() override { DestroyAfter(seconds); }
};

}  // namespace vireo
