/*
 * Creates the popup for a stage and leads it through its two taps with two flags. An accepted tap
 * blocks further ones; the first runs OpenChest, and once BurstOpen has spread the rewards and
 * lifted the block, the second runs Claim. The subclasses supply both routines and the places of
 * the rewards.
 */
#include "events/chest/ChestPopup.h"

#include "core/Core.h"
#include "core/reward/RewardItem.h"
#include "events/chest/BoxReward.h"

namespace vireo {

DEFINE_COMPONENT(ChestPopup)

Ref<ChestPopup> ChestPopup::Open(const BookStep& stage, RewardAction action) {
    if (stage.boxKind >= BoxReward2::kFirstKind) {
        const auto popup = Instantiate<BoxReward2>(BoxReward2::kTemplate, Global().UIRoot);
        popup->SetReward(std::move(action), stage, Global().startBtnPos);
        return popup;
    }
    const auto popup = Instantiate<BoxReward>(BoxReward::kTemplate, Global().UIRoot);
    popup->SetReward(std::move(action), stage, Global().startBtnPos);
    // Must follow SetReward, which stores the list that is drawn from.
    popup->DrawCardPacksNow();
    return popup;
}

void ChestPopup::Awake() {
    m_scale = Screen::NarrowFactor();
    m_tilleObj->SetScale(m_scale);
    m_continueText->SetScale(m_scale);
    m_idelPartical->SetScale(m_scale);
}

void ChestPopup::OnPointerClick(const PointerEvent&) {
    // Tests and blocks in one step. Claim does not lift the block again, so a further tap cannot
    // claim twice.
    if (std::exchange(m_canTouch, true)) return;
    StartRoutine(std::exchange(m_isOpen, true) ? Claim() : OpenChest());
}

void ChestPopup::KeepStage(RewardAction action, const BookStep& step, Vec2 startBtnPos) {
    m_action = std::move(action);
    m_bookStep = step;
    m_startBtnPos = startBtnPos;
    m_tilleObj->SetActive(true);
}

void ChestPopup::SpreadRewards(Vec2 offset, float scale) {
    const int count = m_bookStep.list.Count();
    for (int i = 0; i < count; ++i) {
        const RewardStep& step = m_bookStep.list[i];
        // The slots are siblings of the popup, not its children, so the claim has to remove them
        // itself.
        const auto slot = Instantiate<RewardItem>("Reward/rewardItem", Parent());
        slot->InitStep(step);
        if (step.num == 1) slot->NoStreamer();
        const float delay = kStagger * static_cast<float>(i);
        Tween(slot).Wait(delay).Move((SlotPosition(i, count) + offset) * m_scale, 0.2f);
        Utils::PopScale(slot, delay, scale * m_scale);
        m_rewardItmes.push_back(slot);
    }
}

Routine ChestPopup::BurstOpen(float height) {
    AudioManger::PlaySound("chest_open");
    SpreadRewards({}, SlotScale(m_bookStep.list.Count()));
    Instantiate("UI/boxreward/BoxOpen", Parent())->SetLocalPosition({0, height});
    m_idelPartical->SetActive(true);
    // With five rewards the last sets off after 0.2 s and lands at 0.4 s, well within the 0.55 s
    // waited here.
    co_await Wait(SpreadSeconds());
    m_continueText->SetText("Tap to claim");
    // OpenChest has shrunk the text to nothing, so it grows back to the screen's scale, not to 1.
    Tween(m_continueText).Scale(m_scale, 0.2f);
    m_canTouch = false;
}

void ChestPopup::Shrink(const Ref<Object>& object) {
    // A quick tap comes while it still pops in.
    object->KillTweens();
    Tween(object).Scale(0, kShrinkSeconds);
}

void ChestPopup::ShrinkScenery() {
    Shrink(m_tilleObj);
    Shrink(m_continueText);
    Shrink(m_skeleton);
    m_idelPartical->SetActive(false);
}

void ChestPopup::Finish() {
    Destroy();
    if (m_action) m_action(false);
}

}  // namespace vireo
