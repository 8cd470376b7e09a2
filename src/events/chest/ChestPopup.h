#pragma once

#include "core/reward/RewardCtrl.h"
#include "engine/anim/Skeleton.h"

namespace vireo {

/// What the two chest popups share: one tap opens the chest and a second claims. They only show; the caller grants.
class ChestPopup : public Component, public ClickHandler {
    COMPONENT(ChestPopup, Component, m_skeleton, m_idelPartical, m_continueText, m_tilleObj)

public:
    /// The popup that suits the stage's `boxKind`, under `UIRoot`, with its chest closed. A small chest draws its card
    /// packs now, with the claim that the caller has booked.
    static Ref<ChestPopup> Open(const BookStep& stage, RewardAction action = {});

    /// Shows the closed chest. `action`, which may be empty, runs once when all is done and the popup may be gone.
    virtual void SetReward(RewardAction action, const BookStep& step, Vec2 startBtnPos) = 0;
    void OnPointerClick(const PointerEvent&) override;
    bool TakesTaps() const override { return !m_canTouch; }

    /// Of the rewards laid out. From five on the rows stand so close that a larger reward would cover the count above
    /// it.
    static float SlotScale(int count) { return count > kMostFullSized ? kCrowdedShrink * kSlotScale : kSlotScale; }

protected:
    static constexpr float kShrinkSeconds = 0.2f;
    /// From one reward to the next.
    static constexpr float kStagger = 0.05f;
    static constexpr float kSlotScale = 0.85f;
    static constexpr int kMostFullSized = 4;
    static constexpr float kCrowdedShrink = 0.78f;

    void Awake() override;
    virtual Routine OpenChest() = 0;
    virtual Routine Claim() = 0;
    virtual Vec2 SlotPosition(int index, int count) const = 0;

    void KeepStage(RewardAction action, const BookStep& step, Vec2 startBtnPos);
    void SpreadRewards(Vec2 offset, float scale);
    float SpreadSeconds() const { return 0.3f + kStagger * static_cast<float>(m_bookStep.list.Count()); }
    /// The rewards burst from the chest at that height, and then wait for the claim.
    Routine BurstOpen(float height);
    static void Shrink(const Ref<Object>& object);
    void ShrinkScenery();
    void Finish();

    Ref<Skeleton> m_skeleton;
    Ref<Object> m_idelPartical;
    Ref<Text> m_continueText;
    Ref<Object> m_tilleObj;
    /// True while an animation runs and taps are dropped.
    bool m_canTouch = false;
    RewardAction m_action;
    BookStep m_bookStep;
    bool m_isOpen = false;
    List<Ref<Object>> m_rewardItmes;
    float m_scale = 1;
    Vec2 m_startBtnPos{};
};

}  // namespace vireo
