#pragma once

#include <map>

#include "core/base/Singleton.h"
#include "engine/render/Sprite.h"

namespace vireo {

/// The templates and sprites whose names begin with one folder, such as "effect" or "team/userlogo".
class AssetBundle {
public:
    /// Null when the folder holds neither.
    static std::shared_ptr<AssetBundle> Open(std::string_view name);
    explicit AssetBundle(std::string_view name) : m_prefix(std::string(name) + "/") {}

    Ref<Object> Instantiate(std::string_view asset, const Ref<Object>& parent) const;
    /// Empty when the bundle has no such sprite.
    Sprite LoadSprite(std::string_view asset) const { return Sprite::Find(m_prefix + std::string(asset)); }
    List<Sprite> AllSprites() const { return Sprite::All(m_prefix); }

private:
    std::string m_prefix;
};

/// Keeps bundles open for the rest of the launch. One that could not be opened is not tried again.
class ABManager : public BaseSingelton<ABManager> {
public:
    using Bundle = std::shared_ptr<AssetBundle>;

    void LoadFromFile(std::string_view name) { GetBundle(name); }
    /// Null when there is no such bundle.
    Bundle GetBundle(std::string_view name);
    /// Opens it in the next frame, without keeping it.
    static void LoadFromFileAsync(std::string name, const Owner& owner, std::function<void(Bundle)> onOpen);
    /// A name that is already kept keeps its bundle.
    void AddBundle(std::string name, Bundle bundle) { m_bundleDicts.try_emplace(std::move(name), std::move(bundle)); }
    void UnLoadAsset(const std::string& name) { m_bundleDicts.erase(name); }

private:
    std::map<std::string, Bundle, std::less<>> m_bundleDicts;
};

}  // namespace vireo
