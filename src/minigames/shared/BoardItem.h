#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "minigames/shared/BoardScreen.h"

namespace vireo {

/// What the items of the two boards have in common: a cell, a picture, a selection frame and a grip for dragging.
class BoardItem : public Component, public PressHandler, public DragHandler {
    COMPONENT(BoardItem, Component, iconImage, greyBg, selectObj)

public:
    int row = 0, col = 0;
    int curLevel = 0, maxLevel = 0;

    BoardCell Cell() const { return {row, col}; }
    void SetGridPosition(BoardCell cell) { row = cell.x, col = cell.y; }
    bool IsMaxLevel() const { return maxLevel > 0 && curLevel >= maxLevel; }

protected:
    /// Shows the frame and swells it for a moment.
    void PulseFrame(float delay = 0);
    /// Answers the end of a touch: the frame pulses, and the picture of an item that was selected hops.
    void AnswerRelease();
    /// The swell of a merge, which comes to rest at `rest`.
    static void Pop(const Ref<Object>& object, float rest, float peak);

    /// Begins a drag, in front of the item's siblings.
    void Grip(const PointerEvent& event);
    void Follow(const PointerEvent& event) { SetWorldPosition(PointerInWorld(event) + dragOffset); }

    Ref<Image> iconImage;
    /// The locked look.
    Ref<Image> greyBg;
    Ref<Object> selectObj;
    bool isDragging = false;

private:
    static Vec2 PointerInWorld(const PointerEvent& event);

    /// In world units, so that it holds when the item changes its parent.
    Vec2 dragOffset{};
};

}  // namespace vireo
