/*
 * Keeps the table of component classes by name and turns a component's state flags into callbacks.
 * `Refresh` compares whether the component should run with what it was last told, so `OnEnable`
 * and `OnDisable` come on a change alone, while `Start` is left to the stage's queue. `Finish`
 * closes the life once, and `Refresh` does nothing afterwards.
 */
#include "engine/scene/Component.h"

#include <cstdio>
#include <unordered_map>

#include "engine/base/Strings.h"
#include "engine/scene/frame/Stage.h"

namespace vireo {
namespace {

// Built on first use, because classes register from the static initialisers of other source files,
// whose order is not fixed.
std::unordered_map<std::string_view, const ComponentClass*>& Classes() {
    static std::unordered_map<std::string_view, const ComponentClass*> classes;
    return classes;
}

}  // namespace

bool RegisterComponent(const ComponentClass& componentClass) {
    // A clash aborts instead of throwing, since no caller could catch an exception during static
    // initialisation.
    if (Classes().emplace(componentClass.name, &componentClass).second) return true;
    std::fprintf(stderr, "two component classes are named %s\n", componentClass.name);
    std::abort();
}

const ComponentClass* FindComponentClass(std::string_view name) {
    const auto found = Classes().find(name);
    return found == Classes().end() ? nullptr : found->second;
}

std::shared_ptr<Component> ComponentAccess::Share(Component* component) {
    return std::shared_ptr<Component>(component);
}

int FindActionIndex(std::string_view names, std::string_view name) {
    const auto methods = SplitWords(names);
    for (int i = 0; i < methods.Count(); ++i) {
        if (methods[i].substr(methods[i].rfind(':') + 1) == name) return i;
    }
    return -1;
}

FieldList Component::Fields() {
    FieldList fields;
    GetClass().listFields(*this, fields);
    return fields;
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    Refresh();
}

void Component::RemoveComponent() {
    Stage::Get().Doom(*this);
}

void Component::QueueToStart() {
    if (m_started || m_queuedToStart) return;
    const ComponentClass& componentClass = GetClass();
    if (!componentClass.starts && !componentClass.updates && !componentClass.lateUpdates) return;
    m_queuedToStart = true;
    Stage::Get().QueueToStart(*this);
}

void Component::Refresh() {
    if (m_finished) return;
    if (!m_awake && IsActive()) {
        // Set before the call, so an `Awake` that leads back here does not run twice.
        m_awake = true;
        Guarded([&] { Awake(); });
    }
    // Read after `Awake`, which may itself have disabled the component or hidden its object.
    const bool running = m_enabled && IsActive();
    if (std::exchange(m_running, running) == running) return;
    if (running) QueueToStart();
    Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (std::exchange(m_finished, true)) return;
    if (std::exchange(m_running, false)) Guarded([&] { OnDisable(); });
    // A component that never woke hears nothing of its end.
    if (m_awake) Guarded([&] { OnDestroy(); });
}

}  // namespace vireo
