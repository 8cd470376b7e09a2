/*
 * Carries out the operations of the scene tree for objects and components alike, by way of the
 * object that a node belongs to. Parents own their children and children point back, so a move
 * first takes the object out of its old parent and holds it until the new list has it. Destruction
 * is only requested here and left to the stage. Most calls throw on a component that has lost its
 * object, but `IsActive`, `IsDoomed`, `IsWithin` and `Destroy` accept one.
 */
#include "engine/scene/Node.h"

#include "engine/scene/frame/Stage.h"

namespace vireo {

// The anchor counts the node itself as its first holder, so it outlives the node for as long as
// handles still point to it.
Node::Node(Object* object) : m_object(object), m_anchor(new Anchor{this, 1}) {}

Node::~Node() {
    m_anchor->target = nullptr;
    if (--m_anchor->handles == 0) delete m_anchor;
}

void Node::Detach() {
    // Handles read null from now on, even if something still holds the component's memory.
    m_anchor->target = nullptr;
    m_object = nullptr;
}

Object& Node::GetObject() const {
    if (!m_object) throw Error("used a component whose object is gone");
    return *m_object;
}

const std::string& Node::Name() const {
    return GetObject().m_name;
}

void Node::SetName(std::string name) const {
    GetObject().m_name = std::move(name);
}

std::string Node::Path() const {
    const Object* parent = GetObject().m_parent;
    // An ancestor with an empty name ends the path: under a nameless root, `UIRoot` in `Canvas` is
    // "Canvas/UIRoot".
    return parent && !parent->m_name.empty() ? parent->Path() + "/" + Name() : Name();
}

void Node::SetActive(bool active) const {
    Object& object = GetObject();
    if (std::exchange(object.m_activeSelf, active) != active) object.RefreshActive();
}

bool Node::IsActiveSelf() const {
    return GetObject().m_activeSelf;
}

bool Node::IsActive() const {
    return m_object && m_object->m_active;
}

void Node::Destroy() const {
    if (m_object) Stage::Get().Doom(*m_object);
}

void Node::DestroyAfter(float seconds) const {
    Object* object = &GetObject();
    CallAfter(object, seconds, [object] { object->Destroy(); });
}

void Node::DestroyChildren() const {
    for (const auto& child : GetObject().m_children) child->Destroy();
}

void Node::DiscardSilently() const {
    const auto silence = [](const auto& self, Object& object) -> void {
        for (const auto& component : object.m_components) {
            // Must come before the hiding and destroying below: `Refresh` and `Finish` both return
            // at once for a finished component, so neither step reaches its callbacks.
            component->m_finished = true;
            component->m_running = false;
        }
        for (const auto& child : object.m_children) self(self, *child);
    };
    silence(silence, GetObject());
    SetActive(false);
    Destroy();
}

bool Node::IsDoomed() const {
    for (const Object* object = m_object; object; object = object->m_parent) {
        if (object->m_doomed) return true;
    }
    // A component without an object counts as doomed.
    return !m_object;
}

Ref<Object> Node::Parent() const {
    return GetObject().m_parent;
}

void Node::SetParent(const Ref<Object>& parent, bool keepWorldPlace) const {
    Object& object = GetObject();
    // `IsWithin` begins with the node itself, so an object cannot become its own parent either.
    if (parent->IsWithin(&object)) throw Error("{} cannot become its own descendant", Path());
    // Leads from the old parent's space to the new one's, so it must be worked out before the
    // object moves. With unscaled parents at canvas x 100 and 300, a local x of 50 becomes 100 +
    // 50 - 300 = -150.
    const Affine relative = parent->ToCanvas().Inverse() * (object.m_parent ? object.m_parent->ToCanvas() : Affine{});
    const Vec2 position = relative * LocalPosition(), size = Size();
    auto held = object.LeaveParent();
    object.m_parent = parent.Get();
    parent->m_children.push_back(std::move(held));
    if (keepWorldPlace) {
        // Lengths lose their sign, so a mirroring, shown by a negative determinant, is put back on
        // x. The angle is taken from the y axis, which that leaves alone: an axis of (-1, 0) gives
        // atan2(1, 0), 90 degrees.
        const float mirror = relative.Determinant() < 0 ? -1.f : 1.f;
        object.m_place.scale *= Vec2(glm::length(relative.x) * mirror, glm::length(relative.y));
        object.m_place.rotation += std::atan2(-relative.y.x, relative.y.y) / kRadiansPerDegree;
        SetSize(size);
        SetLocalPosition(position);
    }
    // The new parent may be hidden where the old one was shown, or the reverse.
    object.RefreshActive();
}

int Node::ChildCount() const {
    return static_cast<int>(GetObject().m_children.size());
}

Ref<Object> Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{} has no child {}", Path(), index);
    return m_object->m_children[index].get();
}

List<Ref<Object>> Node::Children() const {
    List<Ref<Object>> children;
    for (const auto& child : GetObject().m_children) children.push_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    const Object* parent = GetObject().m_parent;
    // Stays 0 for an object without a parent.
    int index = 0;
    while (parent && parent->m_children[index].get() != m_object) ++index;
    return index;
}

void Node::SetSiblingIndex(int index) const {
    Object* parent = GetObject().m_parent;
    if (!parent) return;
    auto held = m_object->LeaveParent();
    auto& siblings = parent->m_children;
    // The index counts the siblings without this object: of A, B, C, moving A to 1 gives B, A, C.
    // Clamping lets a huge index mean last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(held));
    m_object->m_parent = parent;
}

void Node::SetAsFirstSibling() const {
    SetSiblingIndex(0);
}

void Node::SetAsLastSibling() const {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool Node::IsWithin(const Ref<Object>& ancestor) const {
    for (const Object* object = m_object; object; object = object->m_parent) {
        if (object == ancestor.Get()) return true;
    }
    return false;
}

Node* Node::FindObject(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : GetObject().m_children) {
        if (child->m_name != path.substr(0, slash)) continue;
        // A child that matches but lacks the rest of the path does not end the search, as a later
        // sibling may bear the same name.
        if (Node* found = slash == path.npos ? child.get() : child->FindObject(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node* Node::FindComponent(Caster cast) const {
    for (const auto& component : GetObject().m_components) {
        if (Node* found = cast(component.get())) return found;
    }
    return nullptr;
}

Node* Node::FindComponentAbove(Caster cast) const {
    for (const Object* object = &GetObject(); object; object = object->m_parent) {
        if (Node* found = object->FindComponent(cast)) return found;
    }
    return nullptr;
}

void Node::FindComponentsBelow(Caster cast, bool includeHidden, bool firstOnly, std::vector<Node*>& found) const {
    // The starting object is searched even when hidden; the flag concerns its descendants.
    for (const auto& component : GetObject().m_components) {
        if (Node* match = cast(component.get())) found.push_back(match);
    }
    for (const auto& child : m_object->m_children) {
        if (firstOnly && !found.empty()) return;
        // Testing the child's own flag is enough, because the walk never enters a hidden child
        // whose descendants would have to be left out.
        if (includeHidden || child->m_activeSelf) child->FindComponentsBelow(cast, includeHidden, firstOnly, found);
    }
}

Ref<Component> Node::AddComponentOfClass(const ComponentClass& componentClass) const {
    // The class must not be abstract, for then `create` is null.
    const auto component = componentClass.create();
    Object& object = GetObject();
    // An object that is on screen already must not blink while a later component waits for its start.
    object.m_freshCopy = object.IsAwaitingStart();
    component->m_object = &object;
    object.m_components.push_back(component);
    // Comes after the attaching, because `Refresh` asks the object whether it is shown and may run
    // `Awake` at once, which can already use the object.
    component->Refresh();
    return component.get();
}

void Node::SetSortingOrder(int order) const {
    GetObject().m_sortingOrder = order;
}

void Node::ClearSortingOrder() const {
    // No order at all differs from an order of 0: the object goes back to its place in the tree.
    GetObject().m_sortingOrder.reset();
}

}  // namespace vireo
