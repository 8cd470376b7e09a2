#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace vireo {

class Node;
class Object;

/// The part of a node that handles point at; it outlives the node.
struct Anchor {
    Node* target;
    int handles;
};

/// What every handle is, whatever it points at.
class Handle {
public:
    Handle() = default;
    explicit Handle(const Node* node);
    Handle(const Handle& other) : m_anchor(other.m_anchor) {
        if (m_anchor) ++m_anchor->handles;
    }
    Handle(Handle&& other) noexcept : m_anchor(std::exchange(other.m_anchor, nullptr)) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(m_anchor, other.m_anchor);
        return *this;
    }
    ~Handle() {
        if (m_anchor && --m_anchor->handles == 0) Release();
    }

    /// False when empty or when the target has been destroyed.
    explicit operator bool() const { return m_anchor && m_anchor->target; }
    /// Empty and dead handles are all equal.
    bool operator==(const Handle& other) const { return Target() == other.Target(); }
    Node* Target() const { return m_anchor ? m_anchor->target : nullptr; }

protected:
    [[noreturn]] void ThrowDead(const std::type_info& handleType) const;
    static Node* ObjectOf(const Node* node);

private:
    void Release();
    Anchor* m_anchor = nullptr;
};

/// A checked handle to an object or component: it tests false once the target is destroyed, and using it then throws.
/// Store and capture these, never pointers. A `Ref<Object>` can be made from any component: it takes its object.
template <class T>
class Ref : public Handle {
    static constexpr bool kIsObject = std::is_same_v<T, Object>;

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires(kIsObject || std::is_convertible_v<U*, const T*>) Ref(U* node)
        : Handle(kIsObject ? ObjectOf(node) : node) {}
    template <class U>
    requires(!std::is_same_v<U, T> && (kIsObject || std::is_same_v<T, Node> || std::is_convertible_v<U*, T*>))
        Ref(const Ref<U>& other)
        : Handle(kIsObject ? ObjectOf(other.Target()) : other.Target()) {}

    T* operator->() const {
        if (!*this) [[unlikely]]
            ThrowDead(typeid(Ref));
        return static_cast<T*>(Target());
    }
    T& operator*() const { return *operator->(); }
    /// Null when dead. Not to be stored.
    T* Get() const { return static_cast<T*>(Target()); }
    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }
};

/// A listed handle that a template may leave unset; a plain `Ref` is required.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef(const Ref<T>& ref) : Ref<T>(ref) {}
};

/// Whatever a listener, delayed call, routine, tween or reply ends with: `this`, any handle, or one of the two below.
using Owner = Ref<Node>;
/// Ends when the current scene is unloaded.
Owner SceneOwner();
/// Ends with the app.
Owner AppOwner();

}  // namespace vireo
