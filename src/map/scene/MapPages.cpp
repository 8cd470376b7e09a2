/*
 * Turns the map to a page or to a tab of its first page, and keeps the red dots. A page turn goes
 * out as Event::RefreshBtn, while tabs and dots are handed straight to the AreaPage found under
 * the scene's root; without one, those calls are skipped.
 */
#include "map/scene/MapPages.h"

#include "core/Core.h"

namespace vireo {

/// The first page's two tabs. Both contents run from the scene's start, for their dots; the one not chosen waits out
/// of sight.
class AreaPage : public Component {
    COMPONENT(AreaPage, Component, m_tabs, m_contents, m_tabDots, m_barDot, m_onSprite, m_offSprite)

public:
    static Ref<AreaPage> OfScene() { return Scene::Root()->GetComponentInChildren<AreaPage>(); }

    void Select(int tab) {
        for (int i = 0; i < m_tabs.Count(); ++i) {
            m_tabs[i]->GetComponent<Image>()->SetSprite(i == tab ? m_onSprite : m_offSprite);
            // Both contents stay active and only x moves, so each keeps its own height on the
            // page.
            m_contents[i]->SetAnchoredPosition({i == tab ? 0 : kOutOfSight, m_contents[i]->AnchoredPosition().y});
        }
    }

    void ShowDot(int tab, bool shown) {
        m_tabDots[tab]->SetActive(shown);
        // Worked out afresh from both tabs: clearing the shop's dot leaves the bar's lit while the
        // album's is on.
        m_barDot->SetActive(std::ranges::any_of(m_tabDots, [](const Ref<Object>& dot) { return dot->IsActiveSelf(); }));
    }

private:
    static constexpr float kOutOfSight = -10000;

    void Awake() override {
        Select(static_cast<int>(AreaTab::Shop));
        for (int i = 0; i < m_tabs.Count(); ++i) {
            m_tabs[i]->OnClick(this, [this, i] {
                AudioManger::PlayButtonSound();
                Select(i);
            });
        }
    }

    List<Ref<Button>> m_tabs;
    List<Ref<Object>> m_contents;
    List<Ref<Object>> m_tabDots;
    Ref<Object> m_barDot;
    Sprite m_onSprite, m_offSprite;
};
DEFINE_COMPONENT(AreaPage)

void TurnToPage(MapPage page) {
    Trigger(Event::RefreshBtn, static_cast<int>(page));
}

void TurnToTab(AreaTab tab) {
    // The tab is chosen apart from the page turn, because RefreshBtn does nothing when the first
    // page is already in view.
    if (const Ref<AreaPage> page = AreaPage::OfScene()) page->Select(static_cast<int>(tab));
    TurnToPage(MapPage::Area);
}

void ShowTabDot(AreaTab tab, bool shown) {
    if (const Ref<AreaPage> page = AreaPage::OfScene()) page->ShowDot(static_cast<int>(tab), shown);
}

}  // namespace vireo
