#pragma once

#include "engine/scene/Object.h"

namespace vireo {

/// The ad, or the child of a UI root, that covers the middle of the screen.
Ref<Object> FrontPopup();
/// Where a player would tap to close it: a close button, else the backdrop.
Vec2 WayOutOf(const Ref<Object>& popup);

}  // namespace vireo
