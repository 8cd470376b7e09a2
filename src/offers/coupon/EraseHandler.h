#pragma once

#include "engine/ui/Input.h"
#include "engine/ui/PixelImage.h"

namespace vireo {

/// Lets a finger scratch away the `PixelImage` on its object, which is centred and has one pixel to a unit.
class EraseHandler : public Component, public PressHandler, public DragHandler {
    COMPONENT(EraseHandler, Component, index, brushRadius, finishPercent, drawOffset)

public:
    /// At the first touch only.
    Action eraseStartEvent;
    /// Once, with `index`, when `finishPercent` of the cover has been cleared.
    std::function<void(int)> eraseFinishEvent;

    int index = 0;
    int brushRadius = 50;
    float finishPercent = 0.6f;
    /// The least distance on the screen between two stamps of a drag.
    float drawOffset = 10;

    /// Stamps the brush at a point of the screen.
    void ErasePoint(Vec2 screen);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { ErasePoint(event.position); }

private:
    void Awake() override;
    bool IsOnCover(int x, int y) const;
    void ErasePixel(int x, int y);
    void RefreshErasePercent();

    Ref<PixelImage> eraseImage;
    int eraseLength = 0;  ///< pixels cleared
    bool isFinish = false;
    Vec2 tempLastPoint;
};

}  // namespace vireo
