#pragma once

#include "engine/ui/ScrollView.h"

namespace vireo {

/// The map's pager: one screen-wide page for each child of its scroll view's content. It snaps to the nearest.
class PageView : public Component, public DragHandler {
    COMPONENT(PageView, Component, smooting, sensitivity)

public:
    /// Hears of each new page on which a jump or a drag ends.
    std::function<void(int)> OnPageChanged;

    /// Jumps.
    void pageTo(int index);
    /// Eases.
    void srollTo(int index);
    /// Eases, with a click.
    void gotoPageView(int index);
    /// Notes the page, and moves nothing.
    void SetPageIndex(int index);

    /// The page on which a drag between these normalised positions ends.
    static int SnappedPage(float from, float to, float sensitivity, int pages);

    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    float smooting = 4;
    float sensitivity = 1;

    Ref<ScrollView> rect;
    List<float> posList;
    int currentPageIndex = -1;
    float targethorizontal = 0;
    float startDragHorizontal = 0;
    /// Seconds since the ease began.
    float startTime = 0;
    bool isDrag = false;
    bool stopMove = true;
};

}  // namespace vireo
