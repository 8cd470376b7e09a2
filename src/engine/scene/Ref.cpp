/*
 * Implements the parts of handles that need the full node type, and the two owners that the stage
 * supplies.
 */
#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include "engine/base/Strings.h"
#include "engine/scene/frame/Stage.h"

namespace vireo {

Handle::Handle(const Node* node) : m_anchor(node ? node->m_anchor : nullptr) {
    if (m_anchor) ++m_anchor->handles;
}

void Handle::Release() {
    delete m_anchor;
}

Node* Handle::ObjectOf(const Node* node) {
    return node ? node->m_object : nullptr;
}

void Handle::ThrowDead(const std::type_info& handleType) const {
    // The demangler allocates with malloc, hence `std::free`; when it fails it returns null and
    // the message says "handle".
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(handleType.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    // A dead handle still has its anchor, an empty one has none.
    throw Error("used a {} that {}", Replace(name ? name.get() : "handle", "vireo::", ""),
                m_anchor ? "has been destroyed" : "is empty");
}

Owner SceneOwner() {
    return Stage::Get().SceneOwner();
}

Owner AppOwner() {
    return Stage::Get().AppOwner();
}

}  // namespace vireo
