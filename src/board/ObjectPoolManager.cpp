/*
 * Lends out objects by key and takes them back for reuse. InitPool must come before Get for a key;
 * Get prefers an idle object, and Return hides it under the manager again. An object that is
 * handed out isn't tracked, so its user has to return or destroy it.
 */
#include "board/ObjectPoolManager.h"

#include "engine/base/AppLocal.h"
#include "engine/scene/Scene.h"

namespace vireo {

DEFINE_COMPONENT(ObjectPoolManager)

Ref<ObjectPoolManager> ObjectPoolManager::Instance() {
    return AppLocal<Ref<ObjectPoolManager>>();
}

void ObjectPoolManager::Awake() {
    AppLocal<Ref<ObjectPoolManager>>() = this;
}

void ObjectPoolManager::InitPool(const std::string& poolKey, std::string templatePath, int preloadCount,
                                 int maxPoolSize) {
    if (!_pools.try_emplace(poolKey, Pool{templatePath, maxPoolSize, {}}).second) return;
    // Preloaded objects enter through Return, which hides them. The smaller of the two counts
    // keeps Return from destroying what was just made.
    for (int i = 0; i < std::min(preloadCount, maxPoolSize); ++i) Return(poolKey, Instantiate(templatePath, this));
}

Ref<Object> ObjectPoolManager::Get(std::string_view poolKey, const Ref<Object>& parent) {
    const auto found = _pools.find(poolKey);
    if (found == _pools.end()) throw Error("there is no pool \"{}\"", poolKey);
    Pool& pool = found->second;
    if (pool.idle.empty()) return Instantiate(pool.templatePath, parent);

    const Ref<Object> obj = std::move(pool.idle.back());
    pool.idle.pop_back();
    obj->SetParent(parent, false);
    // Besides the parent, only scale and visibility are reset; other changes made by the last user
    // remain.
    obj->SetScale(1);
    obj->SetActive(true);
    return obj;
}

void ObjectPoolManager::Return(std::string_view poolKey, const Ref<Object>& obj) {
    const auto found = _pools.find(poolKey);
    // The limit applies to idle objects alone: with a limit of 3 and five lent out, the first
    // three returned are kept and the other two destroyed.
    if (found == _pools.end() || found->second.idle.Count() >= found->second.maxSize) return obj->Destroy();
    obj->SetActive(false);
    obj->SetParent(this, false);
    found->second.idle.push_back(obj);
}

void ObjectPoolManager::ReleasePool(std::string_view poolKey) {
    const auto found = _pools.find(poolKey);
    if (found == _pools.end()) return;
    for (const Ref<Object>& obj : found->second.idle) {
        if (obj) obj->Destroy();
    }
    // The key may be a view into this very entry, so it must not be used after the erase.
    _pools.erase(found);
}

void ObjectPoolManager::ReleaseAllPools() {
    while (!_pools.empty()) ReleasePool(_pools.begin()->first);
}

}  // namespace vireo
