#pragma once

#include "engine/Engine.h"

namespace vireo {

/// Dims all but the board while a booster is armed, and says what it does. A tap on it disarms.
class ToolPanel : public Component {
    COMPONENT(ToolPanel, Component, m_backdrop, m_card, m_toolLight, m_icon, m_title, m_detailText, m_iconSps,
              shuffleBtn)

public:
    /// `lightPosition` is the armed button's, in world units.
    void Show(int index, Vec2 lightPosition);
    void SetLightPos(Vec2 pos) { m_toolLight->SetWorldPosition(pos); }
    /// While locked, a tap on the panel does not disarm.
    void SetLocked(bool locked) { m_backdrop->SetInteractable(!locked); }

    Ref<Button> shuffleBtn;

private:
    void Start() override;
    void SetTitle(int index);

    Ref<Button> m_backdrop;
    Ref<Object> m_card, m_toolLight;
    Ref<Image> m_icon;
    Ref<Text> m_title, m_detailText;
    List<Sprite> m_iconSps;
};

}  // namespace vireo
