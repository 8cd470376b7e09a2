#pragma once

#include "engine/io/Reflect.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Signal.h"

/// In a component's class: its base, and the fields that templates set and clones copy. Other members start afresh.
#define COMPONENT(Name, Base, ...)                            \
public:                                                       \
    static const ::vireo::ComponentClass& Class();            \
    const ::vireo::ComponentClass& GetClass() const override; \
                                                              \
private:                                                      \
    friend struct ::vireo::ComponentAccess;                   \
    using Super = Base;                                       \
    static constexpr const char* kClassName = #Name;          \
    template <class Fields>                                   \
    void ListOwnFields(Fields& list_) {                       \
        list_.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);   \
    }

/// In its source file, at namespace scope. Forgetting it gives "undefined reference to vtable".
#define DEFINE_COMPONENT(Name)                              \
    const ::vireo::ComponentClass& Name::Class() {          \
        return ::vireo::ComponentAccess::ClassOf<Name>();   \
    }                                                       \
    const ::vireo::ComponentClass& Name::GetClass() const { \
        return Class();                                     \
    }                                                       \
    [[maybe_unused]] static const bool k##Name##Registered = ::vireo::RegisterComponent(Name::Class());

/// In a component's class: methods, taking nothing or an int, that a template's `onClick="Select(2)"` may name.
#define ACTIONS(Name, ...)                                                                    \
    ::vireo::Action FindAction(std::string_view name_, int argument_) override {              \
        auto found_ = ::vireo::BindAction(this, name_, argument_, #__VA_ARGS__, __VA_ARGS__); \
        return found_ ? found_ : InheritedAction<Name>(name_, argument_);                     \
    }

namespace vireo {

/// What is known of a component class at run time.
struct ComponentClass {
    const char* name;
    std::shared_ptr<Component> (*create)();  ///< null for an abstract class
    void (*listFields)(Component&, FieldList&);
    /// Which of the optional callbacks the class overrides; the others cost nothing.
    bool starts, updates, lateUpdates;
    /// In a template, a widget's tag makes an object of its own; any other component joins the enclosing object.
    bool isWidget;
    /// A second component that the widget's tag adds, such as a button's image.
    const char* companion;
};

bool RegisterComponent(const ComponentClass& componentClass);
/// Null when there is none.
const ComponentClass* FindComponentClass(std::string_view name);

/// Behaviour attached to an object. docs/engine.md gives the order of the callbacks.
class Component : public Node, public std::enable_shared_from_this<Component> {
public:
    Component() : Node(nullptr) {}

    virtual const ComponentClass& GetClass() const = 0;
    FieldList Fields();

    /// A disabled component gets no start, updates or input, and is not drawn.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is shown.
    bool IsRunning() const { return m_running; }
    /// Takes this component alone off its object, at the frame's end.
    void RemoveComponent();

    /// Delayed and repeating calls; they go on while hidden.
    Timer After(float seconds, Action call) { return CallAfter(this, seconds, std::move(call)); }
    Timer Every(float firstDelay, float period, Action call) {
        return CallEvery(this, firstDelay, period, std::move(call));
    }
    template <class T>
    Timer After(float seconds, void (T::*method)()) {
        return After(seconds, Bind(method));
    }
    template <class T>
    Timer Every(float firstDelay, float period, void (T::*method)()) {
        return Every(firstDelay, period, Bind(method));
    }
    void CancelCalls() { vireo::CancelCalls(this); }
    Timer StartRoutine(Routine routine) { return RunRoutine(this, std::move(routine)); }
    void StopRoutines() { vireo::StopRoutines(this); }

    /// A callback to hand to someone else; it does nothing once this component is gone.
    template <class T>
    Action Bind(void (T::*method)()) {
        return [self = Ref<T>(static_cast<T*>(this)), method] {
            if (self) (self.Get()->*method)();
        };
    }

    /// See `ACTIONS`.
    virtual Action FindAction(std::string_view /*name*/, int /*argument*/) { return {}; }
    /// Throws when the fields that a template gave make no sense, so that it fails to load.
    virtual void Validate() {}

    static constexpr bool kIsWidget = false;
    static constexpr const char* kCompanion = nullptr;

protected:
    /// Once, when first shown; for a shown object, before `Instantiate` or `AddComponent` returns.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the beginning of the next frame in which it is shown.
    virtual void Start() {}
    virtual void Update() {}
    /// After every update, call and tween of the frame.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// For every component that has woken, hidden or not.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

    template <class T>
    Action InheritedAction(std::string_view name, int argument);

private:
    friend class Node;
    friend class Object;
    friend class Stage;
    friend class ObjectCopier;
    friend struct ComponentAccess;

    /// Brings the callbacks in line with whether the component should be running.
    void Refresh();
    void QueueToStart();
    void Finish();

    bool m_enabled = true;
    bool m_awake = false;
    bool m_running = false;
    bool m_started = false;
    bool m_queuedToStart = false;
    bool m_finished = false;
};

/// Holds a component's memory, not its place in the scene: for a callback that must still read its fields afterwards.
template <class T>
std::shared_ptr<T> Keep(T* component) {
    return std::static_pointer_cast<T>(component->shared_from_this());
}

}  // namespace vireo

#include "engine/scene/ComponentAccess.h"
