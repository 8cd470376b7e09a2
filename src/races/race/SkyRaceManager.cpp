/*
 * Starts, stores and ends both races, which share one saved record. A start empties the list of
 * rivals, draws new ones, stamps the time and saves, and then opens the next screen, either at
 * once or after a gift. No timer drives the rivals: the stored start time and each rival's seconds
 * for a level are enough to work out their progress later. `isOpen` guards the steps that need a
 * running race, while `isStart` outlives the race and withholds the gift until `ResetSkyRace`
 * clears it.
 */
#include "races/race/SkyRaceManager.h"

#include "core/Core.h"
#include "core/base/GameConfig.h"
#include "core/base/Periods.h"
#include "core/popup/UIManager.h"
#include "core/popup/UIPopManager.h"
#include "engine/io/Prefs.h"
#include "engine/io/SaveFile.h"
#include "races/Rivals.h"

namespace vireo {
namespace {

const SaveFile<SkyRaceData> kRaceSave{"SkyRaceConfig.save"};

constexpr int kRivals = 4;
constexpr int kFirstRivalId = 10000;
constexpr RewardStep kStartGift{RewardType::limitLife, -30};
constexpr float kGiftSeconds = 1.2f;
/// By the races claimed this week.
constexpr Array<int, kRacePrizes> kStreaks{3, 5, 7};

}  // namespace

DEFINE_COMPONENT(SkyRaceManager)

SkyRaceData& SkyRaceManager::GetSkyRaceData() {
    return *kRaceSave;
}

void SkyRaceManager::SaveData() {
    kRaceSave.Save();
}

// The pointer leads into `userLists`, so adding a rival or clearing the list leaves it dangling.
SkyRaceUserInfo* SkyRaceManager::GetSkyRaceUserInfo(int userId) {
    for (SkyRaceUserInfo& rival : kRaceSave->userLists) {
        if (rival.id == userId) return &rival;
    }
    return nullptr;
}

void SkyRaceManager::StartSkyRaceActivity(Action callBack) {
    SkyRaceData& race = *kRaceSave;
    race.userLists.clear();
    // With all three equal, both the real and the last shown progress begin at zero.
    race.startLevel = race.currLevel = race.tempLevel = Global().curLevel;
    race.isFail = false;
    if (Global().touchPanel) Global().touchPanel->SetActive(true);
    Prefs::SetInt("show_skyrace_box", 0);
    UIPopManager::RemovePopList(PopLayerName::SkyRace);
    // Kept until `FinishStart` runs it, since a gift may delay the next screen.
    Instance().startRaceActivyAction = std::move(callBack);
    GetSkyRaceListAI();
}

void SkyRaceManager::GetSkyRaceListAI() {
    const RivalPool pool;
    for (int i = 0; i < kRivals; ++i) {
        SkyRaceUserInfo rival;
        rival.id = kFirstRivalId + i;
        rival.level = Random::Range(23, 500);
        rival.avatar = std::to_string(Random::Range(1, 6));
        rival.name = pool.DrawName();
        AddRival(std::move(rival));
        // `rival` has been moved from by now, so the logo goes to the stored copy.
        kRaceSave->userLists.back().teamImage = pool.DrawLogo();
    }
    BeginRace();
    kRaceSave->isStart ? Instance().ShowStartLayer() : Instance().GiveStartGift(kGiftSeconds);
}

int SkyRaceManager::GetSepTime() {
    const RaceKind& kind = RaceKind::Current();
    return Random::Range(kind.fastest, kind.slowest);
}

void SkyRaceManager::AddRival(SkyRaceUserInfo rival) {
    // Progress is the distance from `startLevel`, so equal levels put a rival at zero whatever
    // level was drawn.
    rival.startLevel = rival.totalLevel = rival.tempLevel = rival.level;
    // Drawn once and kept for the whole race: at 600 seconds a level, 1900 seconds after the start
    // make 3 levels due.
    rival.sepTime = GetSepTime();
    kRaceSave->userLists.push_back(std::move(rival));
}

int SkyRaceManager::LevelsToFinish() {
    if (!kRaceSave->IsDinghy()) return kSkyRaceLevels;
    // No claims give 3 levels, one gives 5, and two or more give 7, as the clamp holds the index
    // at the last entry.
    return kStreaks[std::clamp(kRaceSave->rewardCount, 0, kStreaks.Count() - 1)];
}

void SkyRaceManager::BeginRace() {
    kRaceSave->joinRaceTime = DateTime::Now().ToString();
    kRaceSave->isOpen = true;
    kRaceSave->EndCount = LevelsToFinish();
    // A loss noted in an earlier race must not queue the screen for this one.
    Instance().isFinish = false;
    // Before the gift, so that a restart cannot bring it again.
    SaveData();
}

void SkyRaceManager::GiveStartGift(float secondsToScreen) {
    SaveManager::SaveRewardData({kStartGift}, "race");
    Trigger(Event::OnGetReward, {.list = {kStartGift}});
    // The gift's display hides the map's own blocker too early.
    m_loadPanel = Instantiate("UI/skyrace/Blocker", Global().UIRoot2);
    // The blocker stays up until this call reaches `AllowTouches` through `FinishStart`.
    CallAfter(m_loadPanel, secondsToScreen, Bind(&SkyRaceManager::ShowSkyRaceStartLayer));
}

void SkyRaceManager::ShowSkyRaceStartLayer() {
    FinishStart(RaceKind::Current().screen);
}

void SkyRaceManager::ShowStartLayer() {
    FinishStart("UI/layer/StartLayer");
}

void SkyRaceManager::FinishStart(std::string_view nextScreen) {
    AllowTouches();
    // The panel of a start screen under the start popup would still offer to join, with the gift once more.
    if (const Ref<Object> stale = Global().UIRoot->Find("StartLayer(Clone)")) stale->Destroy();
    UIManager::OpenFirst(nextScreen);
    // The member is emptied before the call, so the callback runs once, and one that starts
    // another race can store its own.
    if (const Action callBack = std::exchange(startRaceActivyAction, {})) callBack();
}

void SkyRaceManager::AllowTouches() {
    if (m_loadPanel) m_loadPanel->Destroy();
    if (Global().touchPanel) Global().touchPanel->SetActive(false);
}

void SkyRaceManager::OwnLoseLevel() {
    SkyRaceData& race = *kRaceSave;
    if (!race.isOpen || !race.IsDinghy()) return;
    // The race screen plays the fall from the progress that it last showed.
    race.tempLevel += Global().curLevel - race.startLevel;
    // From start 40, shown 41 and current 42, the shown level becomes 43 and the start 42: real
    // progress is 0, while the shown progress is still 1.
    race.startLevel = race.currLevel = Global().curLevel;
    race.isFail = true;
    SaveData();
}

void SkyRaceManager::SetSkyRaceOver() {
    // A repeated call stops here, so the event is sent once for each race that ends.
    if (!kRaceSave->isOpen) return;
    Log::Info("SetSkyRaceOver 活动结束");
    kRaceSave->userLists.clear();
    kRaceSave->isOpen = false;
    kRaceSave->isStart = true;
    SaveData();
    Trigger(Event::SkyraceUpdateBtn);
}

void SkyRaceManager::ResetSkyRace() {
    kRaceSave->userLists.clear();
    // Unlike `SetSkyRaceOver`, this clears `isStart` too, so the next start brings the gift again.
    kRaceSave->isOpen = kRaceSave->isStart = false;
    SaveData();
}

std::string SkyRaceManager::StartPopup() {
    // The popup shows the levels to the finish as `LevelsToFinish` gives them; the start stores them.
    if (kRaceSave->isOpen) return "";
    return RaceKind::Current().startPopup;
}

std::string SkyRaceManager::RunningScreen() {
    return kRaceSave->isOpen ? RaceKind::Current().screen : "";
}

RaceType SkyRaceManager::TodaysRace() {
    return IsMondayToThursday() ? kDinghyRace : kSkyRace;
}

int SkyRaceManager::TodaysPeriod() {
    return IsMondayToThursday() ? DateTime::Now().WeekOfYear() : WeekOfYesterday();
}

bool SkyRaceManager::CanRaceAgain() {
    const SkyRaceData& race = GetSkyRaceData();
    // The type is compared as well, because a week's number alone does not tell its two races
    // apart.
    return race.raceType == TodaysRace() && race.start_day == TodaysPeriod() &&
           Global().curLevel <= GameConfig::MaxLevel;
}

void SkyRaceManager::OfferNextRace() {
    // The queued one would follow it.
    UIPopManager::RemovePopList(PopLayerName::SkyRace);
    UIManager::OpenFirst(RaceKind::Current().startPopup);
}

void SkyRaceManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || Global().isGaming) return;
    Log::Info("游戏获得焦点");
    const bool isMapClear = UIManager::GetListCount() == 0 && Global().UIRoot && Global().UIRoot->ChildCount() == 0;
    // The rivals are updated even when the map is covered. A loss found then stays noted in
    // `isFinish` until a later call may show it.
    if (CheckForLoss(isMapClear)) Trigger(Event::UiPopEvent, PopUIData::Condistion::game_back);
}

}  // namespace vireo
