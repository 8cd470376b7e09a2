/*
 * Fills the page of one group and zooms its cards. `Init` walks the slots, asks the manager which
 * cards are owned and takes each shown card's new mark off the manager's grid, then builds the
 * prize row from the group's table. A tap hands the slot to `PasterShowCard`, which works on a
 * copy under the UI root, so the slot on the page stays where it is.
 */
#include "events/album/PasterLayer.h"

#include "core/Core.h"
#include "core/reward/RewardItem.h"
#include "events/album/PasterManager.h"

namespace vireo {

/// Brings a copy of a card to the middle of a dark screen, and back on a tap.
class PasterShowCard : public Component, public ClickHandler {
    COMPONENT(PasterShowCard, Component, bg)

public:
    void Zoom(const Ref<Object>& slot) {
        m_home = slot->WorldPosition();
        m_card = Clone(slot, this);
        // The copy brings the slot's button along. Letting taps pass through it leaves them to
        // `OnPointerClick`.
        m_card->GetComponent<CanvasGroup>()->blocksRaycasts = false;
        m_card->SetWorldPosition(m_home);
        m_card->SetScale(Screen::NarrowFactor());
        Tween(bg).Fade(0.92f, kFadeSeconds);
        MoveCard({0, 0}, 2, Ease::InSine).OnComplete([this] { canTouch = true; });
    }

    void OnPointerClick(const PointerEvent&) override {
        // Taps count only once the card has arrived, and the first one clears the flag, so a
        // second tap cannot start the way back again.
        if (!std::exchange(canTouch, false)) return;
        Tween(bg).Fade(0, kFadeSeconds);
        MoveCard(m_home, Screen::NarrowFactor(), Ease::OutSine).OnComplete([this] { Destroy(); });
    }

private:
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr float kMoveSeconds = 0.3f;

    Tween MoveCard(Vec2 to, float scale, Ease ease) {
        return Tween(m_card).MoveWorld(to, kMoveSeconds).Scale(scale, kMoveSeconds).DefaultEase(ease);
    }

    Ref<Image> bg;
    Ref<Object> m_card;
    Vec2 m_home{};
    bool canTouch = false;
};
DEFINE_COMPONENT(PasterShowCard)
DEFINE_COMPONENT(PasterLayer)

void PasterLayer::Init(int group) {
    closeBtn->OnClick(this, &PasterLayer::OnCloseEvent);
    m_cover->Show(group);
    for (int index = 0; index < m_slots.Count(); ++index) InitSlot(group, index);
    InitReward(group);
}

void PasterLayer::InitSlot(int group, int index) {
    const Ref<PasterItemCtrl> slot = m_slots[index];
    // Wired before the ownership check, so a missing card zooms on a tap too.
    slot->GetComponent<Button>()->OnClick(this, [this, index] { ShowCard(index); });
    if (!PasterManager::Owns({group, index})) return slot->InitMissing(group, index);
    slot->Init(group, index);
    slot->IsNew(std::exchange(PasterManager::Instance().Paster_new[group][index], false));
}

void PasterLayer::InitReward(int group) {
    for (const RewardStep& step : PasterManager::GetGroupData(group).reward) {
        const Ref<RewardItem> item = Instantiate<RewardItem>("Reward/rewardItem_tool", rewardRoot);
        item->InitStep(step);
        item->SetScale(0.5f);
    }
    m_paidTick->SetActive(PasterManager::HasRewardGroup(group));
}

void PasterLayer::ShowCard(int index) {
    // Cleared before the zoom clones the slot, or the copy would carry the mark.
    m_slots[index]->IsNew(false);
    Instantiate<PasterShowCard>("Prefabs/ShowCard", Global().UIRoot)->Zoom(m_slots[index]);
}

}  // namespace vireo
