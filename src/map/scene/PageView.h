#pragma once

#include "core/widgets/Pager.h"

namespace vireo {

/// The map's pager: one screen-wide page for each child of its scroll view's content. It snaps to the nearest.
class PageView : public Pager {
    COMPONENT(PageView, Pager)

public:
    /// Eases there, with a click.
    void gotoPageView(int index);

    void OnEndDrag(const PointerEvent&) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override { EaseOn(); }
};

}  // namespace vireo
