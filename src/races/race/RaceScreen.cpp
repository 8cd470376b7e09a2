/*
 * Plays back the race since the last look and ranks the lanes. InitView puts them at their
 * recorded tempLevel, UpdateUsersBalloon and InitOwnBalloon send on those with something new, and
 * SetRank runs at once and again as each movement ends. Levels reach the lanes through the record,
 * also those from the server. The way out depends on the race: a claim if the player's finish
 * stands, otherwise a plain close, and then an offer of the next race if this one is over.
 */
#include "races/race/RaceScreen.h"

#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "races/race/SkyRaceManager.h"

namespace vireo {
namespace {

/// In the header, once the race is over, in place of the time left.
constexpr const char* kEndedTime = "Ended";

/// Without bringing the next popup.
void CloseQuietly(const Ref<Object>& popup) {
    if (const Ref<UIInterface> queued = popup->GetComponent<UIInterface>()) queued->isReward = true;
    popup->Destroy();
}

}  // namespace

DEFINE_COMPONENT(RaceScreen)

void RaceScreen::Start() {
    // The race can end while this screen waits its turn.
    if (!SkyRaceManager::GetSkyRaceData().isOpen) return Destroy();
    panelObj->SetScale(scale);
    m_closeBtn->OnClick(this, &RaceScreen::OnCloseEvent2);
    m_timer->Run([] { return RaceKind::Current().SecondsLeft(); });
    Listen(this, Event::SkyRaceOver, &RaceScreen::OnSkyRaceOver);
    InitView();
}

void RaceScreen::InitView() {
    const SkyRaceData& race = SkyRaceManager::GetSkyRaceData();
    ownUserItem->InitOwnData();
    for (int i = 0; i < userListItems.Count(); ++i) userListItems[i]->InitData(race.userLists[i]);
    if (!race.IsFinishShown()) {
        SkyRaceManager::UpdateRivals();
        UpdateUsersBalloon();
    }
    SetRank();
}

void RaceScreen::UpdateUsersBalloon() {
    bool hasMoved = false;
    for (int i = 0; i < userListItems.Count(); ++i) {
        SkyRaceUserInfo& rival = SkyRaceManager::GetSkyRaceData().userLists[i];
        RaceLane& lane = *userListItems[i];
        // A broken streak moves the lane even at an unchanged level, as the balloon has to go by
        // way of the start.
        if (lane.isComplete || (lane.currLevel == rival.level && !rival.isFail)) continue;
        lane.MoveBallon(rival.level, std::exchange(rival.isFail, false), Bind(&RaceScreen::SetRank));
        // The next opening starts from here, so the same movement isn't replayed.
        rival.tempLevel = rival.level;
        lane.completedTime = rival.completedTime = DateTime::Now().Ticks();
        hasMoved = true;
    }
    if (hasMoved) SkyRaceManager::SaveData();
    InitOwnBalloon();
}

void RaceScreen::InitOwnBalloon() {
    SkyRaceData& race = SkyRaceManager::GetSkyRaceData();
    const int level = Global().curLevel;
    // With tempLevel 22 and curLevel 24 the player travels two levels; at 24 and 24 only a broken
    // streak makes a move.
    if (race.IsFinishShown() || (!race.isFail && race.tempLevel >= level)) return;
    ownUserItem->MoveBallon(level, std::exchange(race.isFail, false), Bind(&RaceScreen::SetRank));
    race.currLevel = race.tempLevel = level;
    SkyRaceManager::SaveData();
}

void RaceScreen::UpdateUsersAction(const std::string& code) {
    const auto players = SkyRaceManager::ReadRivals(code);
    if (!players || !SkyRaceManager::GetSkyRaceData().isOpen) return;
    // Ids that aren't in the record are passed over, and an older reply can't take a rival back:
    // 12 stays 12 when 10 arrives.
    for (const SkyRaceUserInfo& player : *players) {
        if (SkyRaceUserInfo* rival = SkyRaceManager::GetSkyRaceUserInfo(player.id))
            rival->level = std::max(rival->level, player.level);
    }
    UpdateUsersBalloon();
}

void RaceScreen::SetRank() {
    int place = 0, ownPlace = 0;
    for (const Ref<RaceLane>& lane : Standings(userListItems, ownUserItem)) {
        if (lane == ownUserItem) ownPlace = place;
        lane->SetRank(place++);
    }
    // A claim takes the screen away, so an ended race that still shows is one that the player lost.
    if (!SkyRaceManager::GetSkyRaceData().isOpen) ShowEnd(ownPlace);
}

void RaceScreen::ShowEnd(int) {
    detailText->SetText(m_endedText);
    m_timer->ShowText(kEndedTime);
}

void RaceScreen::OnCloseEvent2() {
    if (IsDoomed()) return;
    const SkyRaceData& race = SkyRaceManager::GetSkyRaceData();
    if (ownUserItem->rankObj2) return ownUserItem->rankObj2->OnClaimEvent();
    race.IsFinishShown() ? CloseDuringFinish() : OnCloseEvent();
    // race refers to the record itself, so this sees the state after the close above.
    if (race.isOpen) return;
    CloseQuietly(this);
    SkyRaceManager::OfferNextRace();
}

void RaceScreen::OnSkyRaceOver() {
    SkyRaceManager::SetSkyRaceOver();
    CloseQuietly(this);
    // The start screen under this one would stay hidden, and hold up every later popup.
    if (preObj) CloseQuietly(preObj);
}

}  // namespace vireo
