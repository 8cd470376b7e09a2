/*
 * Fetches sprites in two ways: through bundles that a loader keeps for itself, apart from those of
 * ABManager, or by a direct path lookup, to which the ResourceManager functions forward.
 */
#include "core/assets/AssetLoaders.h"

namespace vireo {

Sprite AssetBundleLoader::Load(const std::string& bundleName, const std::string& assetName) {
    LoadBundle(bundleName);
    const ABManager::Bundle& bundle = m_loadedBundles[bundleName];
    return bundle ? bundle->LoadSprite(assetName) : Sprite();
}

void AssetBundleLoader::LoadBundle(const std::string& bundleName) {
    // A failed open stays as a null entry until UnloadAll, and Load then returns an empty sprite.
    if (!m_loadedBundles.contains(bundleName)) m_loadedBundles[bundleName] = AssetBundle::Open(bundleName);
}

Sprite ResourceLoader::Load(const std::string& bundleName, const std::string& assetName) {
    return Sprite::Find(bundleName + "/" + assetName);
}

Sprite ResourceManager::Load(const std::string& bundleName, const std::string& assetName) {
    return AppLocal<ResourceLoader>().Load(bundleName, assetName);
}

void ResourceManager::LoadBundle(const std::string& bundleName) {
    AppLocal<ResourceLoader>().LoadBundle(bundleName);
}

}  // namespace vireo
