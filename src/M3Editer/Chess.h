#pragma once

#include "engine/scene/Component.h"

namespace vireo {

/// The button of one cell of the editor's board.
class Chess : public Component {
    COMPONENT(Chess, Component, m_emptyRing)

public:
    int x = 0;
    int y = 0;  ///< from the bottom

    void OnClick();
    void ShowStartsEmpty(bool on) { m_emptyRing->SetActive(on); }

private:
    ACTIONS(Chess, &Chess::OnClick)

    Ref<Object> m_emptyRing;
};

}  // namespace vireo
