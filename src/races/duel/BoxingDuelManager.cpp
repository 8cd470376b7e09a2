/*
 * Runs a timed duel on one saved record, which the static methods change in place. `StartDuel`
 * opens it; from then on the rival's strikes fall due by the clock in `OnTimer`, while the
 * player's hits gather in `m_levelHits` and reach the record through `LandHits`. The first side to
 * reach `MaxHp` ends the duel through `KnockOut`; one that runs out of time is settled by
 * `Decide`. `Claim`, `ResetDuel` or `BeginWeekend` must clear the record before the next start,
 * because `StartDuel` does not reset the hit counts.
 */
#include "races/duel/BoxingDuelManager.h"

#include "core/Core.h"
#include "core/popup/UIPopManager.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveFile.h"
#include "races/Rivals.h"

namespace vireo {
namespace {

const SaveFile<BoxingDuelData> kDuelSave{"BoxingDuelConfig.save"};

constexpr int kLastLevel = 10;
constexpr float kTimerPeriod = 2;
constexpr const char* kRewardSource = "pk";

int DrawPause() {
    return Random::Range(100, 300);
}

int DrawStrike() {
    return Random::Range(25, 180);
}

// Leaves the saving to the caller. `isFinish` has to be set along with the shift of `beginTime`:
// the 1800 seconds taken off would otherwise make further strikes due at once.
void KnockOut(BoxingDuelData& duel, BoxingDuelData::Status status) {
    duel.gameStutas = status;
    BoxingDuelManager::EndDuel();
    // Every countdown then reads as over.
    duel.beginTime = duel.beginTime.AddSeconds(-BoxingDuelManager::kDuelSeconds);
}

void ClearFight(BoxingDuelData& duel) {
    duel.isOpen = duel.isFinish = false;
    duel.ownLightGet = duel.userLightNum = 0;
    duel.gameStutas = BoxingDuelData::kUndecided;
}

bool IsStrikeDue(const BoxingDuelData& duel) {
    if (!BoxingDuelManager::IsRunning() || duel.userLightNum > duel.MaxHp) return false;
    return (DateTime::Now() - duel.beginTime).WholeSeconds() >= duel.updateLightTime;
}

void RivalStrikes(BoxingDuelData& duel) {
    // The pause counts from the strike that was due, not from now, so missed time is played out.
    // With a strike due at 150 and a pause of 120, the next is due at 270; at 300 seconds both
    // land.
    duel.updateLightTime += DrawPause();
    duel.userLightGet = DrawStrike();
    duel.userLightNum += duel.userLightGet;
    Log::Info("userLightNum  !!!! {}", duel.userLightNum);
    if (duel.userLightNum >= duel.MaxHp) KnockOut(duel, BoxingDuelData::kLost);
}

}  // namespace

DEFINE_COMPONENT(BoxingDuelManager)

BoxingDuelData& BoxingDuelManager::GetBoxingDuelData() {
    return *kDuelSave;
}

void BoxingDuelManager::SaveData() {
    kDuelSave.Save();
}

bool BoxingDuelManager::IsRunning() {
    return kDuelSave->isOpen && !kDuelSave->isFinish;
}

int64_t BoxingDuelManager::SecondsLeft() {
    return kDuelSeconds - (DateTime::Now() - kDuelSave->beginTime).WholeSeconds();
}

// `level` is not checked here: the table needs rows 0 to 10, since `Claim` stops raising it at
// `kLastLevel`.
BookStep BoxingDuelManager::Stage(int level) {
    return Resources::LoadTable<BookConfigs>("Configs/BoxingConfigs").list[level];
}

void BoxingDuelManager::BeginWeekend(int week) {
    BoxingDuelData& duel = *kDuelSave;
    ClearFight(duel);
    duel.boxing_start_day = week;
    duel.isAppear = duel.isStart = true;
    duel.level = duel.curLightGet = 0;
    duel.MaxHp = BoxingDuelData::kFirstHp;
    SaveData();
}

List<RewardStep> BoxingDuelManager::StartDuel() {
    BoxingDuelData& duel = *kDuelSave;
    const RivalPool pool;
    duel.userLogo = pool.DrawLogo();
    duel.userName = pool.DrawName();
    // `isStart` is read and cleared in one step, and saved below before the gift is granted, so
    // later duels of the weekend bring none.
    const bool isFirst = std::exchange(duel.isStart, false);
    duel.MaxHp = Stage(duel.level).needs;
    duel.isOpen = true;
    duel.beginTime = DateTime::Now();
    duel.updateLightTime = DrawPause();
    StartTimer();
    SaveData();
    Trigger(Event::PvpStartGame);
    if (!isFirst) return {};
    const List<RewardStep> gift = Stage(0).list;
    SaveManager::SaveRewardData(gift, kRewardSource);
    return gift;
}

void BoxingDuelManager::StartTimer() {
    BoxingDuelManager& self = Instance();
    if (!std::exchange(self.isTiming, true)) self.Every(0, kTimerPeriod, &BoxingDuelManager::OnTimer);
}

// One save and one notice cover the whole batch. The loop ends because each strike moves the due
// time on, and a knock-out stops it at once.
void BoxingDuelManager::OnTimer() {
    if (!IsStrikeDue(*kDuelSave)) return;
    // After an absence several are due; only the last is shown.
    while (IsStrikeDue(*kDuelSave)) RivalStrikes(*kDuelSave);
    SaveData();
    ShowPanel();
}

void BoxingDuelManager::ShowPanel() {
    if (Global().UIRoot2) Instantiate("UI/BoxingDuel/BoxingDuelPanel", Global().UIRoot2);
}

void BoxingDuelManager::EndDuel() {
    kDuelSave->isFinish = true;
    // The result screen, before the popups of the next launch's own entry.
    UIPopManager::Owe(PopLayerName::BoxingFinish);
}

void BoxingDuelManager::Decide() {
    BoxingDuelData& duel = *kDuelSave;
    if (!duel.isFinish) return;
    // A knock-out comes out the same here, since its loser is still below `MaxHp`.
    duel.gameStutas = duel.userLightNum < duel.ownLightGet ? BoxingDuelData::kWon : BoxingDuelData::kLost;
}

List<RewardStep> BoxingDuelManager::Claim() {
    BoxingDuelData& duel = *kDuelSave;
    if (!duel.isOpen || duel.gameStutas != BoxingDuelData::kWon) return {};
    // Read before `level` moves on, which would give the next stage's prize. The reset clears the
    // won status before the grant, so a second call returns nothing.
    const List<RewardStep> prize = Stage(duel.level).list;
    duel.level = std::min(duel.level + 1, kLastLevel);
    ResetDuel();
    SaveManager::SaveRewardData(prize, kRewardSource);
    return prize;
}

void BoxingDuelManager::ResetDuel() {
    BoxingDuelData& duel = *kDuelSave;
    ClearFight(duel);
    duel.isStart = false;
    duel.updateLightTime = 0;
    duel.userName = BoxingDuelData::kNoRival;
    duel.userLogo.clear();
    SaveData();
    // The result has been seen, perhaps by way of the map's button.
    UIPopManager::RemovePopList(PopLayerName::BoxingFinish);
}

void BoxingDuelManager::BeginLevel() {
    Instance().m_levelHits = kDuelSave->curLightGet = 0;
}

void BoxingDuelManager::AddHits(int hits) {
    if (IsRunning()) Instance().m_levelHits += hits;
}

void BoxingDuelManager::DropHits() {
    Instance().m_levelHits = 0;
    if (!IsRunning()) return;
    kDuelSave->curLightGet = 0;
    SaveData();
}

int BoxingDuelManager::LandHits() {
    return LandHits(std::exchange(Instance().m_levelHits, 0));
}

int BoxingDuelManager::LandHits(int hits) {
    BoxingDuelData& duel = *kDuelSave;
    if (!duel.isOpen) return 0;
    // A finished duel takes no more hits, so the knock-out below cannot run twice and move
    // `beginTime` again.
    if (duel.isFinish || hits < 0) hits = duel.curLightGet = 0;
    duel.ownLightGet += hits;
    duel.curLightGet += hits;
    if (hits > 0 && duel.ownLightGet >= duel.MaxHp) {
        KnockOut(duel, BoxingDuelData::kWon);
        UIPopManager::AddPopList(PopLayerName::BoxingFinish);
    }
    SaveData();
    return hits;
}

}  // namespace vireo
