#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace vireo {

/// `sprites` are the current page's dot and that of any other.
void ShowPageDots(const List<Ref<Image>>& dots, const List<Sprite>& sprites, int page);

/// Makes the horizontal scroll view on its object a carousel of two pages, which snaps after a drag and flips by itself
/// when left alone. `Event::ScrollDotIndex` announces the page.
class PageCtrl : public Component, public DragHandler {
    COMPONENT(PageCtrl, Component, smooting, sensitivity)

public:
    /// How fast it eases to a page.
    float smooting = 4;
    /// By how much a drag is amplified when the page is chosen.
    float sensitivity = 3;
    std::function<void(int)> OnPageChanged;

    int CurrentPage() const { return currentPageIndex; }
    /// Jumps there.
    void pageTo(int index);
    /// Eases there, and tells nobody.
    void srollTo(int index);
    /// Flips to the other page.
    void RefreshPage();

    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override { totalTime = 0; }
    void OnEndDrag(const PointerEvent&) override;

private:
    void Awake() override;
    void Update() override;
    void EaseOn();
    void SetPageIndex(int index);

    Ref<ScrollView> rect;
    int currentPageIndex = 0;
    float targethorizontal = 0;
    float startDragHorizontal = 0;
    bool isDrag = false;
    bool stopMove = true;
    float startTime = 0;  ///< seconds into the ease
    float totalTime = 0;  ///< seconds left alone
};

}  // namespace vireo
