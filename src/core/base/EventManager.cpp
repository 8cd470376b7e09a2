/*
 * Keeps one handler list per tag name. Adding creates the list on demand, while triggering only
 * looks it up, so an event without listeners leaves no entry.
 */
#include "core/base/EventManager.h"

namespace vireo {

void EventManager::AddEventListener(std::string_view tag, Owner owner, Handler handler, MethodId id) {
    m_eventDic[std::string(tag)].Add(std::move(owner), std::move(handler), id);
}

void EventManager::TriggerEvent(std::string_view tag, const void* info) const {
    if (const auto found = m_eventDic.find(tag); found != m_eventDic.end()) found->second(info);
}

void Trigger(EventTag<> tag) {
    EventManager::Instance().TriggerEvent(tag.name, nullptr);
}

}  // namespace vireo
