#pragma once

namespace vireo {

/// Holds everything that would otherwise be static. One exists at a time; ending it and making another is a relaunch.
class AppScope {
public:
    AppScope();
    /// Drops the values in reverse order of creation.
    ~AppScope();
    AppScope(const AppScope&) = delete;
    AppScope& operator=(const AppScope&) = delete;

    /// Throws when there is no scope.
    static void Require();
    static void AtEnd(void (*drop)());
};

namespace detail {
template <class T>
inline T* appLocal = nullptr;
}

/// The running app's one `T`, made at first use. Use this wherever a static variable is tempting.
template <class T>
T& AppLocal() {
    if (!detail::appLocal<T>) [[unlikely]] {
        AppScope::Require();
        detail::appLocal<T> = new T();
        AppScope::AtEnd([] {
            delete detail::appLocal<T>;
            detail::appLocal<T> = nullptr;
        });
    }
    return *detail::appLocal<T>;
}

/// The running app's `T` if something has used it, without making one.
template <class T>
T* ExistingAppLocal() {
    return detail::appLocal<T>;
}

}  // namespace vireo
