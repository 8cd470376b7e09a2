// Where an object is: its rectangle, and the maps between its own units, its parent's and the world's.

#include "engine/scene/Object.h"

namespace vireo {

// Anchors are fractions of the parent's size, and the result is relative to the parent's pivot.
// With a parent 200 wide whose pivot is 0.5, anchors 0 and 1 and an own pivot of 0.25 give (0 +
// 0.25 - 0.5) * 200 = -50.
Vec2 Object::AnchorPoint() const {
    if (!m_parent) return {};
    const Placement& place = m_place;
    const Vec2 parentPivot = m_parent->m_place.pivot;
    // The formula would give zero here too; leaving early spares `Size`, which may walk up the
    // tree.
    if (place.anchorMin == parentPivot && place.anchorMax == parentPivot) return {};
    return (place.anchorMin + (place.anchorMax - place.anchorMin) * place.pivot - parentPivot) * m_parent->Size();
}

Placement& Node::Place() const {
    return GetObject().m_place;
}

Vec2 Node::LocalPosition() const {
    return GetObject().AnchorPoint() + Place().anchoredPosition;
}

void Node::SetLocalPosition(Vec2 position) const {
    Place().anchoredPosition = position - GetObject().AnchorPoint();
}

Vec2 Node::AnchoredPosition() const {
    return Place().anchoredPosition;
}

void Node::SetAnchoredPosition(Vec2 position) const {
    Place().anchoredPosition = position;
}

Vec2 Node::WorldPosition() const {
    return LocalToWorld({});
}

void Node::SetWorldPosition(Vec2 position) const {
    const Object* parent = GetObject().m_parent;
    SetLocalPosition(parent ? parent->WorldToLocal(position) : position * kCanvasPerWorld);
}

Vec2 Node::Size() const {
    const Placement& place = Place();
    // Equal anchors mean no stretch. Otherwise `sizeDelta` adds to the span between the anchors: 0
    // to 1 of a parent 200 wide with a `sizeDelta` of -20 gives 180.
    if (place.anchorMin == place.anchorMax || !m_object->m_parent) return place.sizeDelta;
    return place.sizeDelta + (place.anchorMax - place.anchorMin) * m_object->m_parent->Size();
}

void Node::SetSize(Vec2 size) const {
    // Cleared first so that `Size` returns the stretched part alone: asking for 150 where the
    // anchors span 200 stores -50.
    Place().sizeDelta = {};
    Place().sizeDelta = size - Size();
}

Vec2 Node::Scale() const {
    return Place().scale;
}

void Node::SetScale(Vec2 scale) const {
    Place().scale = scale;
}

void Node::SetScale(float scale) const {
    Place().scale = {scale, scale};
}

float Node::Rotation() const {
    return Place().rotation;
}

void Node::SetRotation(float degrees) const {
    Place().rotation = degrees;
}

Vec2 Node::OffsetMin() const {
    return Place().anchoredPosition - Place().sizeDelta * Place().pivot;
}

Vec2 Node::OffsetMax() const {
    return OffsetMin() + Place().sizeDelta;
}

// Inverse of `OffsetMin` and `OffsetMax`: 10 and 110 with pivot 0.5 store a size of 100 and a
// position of 60, and 60 - 50 is 10 again.
void Node::SetOffsets(Vec2 min, Vec2 max) const {
    Place().sizeDelta = max - min;
    Place().anchoredPosition = min + (max - min) * Place().pivot;
}

Rect Node::LocalRect() const {
    const Vec2 size = Size(), min = -size * Place().pivot;
    return {min, min + size};
}

Affine Node::ToParent() const {
    const Placement& place = Place();
    Vec2 scale = place.scale;
    // The turn only scales x by its cosine: 60 degrees halves the width, 180 mirrors it.
    if (place.turn != 0) scale.x *= std::cos(place.turn * kRadiansPerDegree);
    return Affine::From(LocalPosition(), place.rotation, scale);
}

Affine Node::ToCanvas() const {
    const Object* parent = GetObject().m_parent;
    // The parent's map stands on the left because a point goes through this node's own map first.
    return parent ? parent->ToCanvas() * ToParent() : ToParent();
}

Vec2 Node::LocalToWorld(Vec2 local) const {
    return ToCanvas() * local / kCanvasPerWorld;
}

Vec2 Node::WorldToLocal(Vec2 world) const {
    return ToCanvas().Inverse() * (world * kCanvasPerWorld);
}

}  // namespace vireo
