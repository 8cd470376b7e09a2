#pragma once

#include <map>

#include "core/base/Events.h"
#include "core/base/Singleton.h"

namespace vireo {

/// The event bus. Handlers run at once, in the order added, from a copy of the list, and end with their owner.
/// Use it through `Listen`, `Unlisten` and `Trigger`, which check the payload's type.
class EventManager : public BaseSingelton<EventManager> {
public:
    using Handler = std::function<void(const void* info)>;

    void AddEventListener(std::string_view tag, Owner owner, Handler handler, MethodId id = {});
    /// Removes the last of the owner's handlers that was added with this method.
    template <class Method>
    void RemoveEventListener(std::string_view tag, const Owner& owner, Method method) {
        if (const auto found = m_eventDic.find(tag); found != m_eventDic.end()) found->second.Remove(owner, method);
    }
    void TriggerEvent(std::string_view tag, const void* info) const;
    void Clear() { m_eventDic.clear(); }

private:
    std::map<std::string, Signal<const void*>, std::less<>> m_eventDic;
};

/// `Listen(this, Event::RefreshBtn, [this](int page) { … })`. The handler takes the payload, or nothing.
template <class Payload, class Function>
requires(!std::is_member_function_pointer_v<Function>) void Listen(const Owner& owner, EventTag<Payload> tag,
                                                                   Function handler, MethodId id = {}) {
    const auto call = [handler]([[maybe_unused]] const void* info) {
        if constexpr (std::is_invocable_v<Function>) {
            handler();
        } else {
            handler(*static_cast<const Payload*>(info));
        }
    };
    EventManager::Instance().AddEventListener(tag.name, owner, call, id);
}

/// `Listen(this, Event::ChangeCoin, &CoinBar::Refresh)`
template <class T, class Payload, class Base, class... Taken>
void Listen(T* owner, EventTag<Payload> tag, void (Base::*method)(Taken...)) {
    const auto call = [owner, method](Taken... payload) { (owner->*method)(payload...); };
    Listen(Owner(owner), tag, call, MethodId::Of(method));
}

/// Only for an owner that wants to stop listening before it ends.
template <class Payload, class Method>
void Unlisten(const Owner& owner, EventTag<Payload> tag, Method method) {
    EventManager::Instance().RemoveEventListener(tag.name, owner, method);
}

void Trigger(EventTag<> tag);

template <class Payload>
void Trigger(EventTag<Payload> tag, const std::type_identity_t<Payload>& payload) {
    EventManager::Instance().TriggerEvent(tag.name, &payload);
}

}  // namespace vireo
