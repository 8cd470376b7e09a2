/*
 * Shows the race on the level's start screen, as standings when one is open and as an offer when
 * not. InitView fills the items from the record, takes in newer levels unless the player is
 * already home, and ranks everyone; a server reply later goes through the same ranking. currLevel
 * in the record marks how far the panel has brought the player, while tempLevel is left for the
 * race screen to replay. Enough finishers put that screen in the popup queue.
 */
#include "races/race/RacePanel.h"

#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "core/popup/UIPopManager.h"
#include "races/race/SkyRaceManager.h"

namespace vireo {
namespace {

/// A panel or the race screen has shown the player's finish.
bool IsPlayerHome(const SkyRaceData& race) {
    // With a start at level 20 and 5 levels to go, the player is home from 25 on. It goes by the
    // recorded level, so a win not yet taken over doesn't count.
    return race.currLevel - race.startLevel >= race.EndCount;
}

}  // namespace

DEFINE_COMPONENT(SkyBeginItem)
DEFINE_COMPONENT(RacePanel)

void SkyBeginItem::InitOwnData() {
    ShowPlayer(SkyRaceManager::GetSkyRaceData().currLevel);
    UpdateLevel(currLevel);
}

void SkyBeginItem::InitData(const SkyRaceUserInfo& info) {
    ShowRival(info, info.level);
    UpdateLevel(currLevel);
}

void SkyBeginItem::UpdateLevel(int level) {
    currLevel = level;
    // Score stops at the finish: 7 levels won out of 5 show as "5/5".
    lvText->SetText("{}/{}", Score(), EndCount);
}

void SkyBeginItem::SetRank(int index) {
    rankImage->SetSprite(rankSprites[index]);
    rankImage->SetNativeSize();
}

void RacePanel::OnEnable() {
    // Also when the start screen comes back from the race screen, where the race may have ended.
    const bool isOpen = SkyRaceManager::GetSkyRaceData().isOpen;
    startPanel->SetActive(!isOpen);
    rankPanel->SetActive(isOpen);
}

void RacePanel::Start() {
    SetScale(Screen::NarrowFactor());
    startBtn->OnClick(this, &RacePanel::OnStartEvent);
    if (SkyRaceManager::GetSkyRaceData().isOpen) StartRaceActivity();
}

void RacePanel::StartRaceActivity() {
    startPanel->SetActive(false);
    rankPanel->SetActive(true);
    InitView();
}

void RacePanel::InitView() {
    const SkyRaceData& race = SkyRaceManager::GetSkyRaceData();
    ownUserItem->InitOwnData();
    for (int i = 0; i < userListItems.Count(); ++i) userListItems[i]->InitData(race.userLists[i]);
    if (!IsPlayerHome(race)) {
        SkyRaceManager::UpdateRivals();
        UpdateUsers();
    }
    SetRank();
}

void RacePanel::UpdateUsers() {
    for (int i = 0; i < userListItems.Count(); ++i) {
        SkyRaceUserInfo& rival = SkyRaceManager::GetSkyRaceData().userLists[i];
        rival.completedTime = DateTime::Now().Ticks();
        userListItems[i]->UpdateLevel(rival.level);
    }
    SkyRaceManager::SaveData();
    InitOwnBalloon();
}

void RacePanel::InitOwnBalloon() {
    SkyRaceData& race = SkyRaceManager::GetSkyRaceData();
    if (IsPlayerHome(race) || race.currLevel >= Global().curLevel) return;
    race.currLevel = Global().curLevel;
    ownUserItem->InitOwnData();
}

void RacePanel::UpdateUsersAction(const std::string& code) {
    const auto players = SkyRaceManager::ReadRivals(code);
    const SkyRaceData& race = SkyRaceManager::GetSkyRaceData();
    if (!players || !race.isOpen) return;
    for (int i = 0; i < userListItems.Count(); ++i) {
        // Matched by id, since the reply may have its own order or lack a rival; an item without a
        // match keeps its level.
        const auto player = std::ranges::find(*players, race.userLists[i].id, &SkyRaceUserInfo::id);
        if (player != players->end()) userListItems[i]->UpdateLevel(player->level);
    }
    InitOwnBalloon();
    SetRank();
}

void RacePanel::SetRank() {
    const List<Ref<SkyBeginItem>> items = Standings(userListItems, ownUserItem);
    int finished = 0;
    for (int place = 0; place < items.Count(); ++place) {
        items[place]->SetRank(place);
        // The leader ends up furthest along the row.
        items[place]->SetAsFirstSibling();
        if (items[place]->Progress() >= SkyRaceManager::GetSkyRaceData().EndCount) ++finished;
    }
    // Each item went to the front in turn, so the last place now comes first. With 5 racers and 2
    // of them finished, index 3 puts the line after the three still racing. It has to follow the
    // loop, which moves the items.
    caihongObj->SetSiblingIndex(items.Count() - finished);
    if (finished >= FinishersToEnd()) UIPopManager::AddPopList(PopLayerName::SkyRace2);
}

void RacePanel::OnStartEvent() {
    const Ref<Object> startScreen = Parent();
    // Hidden until the start calls back; by then it may be gone, hence the check on startScreen.
    startScreen->SetScale(0);
    AudioManger::PlayButtonSound();
    SkyRaceManager::StartSkyRaceActivity([startScreen] {
        if (startScreen) startScreen->Destroy();
    });
}

void RacePanel::OnJumpSkyRace() {
    if (!SkyRaceManager::GetSkyRaceData().isOpen) return;
    AudioManger::PlayButtonSound();
    // Ahead of the start screen, which may be in the queue itself.
    UIManager::OpenOver(Parent(), RaceKind::Current().screen, Global().UIRoot)
        ->GetOrAddComponent<UIInterface>()
        ->SetFirst();
}

}  // namespace vireo
