/*
 * Turns touches and drags into round holes in a cover image and reports when enough of it is gone.
 * Each stamp maps a screen point to a pixel, clears the visible pixels under the brush and
 * compares the running count with the cover's whole area. Once the goal is met, the cover is
 * disabled and later stamps do nothing.
 */
#include "offers/coupon/EraseHandler.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

namespace vireo {

DEFINE_COMPONENT(EraseHandler)

void EraseHandler::Awake() {
    eraseImage = RequireComponent<PixelImage>(this);
}

void EraseHandler::OnPointerDown(const PointerEvent& event) {
    if (const Action onStart = std::exchange(eraseStartEvent, {})) onStart();
    tempLastPoint = event.position;
    ErasePoint(event.position);
}

void EraseHandler::OnDrag(const PointerEvent& event) {
    if (glm::distance(event.position, tempLastPoint) < drawOffset) return;
    tempLastPoint = event.position;
    ErasePoint(event.position);
}

void EraseHandler::ErasePoint(Vec2 screen) {
    const Vec2 local = WorldToLocal(Screen::ToWorld(screen));
    // Moves the origin from the centre to the corner: on a cover 200 wide, local x -100 becomes
    // pixel 0.
    const int x = static_cast<int>(local.x) + eraseImage->Width() / 2;
    const int y = static_cast<int>(local.y) + eraseImage->Height() / 2;
    if (isFinish || !IsOnCover(x, y)) return;
    for (int j = -brushRadius; j <= brushRadius; ++j) {
        for (int i = -brushRadius; i <= brushRadius; ++i) {
            if (i * i + j * j <= brushRadius * brushRadius) ErasePixel(x + i, y + j);
        }
    }
    RefreshErasePercent();
}

bool EraseHandler::IsOnCover(int x, int y) const {
    return x >= 0 && y >= 0 && x < eraseImage->Width() && y < eraseImage->Height();
}

void EraseHandler::ErasePixel(int x, int y) {
    // A pixel counts once, however often the strokes overlap, and brush parts beyond the edge are
    // skipped.
    if (!IsOnCover(x, y) || eraseImage->GetPixel(x, y).a == 0) return;
    eraseImage->SetPixel(x, y, kBlack.WithAlpha(0));
    ++eraseLength;
}

void EraseHandler::RefreshErasePercent() {
    const float share =
        static_cast<float>(eraseLength) / static_cast<float>(eraseImage->Width() * eraseImage->Height());
    // Compared in whole percent: a share of 0.596 rounds to 0.6 and finishes. Without the cast to
    // float, the double 0.6 would lie just below 0.6f and miss the goal.
    if (static_cast<float>(RoundToInt(share * 100.0) / 100.0) < finishPercent) return;
    isFinish = true;
    eraseImage->SetEnabled(false);
    if (eraseFinishEvent) eraseFinishEvent(index);
}

}  // namespace vireo
