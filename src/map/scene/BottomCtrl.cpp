/*
 * Keeps one page button raised to match the page in view. Taps and Event::RefreshBtn both end in
 * OnPageItemClick, which swaps the raised button and then sends Event::PageToView for the pager to
 * follow.
 */
#include "core/Core.h"
#include "map/scene/MapPages.h"

namespace vireo {

/// The bar of page buttons. Each has three children: its highlight, its icon and its caption.
class BottomCtrl : public Component {
    COMPONENT(BottomCtrl, Component, m_pageBtns)

    enum Part { Highlight, Icon, Caption };

    void Awake() override {
        Listen(this, Event::RefreshBtn, &BottomCtrl::OnPageItemClick);
        Listen(this, Event::RefreshDot, [](bool shown) { ShowTabDot(AreaTab::Shop, shown); });
        for (int i = 0; i < m_pageBtns.Count(); ++i) m_pageBtns[i]->OnClick(this, [this, i] { OnPageItemClick(i); });
    }

    void OnPageItemClick(int index) {
        if (index == m_pageIndex) return;
        Raise(m_pageBtns[index]);
        // The new index is stored before PageToView goes out, so a handler that sends RefreshBtn
        // for the same page returns at the check above.
        Lower(m_pageBtns[std::exchange(m_pageIndex, index)]);
        Trigger(Event::PageToView, index);
        if (index == static_cast<int>(MapPage::Area)) Trigger(Event::HideTip);
    }

    static void Raise(const Ref<Object>& button) {
        Restyle(button, true, 180);
        Tween(button->Child(Icon)).MoveY(40, 0.15f).Scale(1.2f, 0.1f).Scale(1, 0.1f).Delay(0.1f);
    }

    static void Lower(const Ref<Object>& button) {
        Restyle(button, false, 128);
        button->Child(Icon)->SetScale(0.8f);
        Tween(button->Child(Icon)).MoveY(0, 0.1f);
    }

    // Running tweens are stopped first; otherwise, on a quick change of page, the icon's delayed
    // scaling from Raise would undo what Lower has just set.
    static void Restyle(const Ref<Object>& button, bool chosen, float width) {
        button->KillTweens();
        button->Child(Icon)->KillTweens();
        button->Child(Highlight)->SetActive(chosen);
        button->Child(Caption)->SetActive(chosen);
        Tween(button).Size({width, 119}, 0.15f);
    }

    List<Ref<Button>> m_pageBtns;
    // Awake raises no button, so the scene has to start with this one raised.
    int m_pageIndex = static_cast<int>(MapPage::Main);
};
DEFINE_COMPONENT(BottomCtrl)

}  // namespace vireo
