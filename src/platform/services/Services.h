#pragma once

#include <memory>

#include "engine/base/AppLocal.h"
#include "engine/base/Error.h"

namespace vireo {

namespace detail {
template <class Interface>
struct ServiceSlot {
    std::unique_ptr<Interface> service;
};
}  // namespace detail

/// Chooses what stands behind one of this folder's interfaces until the app ends. Only the app and tests do this.
template <class Interface>
void ProvideService(std::unique_ptr<Interface> service) {
    AppLocal<detail::ServiceSlot<Interface>>().service = std::move(service);
}

/// `Service<Device>().Region()`
template <class Interface>
Interface& Service() {
    const auto& service = AppLocal<detail::ServiceSlot<Interface>>().service;
    if (!service) throw Error("a platform service is used before the app has provided it");
    return *service;
}

}  // namespace vireo
