#pragma once

#include "engine/base/Math.h"

/// The screen as it was at launch. Resizing the window only scales the picture, so none of this changes.
namespace vireo::Screen {

inline constexpr float kCanvasHeight = 1440;

/// In screen pixels.
int Width();
int Height();
/// The part free of notches, in screen pixels with y up.
Rect SafeArea();
Vec2 CanvasSize();
/// Below 1 on a screen narrower than 1:2, by which screens shrink themselves; otherwise 1.
float NarrowFactor();

/// Screen pixels count from the bottom left; canvas and world units from the centre.
Vec2 ToCanvas(Vec2 screen);
Vec2 FromCanvas(Vec2 canvas);
Vec2 ToWorld(Vec2 screen);
Vec2 FromWorld(Vec2 world);

void SetSize(int width, int height);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace vireo::Screen
