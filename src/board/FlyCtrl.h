#pragma once

#include "rules/specials/AlgorithmSpecial.h"

namespace vireo {

/// A propeller in the air. It curves to its target, chooses again when that is gone, and ends on arrival.
class FlyCtrl : public Component {
    COMPONENT(FlyCtrl, Component, flyObj, specialObj, sprites)

public:
    using Arrival = std::function<void(int row, int col)>;

    /// Shows the special piece that it carries.
    void SetEff(Payload eff);
    /// The target is this piece rather than its cell.
    void SetIsElement(const Ref<Element>& obj);
    /// `hasGrass` is for choosing again.
    void SetTarget(CellPos cell, bool hasGrass, Vec2 targetPos, Arrival action);

private:
    void Start() override;
    void Update() override;
    /// Flies from where it is; `bulge` leads from there to the curve's control point.
    void Aim(CellPos cell, Vec2 position, Vec2 bulge);
    void CheckTargetPiece();
    void ChangeFlyTarget(Vec2 cell);
    void SearchAgain();
    void FlyAction();

    Ref<Object> flyObj;
    Ref<Image> specialObj;
    List<Sprite> sprites;  ///< row rocket, column rocket, TNT

    CellPos m_target;
    bool m_hasGrass = false;
    Vec2 startPosition{}, controlPoint{}, targetPosition{};
    Arrival callback;
    bool isEnd = true;  ///< not flying
    float duration = 0.8f;
    float elapsedTime = 0;
    bool isElement = false;  ///< `element` has yet to be looked at, well into the flight
    Ref<Element> element;
};

}  // namespace vireo
