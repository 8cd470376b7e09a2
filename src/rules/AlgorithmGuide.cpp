/*
 * Shows a level's lesson one step at a time over the board. `ShowGuide` chooses between an
 * ordinary step and a booster's lesson, both of which go through `BeginStep`; `HideGuide` takes
 * the step down again. `stepNum` ties them together: it is the index of the next step, so the one
 * that is up is at `stepNum - 1`. `GuideSwitch` is true while a step is up, and the swap code
 * reads it to hold back other moves. Closing the last step of an ordinary lesson also places the
 * pre-level boosters.
 */
#include "rules/AlgorithmGuide.h"

#include "board/boosters/GameToolCtrl.h"
#include "core/Core.h"
#include "core/guide/GuideCtrl.h"
#include "engine/io/Resources.h"
#include "rules/AlgorithmBring.h"

namespace vireo {
namespace {

/// Up to here there are no pre-level boosters to place after a lesson.
constexpr int kLastLevelWithoutBoosters = 7;
// Indexed by booster, so the order must follow the index that `BoosterUnlockedAt` returns.
constexpr Array<bool WalletData::*, kBoosterCount> kLessonSeen{&WalletData::guide_tool_8, &WalletData::guide_tool_14,
                                                               &WalletData::guide_tool_17, &WalletData::guide_tool_19};

/// The level's tutorial, or none; a faulty record is logged, and the level is played without it.
std::optional<GuideConfig> LoadTutorial(int level) {
    const std::string name = fmt::format("guide/level{}", level);
    std::optional<GuideConfig> tutorial;
    // If loading throws, the assignment does not take place and `tutorial` stays empty, just as
    // for a level without a file.
    if (Resources::Exists(name)) Guarded([&] { tutorial = Resources::LoadTable<GuideConfig>(name); });
    return tutorial;
}

}  // namespace

bool AlgorithmGuide::PlacesPreLevelBoosters(int level) {
    // `ShowGuide` shows champions no lesson, so there is none to hold the boosters back.
    if (SaveManager::GetWalletData().isChampion) return true;
    const std::optional<GuideConfig> tutorial = LoadTutorial(level);
    if (!tutorial || tutorial->stepList.empty()) return true;
    // Only the first step of an ordinary level's lesson is shown, and only the close of the last places them.
    return level > kLastLevelWithoutBoosters && BoosterUnlockedAt(level) < 0 && tutorial->stepList.Count() == 1;
}

void AlgorithmGuide::Init(GameControl& control) {
    AlgorithmBase::Init(control);
    ReSet();
}

void AlgorithmGuide::ReSet() {
    GuideSwitch = false;
    stepNum = 0;
    curLevel = Global().curLevel;
    // Dropping the record makes `GetConfig` load the one for the new `curLevel` when it is next
    // asked.
    config.reset();
    if (gradeTip) gradeTip->Destroy();
    gradeTip = nullptr;
}

bool AlgorithmGuide::GetConfig() {
    // Loaded on first use and then kept until `ReSet`. A level without a tutorial is looked up
    // again at each call.
    if (!config) config = LoadTutorial(curLevel);
    return config.has_value();
}

const List<GuideStep>& AlgorithmGuide::Steps() const {
    if (!config) throw Error("level {} has no tutorial", curLevel);
    return config->stepList;
}

bool AlgorithmGuide::HasNextStep() {
    return GetConfig() && stepNum < Steps().Count();
}

const GuideStep* AlgorithmGuide::CurrentStep() const {
    // The bound matters because `HideGuide` and `EndGuide` can push `stepNum` to one past the
    // count, where `stepNum - 1` would no longer be a valid index.
    return GuideSwitch && config && stepNum <= Steps().Count() ? &Steps()[stepNum - 1] : nullptr;
}

bool AlgorithmGuide::ShowGuide() {
    if (SaveManager::GetWalletData().isChampion || !HasNextStep()) return false;
    const int booster = BoosterUnlockedAt(curLevel);
    // A negative index means that no booster is unlocked at this level.
    booster < 0 ? ShowGrade_1() : ShowBoosterLesson(booster);
    return true;
}

/// The booster's button is lit; then, but for the dice, which needs none, the cell to use it on.
void AlgorithmGuide::ShowBoosterLesson(int index) {
    const int lastStep = index == kDiceIndex ? 0 : 1;
    // Later steps of a booster's lesson are counted as used but not shown; `ShowGuide` still
    // returns true for them.
    if (stepNum > lastStep) {
        ++stepNum;
        return;
    }
    // The lesson counts as seen once its last step is shown, which is step 0 for the dice and step
    // 1 for the others. It does not wait for the step to be closed.
    if (stepNum == lastStep) {
        SaveManager::GetWalletData().*kLessonSeen[index] = true;
    }
    stepNum == 0 ? ShowGrade_Tool(index) : ShowGrade_1();
}

const GuideStep& AlgorithmGuide::BeginStep() {
    // The tip is kept between steps and only hidden, so a new one is made just for the first step
    // or after the old one was destroyed.
    if (!gradeTip || gradeTip->IsDoomed()) gradeTip = GuideCtrl::Create(gameControl->m_targetRoot);
    // The reference points into `config` and is valid until `ReSet` drops that.
    const GuideStep& step = Steps()[stepNum++];
    GuideSwitch = true;
    gradeTip->SetActive(true);
    gradeTip->SetAsLastSibling();
    gradeTip->SetTxt(step.guideText, [this] { HideGuide(); });
    gradeTip->Show(step.isShowTap, {step.kuangPos.x, step.kuangPos.y});
    gradeTip->ShowTapHint(step.isShowTap);
    return step;
}

void AlgorithmGuide::ShowGrade_1() {
    const GuideStep& step = BeginStep();
    gradeTip->SetPanelRaycastTarget(step.isShowTap);
    for (const auto [r, c] : step.showPoints) gradeTip->AddCeil(GetPoint(r, c));
    // These marks are what `AlgorithmSwap` checks: while the step is up, a swap must join two
    // marked cells, and it clears both marks.
    for (const CellPos cell : step.swapPoints) Guide_Arr[cell] = 1;
    if (step.swapPoints.empty()) return;
    gradeTip->SetHandPos(GetPoint(step.swapPoints[0].x, step.swapPoints[0].y), step.direction);
}

void AlgorithmGuide::ShowGrade_Tower() {
    // Unlike `ShowGuide`, this does not ask about champions or booster levels.
    if (HasNextStep()) ShowGrade_1();
}

void AlgorithmGuide::ShowGrade_Tool(int index) {
    // Comes first because it makes sure that `gradeTip` exists. The step's own cells are not
    // marked here, since the button is what is to be touched.
    BeginStep();
    gradeTip->SetPanelRaycastTarget(true);
    const Ref<Button> button = gameControl->m_toolCtrl->m_toolBtns[index];
    button->SetParent(gradeTip);
    gameControl->m_toolCtrl->SetToolFree(index);
    gradeTip->SetJiantou(button->WorldPosition() + Vec2(0, 1.2f));
    gradeTip->SetJiantouRotation(180);
}

bool AlgorithmGuide::TakeDownStep() {
    GuideSwitch = false;
    // `GuideSwitch` is cleared even when there is no tip, so the board cannot stay locked.
    if (!gradeTip) return false;
    gradeTip->ClearMask();
    gradeTip->m_jiantouObj->SetActive(false);
    gradeTip->SetActive(false);
    gameControl->ShowMasks(true);
    return true;
}

void AlgorithmGuide::HideGuide() {
    if (!TakeDownStep()) return;
    gameControl->RequestSettleCheck();

    // `BeginStep` has already moved `stepNum` on, so it equals the count while the last step is
    // being closed.
    const bool wasLast = stepNum == Steps().Count();
    if (!wasLast || curLevel <= kLastLevelWithoutBoosters || BoosterUnlockedAt(curLevel) >= 0) return;
    // Moves past the count, so that a second call finds `wasLast` false and the boosters are
    // placed only once.
    ++stepNum;
    gameControl->StartRoutine(AlgorithmBring::Instance().InitBringTool());
}

void AlgorithmGuide::EndGuide() {
    if (!GuideSwitch) return;
    // One past the count does two things: `HasNextStep` turns false, and a later `HideGuide` does
    // not take this for the close of the last step and place the boosters.
    if (config) stepNum = Steps().Count() + 1;
    TakeDownStep();
}

Ref<Object> AlgorithmGuide::AddJianTou(const Ref<Object>& parent) {
    const Ref<Object> arrow = Instantiate("guide/jiantou", parent);
    arrow->SetLocalPosition(arrow->LocalPosition() + Vec2(0, 100));
    return arrow;
}

}  // namespace vireo
