#include "engine/Engine.h"
#include "engine/scene/frame/FixedStep.h"

// Two ways to move an object smoothly, to be tried out by adding them to any template.

namespace vireo {

/// Eases its object down, ever more slowly.
class TestScene : public Component {
    COMPONENT(TestScene, Component)

    static constexpr float kDrop = 800;

    void Start() override { targetPosition = LocalPosition() - Vec2(0, kDrop); }
    void Update() override { SetLocalPosition(Lerp(LocalPosition(), targetPosition, Clamp01(Time::Delta()))); }

    Vec2 targetPosition;
};
DEFINE_COMPONENT(TestScene)

/// Drives its object forward in fixed steps, speeding up and then braking, and draws it trailing them. In world units.
class Smooth30FPSMovement : public Component {
    COMPONENT(Smooth30FPSMovement, Component, acceleration, maxSpeed, brakeDistance, totalDistance)

    /// The share of the gap that the drawn position closes in the time of one step.
    static constexpr float kCatchUp = 0.9f;

    void Start() override { startPos = physicsPosition = renderPosition = WorldPosition(); }

    void Update() override {
        for (int steps = m_clock.Advance(Time::Delta()); steps > 0; --steps) FixedUpdate();
        const float share = Clamp01(Time::Delta() / FixedStep::kSeconds * kCatchUp);
        renderPosition = Lerp(renderPosition, physicsPosition, share);
        SetWorldPosition(renderPosition);
    }

    void FixedUpdate() {
        const float remainingDistance = totalDistance - glm::distance(startPos, physicsPosition);
        if (remainingDistance <= 0) {
            currentSpeed = 0;
            physicsPosition = startPos + Forward() * totalDistance;
            return;
        }
        if (remainingDistance <= brakeDistance) {
            const float left = remainingDistance / brakeDistance;
            currentSpeed = left * left * maxSpeed;
        } else {
            currentSpeed = std::min(currentSpeed + acceleration * FixedStep::kSeconds, maxSpeed);
        }
        physicsPosition += Forward() * currentSpeed * FixedStep::kSeconds;
    }

    /// On a flat canvas, where the object's top points.
    Vec2 Forward() const {
        const Vec2 up = ToCanvas().y;
        return up == Vec2(0) ? up : glm::normalize(up);
    }

    float acceleration = 5;
    float maxSpeed = 10;
    float brakeDistance = 5;
    float totalDistance = 20;
    Vec2 startPos, renderPosition, physicsPosition;
    float currentSpeed = 0;
    FixedStep m_clock;
};
DEFINE_COMPONENT(Smooth30FPSMovement)

}  // namespace vireo
