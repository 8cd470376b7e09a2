#pragma once

#include "obstacles/Obstacle.h"

namespace vireo {

// `m_type` within `ObstacleKind::Toaster` and `ObstacleKind::CoffeeMachine`.
inline constexpr int kToasterType = 1;
inline constexpr int kCookieBoxType = 2;
inline constexpr int kCoffeeMachineType = 1;

/// Gives a slice of toast for every hit, until the goal is met.
class ToasterObs : public Obstacle {
    COMPONENT(ToasterObs, Obstacle, m_texture, closeSprite)

public:
    void CloseToaster();

private:
    void Init(const ObjElement& entry) override;
    void TakeHit(const Hit& hit) override;

    Ref<Image> m_texture;
    Sprite closeSprite;
};

}  // namespace vireo
