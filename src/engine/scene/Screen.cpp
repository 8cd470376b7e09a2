/*
 * Keeps the screen's size and target frame rate in one state and converts points between screen
 * pixels, canvas units and world units. Each conversion reads the size anew, so a SetSize takes
 * effect at the next call; world units go by way of the canvas.
 */
#include "engine/scene/Screen.h"

#include "engine/base/AppLocal.h"
#include "engine/scene/Node.h"

namespace vireo::Screen {
namespace {

struct State {
    Vec2 size{720, 1440};
    int targetFrameRate = 60;
};

Vec2 Size() {
    return AppLocal<State>().size;
}

float CanvasPerPixel() {
    return kCanvasHeight / Size().y;
}

}  // namespace

int Width() {
    return static_cast<int>(Size().x);
}

int Height() {
    return static_cast<int>(Size().y);
}

Rect SafeArea() {
    return {{}, Size()};
}

Vec2 CanvasSize() {
    return {Size().x * kCanvasHeight / Size().y, kCanvasHeight};
}

float NarrowFactor() {
    // A screen of 1080 by 2400 gives 0.9; one of 1080 by 1920 would give 1.125 and is held at 1.
    return std::min(1.f, 2 * Size().x / Size().y);
}

Vec2 ToCanvas(Vec2 screen) {
    return (screen - Size() * 0.5f) * CanvasPerPixel();
}

Vec2 FromCanvas(Vec2 canvas) {
    return canvas / CanvasPerPixel() + Size() * 0.5f;
}

Vec2 ToWorld(Vec2 screen) {
    return ToCanvas(screen) / kCanvasPerWorld;
}

Vec2 FromWorld(Vec2 world) {
    return FromCanvas(world * kCanvasPerWorld);
}

void SetSize(int width, int height) {
    AppLocal<State>().size = {width, height};
}

int TargetFrameRate() {
    return AppLocal<State>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    AppLocal<State>().targetFrameRate = framesPerSecond;
}

}  // namespace vireo::Screen
