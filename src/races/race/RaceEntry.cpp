/*
 * Lets the player into a race from the map: the button opens the race screen when the record says
 * that a race is open and the start popup otherwise, and that popup starts the race and closes
 * through its callback.
 */
#include "races/race/RaceEntry.h"

#include "core/Core.h"
#include "races/race/SkyRaceManager.h"

namespace vireo {

DEFINE_COMPONENT(RaceButton)
DEFINE_COMPONENT(RaceStartPopup)

int64_t RaceButton::SecondsLeft() {
    return RaceKind::Current().SecondsLeft();
}

void RaceButton::OnTap() {
    const RaceKind& kind = RaceKind::Current();
    Instantiate(SkyRaceManager::GetSkyRaceData().isOpen ? kind.screen : kind.startPopup, Global().UIRoot);
}

void RaceStartPopup::Start() {
    // A race can be started elsewhere while this popup waits its turn.
    if (SkyRaceManager::GetSkyRaceData().isOpen) return Destroy();
    closeBtn->OnClick(this, &RaceStartPopup::OnCloseEvent);
    startBtn->OnClick(this, &RaceStartPopup::OnStartEvent);
    m_timer->Run([] { return RaceKind::Current().SecondsLeft(); });
    if (SkyRaceManager::GetSkyRaceData().isStart) return;
    startBtn->GetComponent<Image>()->SetSprite(btnSprite);
    m_giftTag->SetActive(true);
}

void RaceStartPopup::OnStartEvent() {
    // Only hidden for now, as CallBack still has to run on this popup.
    SetScale(0);
    AudioManger::PlayButtonSound();
    SkyRaceManager::StartSkyRaceActivity(Bind(&RaceStartPopup::CallBack));
}

}  // namespace vireo
