/*
 * Switches between panels that are made on demand: Select makes a tab's panel the first time,
 * keeps it under the tab's index and leaves it the only active one.
 */
#include "team/widgets/TabBar.h"

#include "core/audio/AudioManger.h"

namespace vireo {

DEFINE_COMPONENT(TabBar)

void TabBar::Validate() {
    if (m_tabs.Count() != m_templates.Count()) throw Error("each tab needs one template");
}

void TabBar::Start() {
    for (int tab = 0; tab < m_tabs.Count(); ++tab) m_tabs[tab]->OnClick(this, [this, tab] { Select(tab); });
}

void TabBar::Select(int tab) {
    SetActive(true);
    AudioManger::PlayButtonSound();
    for (int i = 0; i < m_tabs.Count(); ++i) RequireComponent<Image>(m_tabs[i])->SetSprite(m_sprites[i == tab ? 0 : 1]);
    if (!m_panels.contains(tab)) m_panels[tab] = Instantiate(m_templates[tab], Parent());
    for (const auto& [index, panel] : m_panels) panel->SetActive(index == tab);
}

void TabBar::Hide() {
    SetActive(false);
    // Panels are the bar's siblings, not its children, so hiding the bar alone would leave one
    // showing.
    for (const auto& [index, panel] : m_panels) panel->SetActive(false);
}

}  // namespace vireo
