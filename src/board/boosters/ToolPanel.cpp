/*
 * Fills the panel for the armed booster and turns taps on it into events, which `GameToolCtrl`
 * answers; the panel itself decides nothing.
 */
#include "board/boosters/ToolPanel.h"

#include "board/boosters/Boosters.h"
#include "core/Core.h"

namespace vireo {

DEFINE_COMPONENT(ToolPanel)

void ToolPanel::Start() {
    m_backdrop->OnClick(this, [] { Trigger(Event::HidePanel); });
    // The dice acts on the whole board, so the cell sent is of no account.
    shuffleBtn->OnClick(this, [] { Trigger(Event::BoostClick, Vec2(0, 0)); });
}

void ToolPanel::Show(int index, Vec2 lightPosition) {
    SetActive(true);
    SetLightPos(lightPosition);
    SetTitle(index);
    shuffleBtn->SetActive(index == kDiceIndex);
    Utils::PopScale4(m_card, 0.7f * Screen::NarrowFactor(), Screen::NarrowFactor(), 0.25f);
}

void ToolPanel::SetTitle(int index) {
    m_icon->SetSprite(m_iconSps[index]);
    m_title->SetText(kBoosters[index].title);
    m_detailText->SetText(kBoosters[index].description);
}

}  // namespace vireo
