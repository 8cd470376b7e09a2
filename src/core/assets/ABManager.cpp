/*
 * Turns a bundle name into a shared handle over a name prefix. GetBundle keeps what it opened in
 * the map, while LoadFromFileAsync hands its bundle only to the callback.
 */
#include "core/assets/ABManager.h"

#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace vireo {

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string_view name) {
    const auto bundle = std::make_shared<AssetBundle>(name);
    // A folder of templates is enough, so a bundle without sprites still opens.
    const bool hasTemplates = Files::IsFolder(fmt::format("{}/templates/{}", Resources::Root(), name));
    return hasTemplates || !bundle->AllSprites().empty() ? bundle : nullptr;
}

Ref<Object> AssetBundle::Instantiate(std::string_view asset, const Ref<Object>& parent) const {
    return vireo::Instantiate(m_prefix + std::string(asset), parent);
}

ABManager::Bundle ABManager::GetBundle(std::string_view name) {
    // A null result is stored too, so the lookup below finds an entry either way.
    if (!m_bundleDicts.contains(name)) AddBundle(std::string(name), AssetBundle::Open(name));
    return m_bundleDicts.find(name)->second;
}

void ABManager::LoadFromFileAsync(std::string name, const Owner& owner, std::function<void(Bundle)> onOpen) {
    CallAfter(owner, 0, [name = std::move(name), onOpen = std::move(onOpen)] { onOpen(AssetBundle::Open(name)); });
}

}  // namespace vireo
