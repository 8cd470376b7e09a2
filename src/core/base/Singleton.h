#pragma once

#include "engine/base/AppLocal.h"
#include "engine/scene/Scene.h"

namespace vireo {

/// Base of a plain manager: made at its first use, dropped with the app. Its constructor must not call `Instance`.
template <class T>
class BaseSingelton {
public:
    static T& Instance() { return AppLocal<T>(); }

private:
    friend T;
    BaseSingelton() = default;
    BaseSingelton(const BaseSingelton&) = delete;
    BaseSingelton& operator=(const BaseSingelton&) = delete;
};

/// Base of a manager that is a component, on an object of its own that outlives scene changes. It is made at its first
/// use, and again if it has been destroyed. Declare it with `COMPONENT(Name, Component)`.
template <class T>
class SingletonMonoBase : public Component {
public:
    static T& Instance() {
        Ref<Object>& host = AppLocal<Host>().object;
        if (!host) {
            host = CreateObject(T::Class().name);
            Scene::KeepAcrossScenes(host);
        }
        return *host->template GetOrAddComponent<T>();
    }

private:
    friend T;
    SingletonMonoBase() = default;

    struct Host {
        Ref<Object> object;
    };
};

}  // namespace vireo
