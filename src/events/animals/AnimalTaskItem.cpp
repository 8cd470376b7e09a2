/*
 * Draws one task of the week for a chosen page and handles taps on it. `Init` fills in the texts
 * and the bar, then derives the row's state from the save; that state alone decides which parts
 * are visible and what a tap does. A claim writes to the save first and then sends events, from
 * which the board flies the score and the map button refreshes its dot.
 */
#include "events/animals/AnimalTaskItem.h"

#include "core/Core.h"
#include "core/reward/Bubbles.h"
#include "engine/base/Strings.h"
#include "events/animals/AnimalManager.h"

namespace vireo {
namespace {

constexpr int kFirstSuperHardLevel = 69;
/// By state.
constexpr Array<float, 4> kDetailHeights{30, 30, -20, 5};

}  // namespace

DEFINE_COMPONENT(AnimalTaskItem)

void AnimalTaskItem::Awake() {
    GetComponent<Button>()->OnClick(this, &AnimalTaskItem::OnClickEvent);
}

void AnimalTaskItem::Init(int page, int index) {
    const AnimalDataStep& step = AnimalManager::GetAnimalData().stepLists[index];
    const AnimalTask& task = AnimalManager::Task(step.type);
    const int need = task.needCounts[page];
    curIndex = index;
    cur_type = task.type;
    iconImage->SetSprite(AnimalManager::TaskIcon(step.type));
    detailText->SetText(task.Describe(page));
    needText->SetText(FormatProgress(step.num, need));
    // Converted to float first, since 3 / 4 in integers would be 0 and not 0.75. The count can
    // pass the need, which gives more than 1.
    barImage->SetFill(static_cast<float>(step.num) / static_cast<float>(need));
    scoreText->SetText(AnimalManager::RowScore(page, index));
    Show(StateOn(page));
}

// Pages before the current one count as claimed, because a page turns only when its chest is paid.
// After the rescue the index is 4, so all four pages show as claimed. `curIndex` must be set
// before this is called.
AnimalTaskItem::State AnimalTaskItem::StateOn(int page) const {
    const AnimalSaveData& data = AnimalManager::GetAnimalData();
    if (page > data.pageIndex) return State::Locked;
    if (page < data.pageIndex || data.hasItemRewards[curIndex]) return State::Claimed;
    return AnimalManager::CanClaim(curIndex) ? State::Claimable : State::InProgress;
}

void AnimalTaskItem::Show(State state) {
    using enum State;
    m_state = state;
    GetComponent<Image>()->SetSprite(kuangSprs[state == Claimable ? 1 : 0]);
    // The heights follow the order of `State`, so a new state needs its own entry there.
    detailText->SetLocalPosition({0, kDetailHeights[static_cast<int>(state)]});
    barImage->Parent()->SetActive(state == Locked || state == InProgress);
    scoreText->Parent()->SetActive(state == InProgress || state == Claimable);
    lockPanel->SetActive(state == Locked);
    claimObj->SetActive(state == Claimable);
    gouObj->SetActive(state == Claimed);
}

void AnimalTaskItem::OnClickEvent() {
    AudioManger::PlayButtonSound();
    if (m_state == State::Claimable) return Claim();
    ShowTip();
}

void AnimalTaskItem::Claim() {
    // Must precede the events: the board reads the new total from the save when the score lands.
    AnimalManager::SetRewardItem(curIndex);
    Show(State::Claimed);
    Utils::PopScale(gouObj, 0.6f, 1);
    AudioManger::PlaySound("booster_appear");
    // The badge has just been hidden by `Show`, but its position still serves as the start of the
    // flight.
    Trigger(Event::GetAnimalScore, scoreText->Parent()->WorldPosition());
    Trigger(Event::ChangeAnimalDot);
}

void AnimalTaskItem::ShowTip() {
    const Ref<ShowTextObj> tip = Instantiate<ShowTextObj>("UI/vireopass/showTextObj2", this);
    tip->Xpoint = 120;
    if (m_state == State::Locked) {
        tip->SetLocalPosition({140, 120});
        tip->ShowText("Complete all previous stages to unlock this mission!");
        return tip->RightDown();
    }
    // A player below level 69 is told when this task becomes possible instead of reading its
    // description again.
    const bool isOutOfReach =
        cur_type == static_cast<int>(AnimalTaskType::super_hard) && Global().curLevel < kFirstSuperHardLevel;
    tip->SetLocalPosition({-140, 120});
    tip->ShowText(isOutOfReach ? fmt::format("Unlock at Level {}!", kFirstSuperHardLevel) : detailText->text);
    tip->LeftDown();
}

}  // namespace vireo
