#pragma once

#include "engine/ui/controls/ScrollView.h"

namespace vireo {

/// Base of a component that makes the horizontal scroll view on its object come to rest on whole pages.
class Pager : public Component, public DragHandler {
    COMPONENT(Pager, Component, smooting, sensitivity)

public:
    /// Hears of each new page on which a jump or a drag ends.
    std::function<void(int)> OnPageChanged;

    /// Jumps there.
    void pageTo(int index);
    /// Eases there.
    void srollTo(int index);
    /// Notes the page, and moves nothing.
    virtual void SetPageIndex(int index);

    /// The page on which a drag between these normalised positions ends.
    static int SnappedPage(float from, float to, float sensitivity, int pages);

    void OnBeginDrag(const PointerEvent&) override;

protected:
    /// A subclass calls this one's first, and then fills `posList`.
    void Awake() override;
    /// Moves one frame towards the page; true in the frame in which it arrives.
    bool EaseOn();
    /// The page that the drag just ended has chosen.
    int DraggedToPage() const;

    /// How fast it eases to a page.
    float smooting = 4;
    /// By how much a drag is amplified when the page is chosen.
    float sensitivity = 1;
    Ref<ScrollView> rect;
    /// Each page's normalised position.
    List<float> posList;
    int currentPageIndex = -1;

private:
    float targethorizontal = 0;
    float startDragHorizontal = 0;
    float startTime = 0;  ///< seconds into the ease
    bool isDrag = false;
    bool stopMove = true;
};

}  // namespace vireo
