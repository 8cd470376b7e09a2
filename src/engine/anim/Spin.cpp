#include "engine/scene/Component.h"

namespace vireo {

/// Turns its object steadily, also while game time stands still.
class Spin : public Component {
    COMPONENT(Spin, Component, speed)

    void Update() override { SetRotation(static_cast<float>(std::fmod(Time::UnscaledNow() * speed, 360))); }

    /// Degrees a second, counter-clockwise.
    float speed = -90;
};
DEFINE_COMPONENT(Spin)

}  // namespace vireo
