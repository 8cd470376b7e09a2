#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Error.h"
#include "engine/scene/Ref.h"

namespace vireo {

using Action = std::function<void()>;

/// Tells listeners apart, so that `Remove(this, &Screen::OnTap)` finds what `Add(this, &Screen::OnTap)` added.
struct MethodId {
    unsigned char bytes[16]{};

    template <class Method>
    static MethodId Of(Method method) {
        static_assert(sizeof method <= sizeof bytes);
        MethodId id;
        std::memcpy(id.bytes, &method, sizeof method);
        return id;
    }
    bool operator==(const MethodId&) const = default;
};

/// A list of listeners, each ending with its owner. They are called in order, from a copy; one that throws does not
/// stop the others.
template <class... Args>
class Signal {
public:
    void Add(Owner owner, std::function<void(Args...)> call, MethodId id = {}) {
        std::erase_if(m_listeners, [](const auto& listener) { return !listener->owner; });
        m_listeners.push_back(std::make_shared<Listener>(Listener{std::move(owner), std::move(call), id}));
    }
    /// The method takes the signal's arguments, or none.
    template <class T, class Base, class... Taken>
    void Add(T* owner, void (Base::*method)(Taken...)) {
        const auto call = [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (sizeof...(Taken) == 0) {
                (owner->*method)();
            } else {
                (owner->*method)(args...);
            }
        };
        Add(owner, call, MethodId::Of(method));
    }

    /// Removes the last listener added with this method.
    template <class Base, class... Taken>
    void Remove(const Owner& owner, void (Base::*method)(Taken...)) {
        for (auto at = m_listeners.end(); at != m_listeners.begin();) {
            --at;
            if ((*at)->owner == owner && (*at)->id == MethodId::Of(method)) return void(m_listeners.erase(at));
        }
    }
    void Remove(const Owner& owner) {
        std::erase_if(m_listeners, [&](const auto& listener) { return listener->owner == owner; });
    }
    void Clear() { m_listeners.clear(); }
    bool IsEmpty() const { return m_listeners.empty(); }

    void operator()(Args... args) const {
        for (const auto& listener : std::vector(m_listeners)) {
            if (listener->owner) Guarded([&] { listener->call(args...); });
        }
    }

private:
    struct Listener {
        Owner owner;
        std::function<void(Args...)> call;
        MethodId id;
    };
    std::vector<std::shared_ptr<Listener>> m_listeners;
};

}  // namespace vireo
