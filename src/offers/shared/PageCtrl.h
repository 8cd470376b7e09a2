#pragma once

#include "core/widgets/Pager.h"
#include "engine/ui/Image.h"

namespace vireo {

/// `sprites` are the current page's dot and that of any other.
void ShowPageDots(const List<Ref<Image>>& dots, const List<Sprite>& sprites, int page);

/// Makes the horizontal scroll view on its object a carousel of two pages, which snaps after a drag and flips by itself
/// when left alone. `Event::ScrollDotIndex` announces the page.
class PageCtrl : public Pager {
    COMPONENT(PageCtrl, Pager)

public:
    PageCtrl() {
        sensitivity = 3;
        currentPageIndex = 0;
    }

    int CurrentPage() const { return currentPageIndex; }
    /// Eases there, and tells nobody.
    void srollTo(int index);
    /// Flips to the other page.
    void RefreshPage();

    void OnDrag(const PointerEvent&) override { totalTime = 0; }
    void OnEndDrag(const PointerEvent&) override;

private:
    void Awake() override;
    void Update() override;
    void SetPageIndex(int index) override;

    float totalTime = 0;  ///< seconds left alone
};

}  // namespace vireo
