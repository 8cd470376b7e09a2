/*
 * Steps a flat list of raw pointers once a frame; leaving only blanks a slot, and blanks are swept
 * before the next walk, so indices hold while callbacks register or unregister.
 */
#include "core/base/UpdateManager.h"

#include "engine/base/AppLocal.h"

namespace vireo {

DEFINE_COMPONENT(UpdateManager)

Ref<UpdateManager> UpdateManager::Instance() {
    return AppLocal<Ref<UpdateManager>>();
}

void UpdateManager::Register(IUpdatable* updatable) {
    m_updatables.push_back(updatable);
}

void UpdateManager::Unregister(IUpdatable* updatable) {
    const auto found = std::find(m_updatables.begin(), m_updatables.end(), updatable);
    if (found != m_updatables.end()) *found = nullptr;
}

void UpdateManager::Awake() {
    AppLocal<Ref<UpdateManager>>() = this;
}

void UpdateManager::Update() {
    std::erase(m_updatables, nullptr);
    // NOLINTNEXTLINE(modernize-loop-convert): the list may grow meanwhile
    for (size_t i = 0, count = m_updatables.size(); i < count; ++i) {
        // Read afresh by index, since an earlier callback's `push_back` may have moved the array.
        if (IUpdatable* updatable = m_updatables[i]) Guarded([updatable] { updatable->OnUpdate(); });
    }
}

}  // namespace vireo
