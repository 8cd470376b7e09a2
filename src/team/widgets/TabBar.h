#pragma once

#include <map>

#include "engine/Engine.h"

namespace vireo {

/// Base of a page's row of tabs. A tab's panel is made beside the bar when first selected, and then kept.
class TabBar : public Component {
    COMPONENT(TabBar, Component, m_tabs, m_templates, m_sprites)

public:
    /// Hides the bar and its panels.
    void Hide();
    void Validate() override;

protected:
    void Start() override;
    /// Also shows the bar.
    void Select(int tab);

private:
    List<Ref<Button>> m_tabs;
    /// The panel of each tab.
    List<std::string> m_templates;
    /// Selected and unselected.
    Array<Sprite, 2> m_sprites;
    std::map<int, Ref<Object>> m_panels;
};

}  // namespace vireo
