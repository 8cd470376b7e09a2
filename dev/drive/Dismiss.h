#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/controls/InputField.h"

namespace vireo {

/// The ad, or the child of a UI root, that covers the middle of the screen.
Ref<Object> FrontPopup();
/// The template that a popup of this name was made from, as `open` names it; the name alone for one made in code, such
/// as the video.
std::string PopupTemplate(std::string_view name);
/// Where a player would tap to close it: a close button, else the backdrop.
Vec2 WayOutOf(const Ref<Object>& popup);
/// Where to tap after `tries` taps that left it open: the way out, and when that leads nowhere, each of its buttons in
/// turn.
Vec2 WhereToTap(const Ref<Object>& popup, int tries);
/// A field of the popup that is still empty or blank: a dialog that asks for a name may not let the player go without
/// one.
Ref<InputField> EmptyFieldOf(const Ref<Object>& popup);
/// What a player types into such a field.
inline constexpr const char* kTypedName = "Robin";

}  // namespace vireo
