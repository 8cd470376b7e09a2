#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Containers.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace vireo {

class Component;
struct ComponentClass;

/// Canvas units in one world unit: the canvas is 1440 units high, the world 10, with its origin at the centre.
inline constexpr float kCanvasPerWorld = 144;

/// Where an object lies in its parent. Anchors and the pivot are fractions, (0, 0) being the bottom left.
struct Placement {
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 scale{1, 1};
    float rotation = 0;  ///< degrees, counter-clockwise
    float turn = 0;      ///< degrees about the upright axis, as a card flips
};

/// An object of the scene, or a component on one. Everything here acts on the object, so a component's handle is all
/// that a screen needs: `m_price->SetActive(false)`.
class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Object& GetObject() const;
    const std::string& Name() const;
    void SetName(std::string name) const;
    /// "Canvas/UIRoot/StartLayer(Clone)"
    std::string Path() const;

    // Showing and ending.
    void SetActive(bool active) const;
    bool IsActiveSelf() const;
    /// Shown, and so are all its ancestors.
    bool IsActive() const;
    /// The object and its children go at the frame's end and are alive until then. May be repeated.
    void Destroy() const;
    void DestroyAfter(float seconds) const;
    void DestroyChildren() const;
    /// Hides the object and destroys it as one that never was: none of its components wakes, starts or hears of its
    /// end. For a copy that must not come to be, such as a second of one that exists already.
    void DiscardSilently() const;
    /// `Destroy` has been called on the object or an ancestor.
    bool IsDoomed() const;

    // The tree. Hidden children count.
    Ref<Object> Parent() const;
    /// Keeps the place on screen unless told otherwise; the object becomes the last child.
    void SetParent(const Ref<Object>& parent, bool keepWorldPlace = true) const;
    int ChildCount() const;
    Ref<Object> Child(int index) const;
    List<Ref<Object>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index) const;
    void SetAsFirstSibling() const;
    void SetAsLastSibling() const;
    bool IsWithin(const Ref<Object>& ancestor) const;
    /// The descendant at a path such as "bg/tools", or its `T`; empty when there is none.
    template <class T = Object>
    Ref<T> Find(std::string_view path) const;

    // Components; a base class finds its subclasses. Empty when there is none.
    template <class T>
    Ref<T> GetComponent() const;
    /// The object itself, then its descendants depth first; hidden ones only when asked for.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeHidden = false) const;
    template <class T>
    List<Ref<T>> GetComponentsInChildren(bool includeHidden = false) const;
    /// The object itself, then its ancestors.
    template <class T>
    Ref<T> GetComponentInParent() const;
    template <class T>
    Ref<T> AddComponent() const;
    template <class T>
    Ref<T> GetOrAddComponent() const;
    Ref<Component> AddComponentOfClass(const ComponentClass& componentClass) const;

    // Place, in the parent's canvas units with y up.
    /// From the parent's pivot to this pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position) const;
    /// From the anchor to this pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position) const;
    /// In world units.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position) const;
    Vec2 Size() const;
    void SetSize(Vec2 size) const;
    Vec2 Scale() const;
    void SetScale(Vec2 scale) const;
    void SetScale(float scale) const;
    float Rotation() const;
    void SetRotation(float degrees) const;
    /// Anchors, pivot and the rest, to read or change.
    Placement& Place() const;
    /// Distances of the rectangle's corners from their anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max) const;
    /// The object's rectangle about its own pivot.
    Rect LocalRect() const;
    Affine ToParent() const;
    /// To canvas units from the screen's centre.
    Affine ToCanvas() const;
    Vec2 LocalToWorld(Vec2 local) const;
    Vec2 WorldToLocal(Vec2 world) const;

    /// Draws the object and its children by this order instead of their place in the tree; higher is in front.
    void SetSortingOrder(int order) const;
    /// Harmless when none is set.
    void ClearSortingOrder() const;

    /// Ends, where they stand, the tweens made for this object.
    void KillTweens() const;

protected:
    explicit Node(Object* object);

private:
    friend class Handle;
    friend class Object;
    friend class Component;
    friend class Stage;
    friend class ObjectCopier;

    using Caster = Node* (*)(Node*);
    template <class T>
    static Node* CastTo(Node* node) {
        return dynamic_cast<T*>(node);
    }
    Node* FindObject(std::string_view path) const;
    Node* FindComponent(Caster cast) const;
    Node* FindComponentAbove(Caster cast) const;
    void FindComponentsBelow(Caster cast, bool includeHidden, bool firstOnly, std::vector<Node*>& found) const;
    /// Kills every handle.
    void Detach();

    Object* m_object;
    Anchor* m_anchor;
    /// While a tree is being copied: this node's counterpart.
    mutable Node* m_copy = nullptr;
};

template <class T>
Ref<T> Node::Find(std::string_view path) const {
    Node* found = FindObject(path);
    if constexpr (!std::is_same_v<T, Object>) found = found ? found->FindComponent(CastTo<T>) : nullptr;
    return static_cast<T*>(found);
}

template <class T>
Ref<T> Node::GetComponent() const {
    return static_cast<T*>(FindComponent(CastTo<T>));
}

template <class T>
Ref<T> Node::GetComponentInChildren(bool includeHidden) const {
    std::vector<Node*> found;
    FindComponentsBelow(CastTo<T>, includeHidden, true, found);
    return static_cast<T*>(found.empty() ? nullptr : found[0]);
}

template <class T>
List<Ref<T>> Node::GetComponentsInChildren(bool includeHidden) const {
    std::vector<Node*> found;
    FindComponentsBelow(CastTo<T>, includeHidden, false, found);
    List<Ref<T>> refs;
    for (Node* node : found) refs.push_back(static_cast<T*>(node));
    return refs;
}

template <class T>
Ref<T> Node::GetComponentInParent() const {
    return static_cast<T*>(FindComponentAbove(CastTo<T>));
}

template <class T>
Ref<T> Node::AddComponent() const {
    return static_cast<T*>(AddComponentOfClass(T::Class()).Target());
}

template <class T>
Ref<T> Node::GetOrAddComponent() const {
    const Ref<T> existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
}

}  // namespace vireo
