#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace vireo {

/// Keeps short-lived effects for reuse, hidden under its own object. It and its pools end with the level's scene.
class ObjectPoolManager : public Component {
    COMPONENT(ObjectPoolManager, Component)

public:
    /// Empty outside a level.
    static Ref<ObjectPoolManager> Instance();

    /// Does nothing for a key that is known.
    void InitPool(const std::string& poolKey, std::string templatePath, int preloadCount, int maxPoolSize);
    /// An idle object or a new one, shown under `parent`. Throws for an unknown key.
    Ref<Object> Get(std::string_view poolKey, const Ref<Object>& parent);
    /// Destroys the object when the pool is full or unknown.
    void Return(std::string_view poolKey, const Ref<Object>& obj);
    /// Destroys the key's idle objects and forgets it. Those handed out stay where they are.
    void ReleasePool(std::string_view poolKey);
    void ReleaseAllPools();

private:
    struct Pool {
        std::string templatePath;
        int maxSize = 0;
        List<Ref<Object>> idle;
    };

    void Awake() override;
    void OnDestroy() override { ReleaseAllPools(); }

    std::map<std::string, Pool, std::less<>> _pools;
};

}  // namespace vireo
