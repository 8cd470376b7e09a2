#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"

namespace vireo {

/// A window onto `content`, a child that is moved by dragging and by the wheel. Content shorter than the view rests
/// where its pivot says. A drag across the view's axis goes to the drag handlers of the scroll view around it.
class ScrollView : public TouchArea, public PressHandler, public DragHandler, public WheelHandler {
    COMPONENT(ScrollView, TouchArea, content, horizontal, vertical, inertia, elastic)

public:
    Ref<Object> content;
    bool horizontal = false;
    /// A horizontal view moves vertically only while its content is higher than itself.
    bool vertical = true;
    bool inertia = true;
    /// Can be pulled past its ends, and springs back.
    bool elastic = true;
    /// The normalised position, after every frame in which the content has moved.
    Signal<Vec2> changed;

    /// 0 shows the content's left or bottom end, 1 its right or top end; 0 when it all fits.
    Vec2 NormalizedPosition() const;
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }
    /// These lay the content out first, so they may follow the adding of rows at once.
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    /// How much longer the content is than the view.
    Vec2 Range() const;
    void StopMovement();
    bool IsDragging() const { return m_dragging; }

    void Validate() override;
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(const PointerEvent& event) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool ScrollsAlong(int axis) const;
    Ref<ScrollView> OuterViewAlong(int axis) const;
    Rect ContentBounds() const;
    /// How far the content lies beyond the nearest place where it may rest.
    Vec2 Overshoot() const;
    Vec2 PointerInView(const PointerEvent& event) const;
    void SetPosition(int axis, float position);
    void Shift(int axis, float distance) const;
    void LayOutContent() const;
    void Coast(int axis, float seconds);
    void Rest(int axis, float seconds);

    bool m_dragging = false;
    /// The view that has this drag instead.
    Ref<ScrollView> m_outer;
    /// From the pointer to the content, while dragging.
    Vec2 m_grip;
    Vec2 m_velocity;
    /// The content was let go and has not come to rest.
    glm::bvec2 m_coasting;
    /// What the wheel has asked for and has not yet been scrolled.
    Vec2 m_wheelDistance;
    Vec2 m_lastPlace;
    double m_lastTime = 0;
};

}  // namespace vireo
