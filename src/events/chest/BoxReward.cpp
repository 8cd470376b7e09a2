/*
 * Shows a chest, or rewards without one, and hands over to the card packs after the claim.
 * SetReward leaves the chest closed for OpenChest, while SetRewardNoBox starts as if it were open,
 * so that the first accepted tap already claims. Claim clears the rewards away and then either
 * finishes or passes the action on to the display of the packs. Both the claim and the early draw
 * read the stage that KeepStage stored.
 */
#include "events/chest/BoxReward.h"

#include "core/Core.h"
#include "engine/ui/TapLock.h"
#include "events/album/PasterReward.h"

namespace vireo {
namespace {

/// From when "Tap to claim" is told to come in.
constexpr float kClaimLockSeconds = 0.6f;

/// The places after the first two, which stand left and right.
List<Vec2> InnerPlaces(int count) {
    if (count == 3) return {{0, 200}};
    if (count == 4) return {{0, 240}, {0, 60}};
    if (count == 6) return {{0, 80}, {-160, 190}, {160, 190}, {0, 240}};
    // Used from the front, so five rewards take the first three places and twelve take all ten.
    List<Vec2> places{{0, 110},   {-160, 220}, {160, 220},   {0, 270},    {-100, -40},
                      {100, -40}, {100, -170}, {-100, -170}, {260, -100}, {-260, -100}};
    // Seven rewards need five inner places. Without the single one at the top, both places at y
    // -40 are used and the sides stay even.
    if (count == 7) places.Remove({0, 270});
    // With nine, this is the last place used and has no partner on the left, so it moves to the
    // middle.
    if (count == 9) places[6].x = 0;
    return places;
}

/// Of the second place; the first mirrors it.
Vec2 OuterPlace(int count) {
    switch (count) {
        case 2: return {150, 120};
        case 3: return {160, 120};
        case 4: return {170, 140};
        case 6: return {220, 50};
        default: return {220, 80};
    }
}

}  // namespace

List<int> CardPackLevels(const List<RewardStep>& rewards) {
    List<int> levels;
    for (const RewardStep& step : rewards) {
        if (IsCardPack(step.type)) levels.push_back(CardPackLevel(step.type));
    }
    return levels;
}

List<DrawnPack> DrawCardPacks(const List<RewardStep>& rewards) {
    List<DrawnPack> packs;
    for (const int level : CardPackLevels(rewards)) packs.push_back(PasterManager::DrawPack(level));
    return packs;
}

DEFINE_COMPONENT(BoxReward)

Ref<BoxReward> BoxReward::OpenNoBox(const List<RewardStep>& rewards, RewardAction action) {
    const auto popup = Instantiate<BoxReward>(kTemplate, Global().UIRoot);
    popup->SetRewardNoBox(std::move(action), {.list = rewards}, Global().startBtnPos);
    // Comes after the setup, which stores the list that the packs are drawn from.
    popup->DrawCardPacksNow();
    return popup;
}

Vec2 BoxReward::GetPos(int index, int count) {
    if (count <= 0) return {};
    if (count == 1) return {0, 120};
    const List<Vec2> inner = InnerPlaces(count);
    if (index >= 2 && index - 2 < inner.Count()) return inner[index - 2];
    // The factor is -1 for index 0 and 1 for index 1, so two rewards stand at (-150, 120) and
    // (150, 120).
    return OuterPlace(count) * Vec2(2 * index - 1, 1);
}

void BoxReward::Awake() {
    // Sets `m_scale`, which the next line needs.
    ChestPopup::Awake();
    m_idelPartical2->SetScale(1.5f * m_scale);
}

void BoxReward::SetReward(RewardAction action, const BookStep& step, Vec2 startBtnPos) {
    KeepStage(std::move(action), step, startBtnPos);
    Utils::PopScale(m_continueText, 0.2f, 1);
    // Has to come before the scale and the animation, which would otherwise be lost with the old
    // skeleton. Kind 1 keeps the template's own chest.
    if (step.boxKind > 1) ReplaceChest(step.boxKind);
    m_skeleton->SetScale(m_skeleton->Scale() * m_scale);
    m_skeleton->Play("Lev1Idle", true);
}

void BoxReward::ReplaceChest(int kind) {
    const Vec2 place = m_skeleton->WorldPosition();
    m_skeleton->Destroy();
    m_skeleton = Instantiate<Skeleton>(fmt::format("UI/boxreward/boxSpine{}", kind), this);
    m_skeleton->SetWorldPosition(place);
}

void BoxReward::SetRewardNoBox(RewardAction action, const BookStep& step, Vec2 startBtnPos) {
    KeepStage(std::move(action), step, startBtnPos);
    m_skeleton->SetActive(false);
    m_idelPartical->SetActive(false);
    m_idelPartical2->SetActive(false);
    // Open but still blocked: a tap is dropped until the rewards have spread, and the next one
    // goes to Claim rather than OpenChest.
    m_isOpen = m_canTouch = true;
    StartRoutine(RevealWithoutChest());
}

void BoxReward::SetDetailText() {
    if (detailText) Utils::PopScale(detailText, 0.2f, 1);
}

Routine BoxReward::OpenChest() {
    m_skeleton->Play("Lev1IOpen");
    Shrink(m_continueText);
    co_await Wait(0.5f);
    co_await BurstOpen(-200);
}

Routine BoxReward::RevealWithoutChest() {
    co_await Wait(0.2f);
    const int count = m_bookStep.list.Count();
    // The rewards stand 100 lower than above a chest, and a single one is shown at full size.
    SpreadRewards({0, -100}, count == 1 ? 1 : SlotScale(count));
    co_await Wait(SpreadSeconds());
    m_continueText->SetText("Tap to claim");
    Utils::PopScale(m_continueText, 0.2f, 1);
    m_canTouch = false;
    TapLock::Hold(this, kClaimLockSeconds, m_continueText);
}

Routine BoxReward::Claim() {
    ShrinkScenery();
    m_idelPartical2->SetActive(false);
    if (detailText) Shrink(detailText);
    for (const Ref<Object>& slot : m_rewardItmes) VanishInSparkle(slot);
    m_rewardItmes.clear();
    co_await Wait(0.6f);

    const List<int> cardPackList = CardPackLevels(m_bookStep.list);
    if (cardPackList.empty()) {
        co_await Wait(0.2f);
        Finish();
    } else {
        // Finish is not used here, since the action travels on with the card packs.
        DestroyAfter(0.3f);
        // Emptying `m_action` keeps it from running twice: the calls below then pass on an empty
        // action.
        if (m_callsBackFirst && m_action) std::exchange(m_action, {})(false);
        if (m_drawnPacks) {
            PasterReward::ShowCardPacks(std::move(*m_drawnPacks), m_action);
        } else {
            OpenCardPacks(cardPackList, m_action);
        }
    }
}

}  // namespace vireo
