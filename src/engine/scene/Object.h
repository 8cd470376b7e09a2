#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace vireo {

/// A named place in the scene's tree, carrying components. Its interface is `Node`'s.
class Object final : public Node {
public:
    explicit Object(std::string name);
    ~Object() override;

    /// For walks that change nothing, such as drawing; other code uses `Children` and `GetComponent`.
    const std::vector<std::shared_ptr<Object>>& ChildList() const { return m_children; }
    const std::vector<std::shared_ptr<Component>>& ComponentList() const { return m_components; }
    std::optional<int> SortingOrder() const { return m_sortingOrder; }
    /// Made from a template this frame, and some component has yet to fill it in: it is neither drawn nor tapped.
    bool IsAwaitingStart() const;
    /// Lets a routine notice a hiding that has already been undone.
    int TimesHidden() const { return m_timesHidden; }

    /// A copy that is in no scene and has not woken. Handles into the copied tree lead into the copy.
    std::shared_ptr<Object> Copy() const;
    /// Wakes and shows `child` as far as this object is shown.
    void Adopt(std::shared_ptr<Object> child);

private:
    friend class Node;
    friend class Component;
    friend class Stage;
    friend class ObjectCopier;

    void RefreshActive();
    void MarkActive(bool parentActive, std::vector<std::shared_ptr<Component>>& changed);
    std::shared_ptr<Object> LeaveParent();
    /// The point of the parent that `anchoredPosition` is measured from.
    Vec2 AnchorPoint() const;

    std::string m_name;
    Placement m_place;
    Object* m_parent = nullptr;
    std::vector<std::shared_ptr<Object>> m_children;
    std::vector<std::shared_ptr<Component>> m_components;
    std::optional<int> m_sortingOrder;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_doomed = false;
    bool m_persistent = false;
    bool m_freshCopy = false;
    int m_timesHidden = 0;
};

}  // namespace vireo
