/*
 * Turns what a component class declares through its macros into run-time tables and calls.
 * `ClassOf` builds one constant per class at compile time, holding plain functions that create it
 * and list its fields, and flags for the callbacks it overrides. Handle fields get a descriptor
 * that picks their target from an object. For actions, `BindAction` matches a name against the
 * macro's own text, and `InheritedAction` passes a name that was not found on to the base class.
 */
#pragma once

// The machinery behind COMPONENT and ACTIONS. Included by Component.h.

#include "engine/scene/Component.h"

namespace vireo {

/// What a field list knows of a handle.
struct HandleType {
    /// The object itself or its component of the handle's class; null when it has none.
    Node* (*pick)(Object&);
    bool required;
};

// `Ref` and `OptionalRef` fields share this description and differ in `required` alone.
template <class T, bool kRequired>
struct DescribeHandle {
    static Node* Pick(Object& object) {
        if constexpr (std::is_same_v<T, Object>) {
            return &object;
        } else {
            return object.GetComponent<T>().Target();
        }
    }
    static constexpr HandleType kHandle{Pick, kRequired};
    static constexpr Type kType{.kind = Type::Handle, .assign = AssignAs<Handle>, .extra = &kHandle};
};
template <class T>
struct Describe<Ref<T>> : DescribeHandle<T, true> {};
template <class T>
struct Describe<OptionalRef<T>> : DescribeHandle<T, false> {};

/// The friend of every component class.
struct ComponentAccess {
    template <class T>
    static const ComponentClass& ClassOf() {
        // The values are positional, so their order must follow the members of `ComponentClass`.
        static constexpr ComponentClass kClass{T::kClassName, Factory<T>(),     ListFields<T>, Starts<T>(),
                                               Updates<T>(),  LateUpdates<T>(), T::kIsWidget,  T::kCompanion};
        return kClass;
    }

    template <class T>
    static Action InheritedAction(T& component, std::string_view name, int argument) {
        using Base = typename T::Super;
        // Naming `Base::` makes the call non-virtual; a virtual one would land in the override
        // that asked and recurse without end.
        return static_cast<Base&>(component).Base::FindAction(name, argument);
    }

private:
    template <class T>
    static constexpr auto Factory() -> std::shared_ptr<Component> (*)() {
        if constexpr (std::is_abstract_v<T>) {
            return nullptr;
        } else {
            // Plain `new` works here even for a private constructor, as this struct is a friend;
            // `make_shared` is not.
            return [] { return Share(new T()); };
        }
    }
    static std::shared_ptr<Component> Share(Component* component);

    template <class T>
    static void ListFields(Component& component, FieldList& list) {
        // Base classes go first, so inherited fields precede a class's own. The recursion ends at
        // `Component`, which lists none.
        if constexpr (!std::is_same_v<typename T::Super, Component>) ListFields<typename T::Super>(component, list);
        static_cast<T&>(component).ListOwnFields(list);
    }

    // A method that no class has overridden is still a member of Component.
    using Inherited = void (Component::*)();
    // The type of `&T::Start` names the class that declares it, so an override in a class between
    // `T` and `Component` counts too. If `Start` is overloaded, the type cannot be formed and the
    // answer is also true.
    template <class T>
    static constexpr bool Starts() {
        return !requires {
            requires std::is_same_v<decltype(&T::Start), Inherited>;
        };
    }
    template <class T>
    static constexpr bool Updates() {
        return !requires {
            requires std::is_same_v<decltype(&T::Update), Inherited>;
        };
    }
    template <class T>
    static constexpr bool LateUpdates() {
        return !requires {
            requires std::is_same_v<decltype(&T::LateUpdate), Inherited>;
        };
    }
};

template <class T>
Action Component::InheritedAction(std::string_view name, int argument) {
    return ComponentAccess::InheritedAction(static_cast<T&>(*this), name, argument);
}

/// The position of `name` in the text "&Screen::Open, &Screen::Close"; -1 when absent.
int FindActionIndex(std::string_view names, std::string_view name);

template <class T, class... Methods>
Action BindAction(T* self, std::string_view name, int argument, const char* names, Methods... methods) {
    const auto bind = [&]<class Method>(Method method) -> Action {
        // A method that takes no int drops the argument.
        if constexpr (std::is_invocable_v<Method, T*, int>) {
            return [=] { (self->*method)(argument); };
        } else {
            return [=] { (self->*method)(); };
        }
    };
    // `names` and `methods` come from the same macro list, so positions agree: in "&Screen::Open,
    // &Screen::Close", `Close` gives 1 and picks the second method.
    const int index = FindActionIndex(names, name);
    return index < 0 ? Action() : Array<Action, sizeof...(Methods)>{bind(methods)...}[index];
}

}  // namespace vireo
