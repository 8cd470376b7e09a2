/*
 * Finds team logos in one asset bundle and puts them on images, with or without a blank first.
 */
#include "team/TeamLogo.h"

#include "core/assets/ABManager.h"

namespace vireo::TeamLogo {
namespace {

ABManager::Bundle Logos() {
    return ABManager::Instance().GetBundle("team/teamlogo");
}

}  // namespace

List<std::string> Names() {
    List<std::string> names;
    // Keeps what follows the last slash. Without a slash, rfind gives npos, and adding 1 wraps to
    // 0, which keeps the whole name.
    for (const Sprite& logo : Logos()->AllSprites()) names.push_back(logo.Name().substr(logo.Name().rfind('/') + 1));
    return names;
}

void Show(const Ref<Image>& image, std::string_view name) {
    if (const Sprite logo = Logos()->LoadSprite(name)) image->SetSprite(logo);
}

void ShowOrBlank(const Ref<Image>& image, std::string_view name) {
    // Goes first, since Show changes nothing when it finds no sprite.
    image->SetSprite("team/no_team");
    Show(image, name);
}

}  // namespace vireo::TeamLogo
