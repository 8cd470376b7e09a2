#pragma once

#include "engine/scene/Component.h"

namespace vireo {

class DrawList;
struct Pen;

/// A component that is drawn, and may take taps. It is drawn before its object's children.
class Graphic : public Component {
    COMPONENT(Graphic, Component, color, raycast, grey, additive, clipTo)

public:
    static constexpr bool kIsWidget = true;

    Color color;
    /// Takes taps, and so blocks what lies below. Templates turn it on where the object has a handler of its own.
    bool raycast = false;
    bool grey = false;
    bool additive = false;
    /// Shows only what lies inside that object's rectangle.
    OptionalRef<Object> clipTo;

    void SetAlpha(float alpha) { color.a = alpha; }
    /// The pen already carries `color`, `grey`, `additive` and the clip. Must not change the scene.
    virtual void Draw(DrawList& list, const Pen& pen) = 0;
};

/// Fades an object with all its children.
class CanvasGroup : public Component {
    COMPONENT(CanvasGroup, Component, alpha, blocksRaycasts)

public:
    float alpha = 1;
    /// When off, taps pass through.
    bool blocksRaycasts = true;
};

/// Cuts its object's children, and taps on them, to the object's rectangle.
class Mask : public Component {
    COMPONENT(Mask, Component)
};

/// An invisible rectangle that takes taps.
class TouchArea : public Graphic {
    COMPONENT(TouchArea, Graphic)

public:
    TouchArea() { raycast = true; }
    void Draw(DrawList&, const Pen&) override {}
};

}  // namespace vireo
