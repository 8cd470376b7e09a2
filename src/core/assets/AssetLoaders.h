#pragma once

#include "core/assets/ABManager.h"

namespace vireo {

/// A way to load sprites by bundle and name, for code that should not know where they lie.
class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;

    /// Empty when there is no such sprite.
    virtual Sprite Load(const std::string& bundleName, const std::string& assetName) = 0;
    virtual void LoadBundle(const std::string& /*bundleName*/) {}
    virtual void UnloadAll() {}
};

/// Loads through bundles of its own.
class AssetBundleLoader : public IAssetLoader {
public:
    Sprite Load(const std::string& bundleName, const std::string& assetName) override;
    void LoadBundle(const std::string& bundleName) override;
    void UnloadAll() override { m_loadedBundles.clear(); }

private:
    std::map<std::string, ABManager::Bundle> m_loadedBundles;
};

/// Loads by the path "bundleName/assetName".
class ResourceLoader : public IAssetLoader {
public:
    Sprite Load(const std::string& bundleName, const std::string& assetName) override;
};

/// The app's own loader.
namespace ResourceManager {
Sprite Load(const std::string& bundleName, const std::string& assetName);
void LoadBundle(const std::string& bundleName);
}  // namespace ResourceManager

}  // namespace vireo
