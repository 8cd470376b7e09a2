/*
 * Ties tab buttons to pages by position: clicking one lights it, shows its page and turns the
 * others off.
 */
#include "engine/Engine.h"

namespace vireo {

/// Shows one page of the editor's tools at a time.
class EditorTabs : public Component {
    COMPONENT(EditorTabs, Component, m_tabs, m_pages, m_onSprite, m_offSprite)

    void Awake() override {
        // The index is captured by value, so each handler keeps its own.
        for (int i = 0; i < m_tabs.Count(); ++i) m_tabs[i]->OnClick(this, [this, i] { ShowPage(i); });
    }

    void ShowPage(int index) {
        for (int i = 0; i < m_tabs.Count(); ++i) {
            m_tabs[i]->GetComponent<Image>()->SetSprite(i == index ? m_onSprite : m_offSprite);
            m_pages[i]->SetActive(i == index);
        }
    }

    List<Ref<Button>> m_tabs;
    // Needs at least as many entries as m_tabs.
    List<Ref<Object>> m_pages;
    Sprite m_onSprite, m_offSprite;
};
DEFINE_COMPONENT(EditorTabs)

}  // namespace vireo
