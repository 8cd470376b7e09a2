#pragma once

#include "drive/Driver.h"
#include "engine/scene/Object.h"

namespace vireo {

/// The objects on screen that a target names, frontmost first. A target is a text in double quotes, where "*" stands
/// for anything, or the end of an object's path, with or without "(Clone)".
List<Ref<Object>> FindShown(const Word& target);
/// Where a tap reaches the object, or the button that it is part of; nothing when it is covered or off screen.
std::optional<Vec2> TapPoint(const Ref<Object>& object);
/// The same for a target, which may also be "X,Y" in screen pixels from the top left, as in a picture.
std::optional<Vec2> TapPoint(const Word& target);
/// The middle of a target whether or not it takes taps. Throws when it is not on screen.
Vec2 ScreenPoint(const Word& target);
/// Everything that a tap would click just now, frontmost first.
List<Ref<Object>> TappableObjects();
/// The visible texts and tappable objects, one a line.
List<std::string> DescribeScreen();

}  // namespace vireo
