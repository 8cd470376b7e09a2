/*
 * Copies object trees, links objects to parents and spreads visibility down the tree. Copying
 * takes two passes: the first builds the new tree and leaves in each copied original an `m_copy`
 * pointer to its twin, the second uses those pointers to redirect handles. A copy stays inactive
 * until `Adopt` links it to a parent and calls `RefreshActive`, which marks the tree, queues
 * components to start and then refreshes them.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Component.h"

namespace vireo {

/// Copies a tree through the components' field lists.
class ObjectCopier {
public:
    std::shared_ptr<Object> Copy(const Object& original) {
        auto copy = CopyTree(original);
        for (Handle* handle : m_handles) {
            // This waits until the whole tree exists, since a field may refer to an object copied
            // later. A target outside the tree has no `m_copy`, so its handle goes on pointing at
            // the original.
            if (*handle && handle->Target()->m_copy) *handle = Handle(handle->Target()->m_copy);
        }
        // Must follow the loop above, which reads `m_copy`. A pointer left behind would draw
        // handles of a later copy into this one.
        Forget(original);
        return copy;
    }

private:
    std::shared_ptr<Object> CopyTree(const Object& original) {
        auto copy = std::make_shared<Object>(original.m_name);
        original.m_copy = copy.get();
        // What is not copied keeps a new object's defaults: the copy is inactive, was never
        // hidden, and is not persistent even if the original is.
        copy->m_place = original.m_place;
        copy->m_sortingOrder = original.m_sortingOrder;
        copy->m_activeSelf = original.m_activeSelf;
        for (const auto& component : original.m_components) {
            copy->m_components.push_back(CopyComponent(*component));
            copy->m_components.back()->m_object = copy.get();
        }
        for (const auto& child : original.m_children) {
            if (child->m_doomed) continue;
            copy->m_children.push_back(CopyTree(*child));
            copy->m_children.back()->m_parent = copy.get();
        }
        return copy;
    }

    std::shared_ptr<Component> CopyComponent(Component& original) {
        const ComponentClass& componentClass = original.GetClass();
        auto copy = componentClass.create();
        original.m_copy = copy.get();
        copy->m_enabled = original.m_enabled;
        m_from.Clear();
        m_to.Clear();
        componentClass.listFields(original, m_from);
        componentClass.listFields(*copy, m_to);
        // Both lists come from the same class's `listFields`, so an index means the same field in
        // each. Handles are noted after the copying because `m_handles` keeps their addresses
        // inside the new component, which must not move before `Copy` redirects them.
        for (int i = 0; i < m_to.Count(); ++i) {
            m_to.At(i).CopyFrom(m_from.At(i));
            NoteHandles(m_to.At(i));
        }
        return copy;
    }

    void NoteHandles(Value value) {
        if (value.type->kind == Type::Handle) {
            m_handles.push_back(&value.As<Handle>());
        } else if (value.type->kind == Type::Record) {
            const FieldList fields = value.Fields();
            for (int i = 0; i < fields.Count(); ++i) NoteHandles(fields.At(i));
        } else if (value.type->count) {
            for (int i = 0; i < value.Count(); ++i) NoteHandles(value.Item(i));
        }
    }

    static void Forget(const Object& original) {
        original.m_copy = nullptr;
        for (const auto& component : original.m_components) component->m_copy = nullptr;
        for (const auto& child : original.m_children) Forget(*child);
    }

    FieldList m_from, m_to;
    std::vector<Handle*> m_handles;
};

Object::Object(std::string name) : Node(this), m_name(std::move(name)) {}

Object::~Object() = default;

bool Object::IsAwaitingStart() const {
    return m_freshCopy && std::any_of(m_components.begin(), m_components.end(), [](const auto& component) {
               return component->m_queuedToStart && component->GetClass().starts;
           });
}

std::shared_ptr<Object> Object::Copy() const {
    auto copy = ObjectCopier().Copy(*this);
    // Set on the top object alone, so `IsAwaitingStart` is false for the objects below it.
    copy->m_freshCopy = true;
    return copy;
}

// The parent is set before `RefreshActive`, which reads its active flag. An earlier parent is not
// told, so an object already in a tree has to go through `LeaveParent` first.
void Object::Adopt(std::shared_ptr<Object> child) {
    child->m_parent = this;
    m_children.push_back(child);
    child->RefreshActive();
}

std::shared_ptr<Object> Object::LeaveParent() {
    if (!m_parent) throw Error("{} is in no tree", m_name);
    auto& siblings = m_parent->m_children;
    const auto at = siblings.begin() + SiblingIndex();
    // Taken out before the erase, which could otherwise drop the last owner of this very object.
    // The active flags stay as they are until the next refresh.
    auto self = std::move(*at);
    siblings.erase(at);
    m_parent = nullptr;
    return self;
}

// The whole tree is marked before any callback runs, so each callback sees a consistent scene.
void Object::RefreshActive() {
    // Shared pointers keep these components alive even if a callback removes one from its object.
    std::vector<std::shared_ptr<Component>> changed;
    MarkActive(m_parent && m_parent->m_active, changed);
    if (m_active) {
        for (const auto& component : changed) component->QueueToStart();
    }
    for (const auto& component : changed) component->Refresh();
}

void Object::MarkActive(bool parentActive, std::vector<std::shared_ptr<Component>>& changed) {
    const bool active = parentActive && m_activeSelf;
    // Children depend on this flag, so when it stays the same the subtree is already right. Past
    // this line the flag has flipped, so the count below grows only when a shown object becomes
    // hidden.
    if (std::exchange(m_active, active) == active) return;
    if (!active) ++m_timesHidden;
    changed.insert(changed.end(), m_components.begin(), m_components.end());
    for (const auto& child : m_children) child->MarkActive(active, changed);
}

}  // namespace vireo
