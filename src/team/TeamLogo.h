#pragma once

#include "engine/ui/Image.h"

/// The sprites of the bundle "team/teamlogo", by the names that the server and the saves use: "teamlogo_fox".
namespace vireo::TeamLogo {

/// In the bundle's order.
List<std::string> Names();
/// An empty or unknown name leaves the image as it is.
void Show(const Ref<Image>& image, std::string_view name);
/// For an image that may still wear another team's logo: an empty or unknown name gives a plain shield.
void ShowOrBlank(const Ref<Image>& image, std::string_view name);

}  // namespace vireo::TeamLogo
