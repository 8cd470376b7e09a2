#pragma once

#include "events/album/PasterManager.h"
#include "events/chest/ChestPopup.h"

namespace vireo {

/// The levels of the card packs among `rewards`, in their order.
List<int> CardPackLevels(const List<RewardStep>& rewards);
/// Draws and books the card packs among `rewards`.
List<DrawnPack> DrawCardPacks(const List<RewardStep>& rewards);

/// A chest of kind 1 to 3, or bare rewards. After the claim it shows the card packs among them: drawn as it opened,
/// or, when set up by `SetReward` alone, drawn at the claim.
class BoxReward : public ChestPopup {
    COMPONENT(BoxReward, ChestPopup, m_idelPartical2, detailText)

public:
    static constexpr const char* kTemplate = "UI/boxreward/boxreward1";

    /// A new popup under `UIRoot`, already showing the rewards. Its card packs are drawn now, with the claim that the
    /// caller has booked, so that a kill before its claim tap loses none of them.
    static Ref<BoxReward> OpenNoBox(const List<RewardStep>& rewards, RewardAction action = {});
    /// Where reward `index` of `count` stands above the chest.
    static Vec2 GetPos(int index, int count);

    void SetReward(RewardAction action, const BookStep& step, Vec2 startBtnPos) override;
    void SetRewardNoBox(RewardAction action, const BookStep& step, Vec2 startBtnPos);
    /// Adds the line that tells of the season's unclaimed rewards.
    void SetDetailText();
    /// Runs the action as the card packs open, not after them. A pack's cards are stored when it opens, so a caller
    /// that books its claim in the action needs this, or a kill would let the pack be drawn again.
    void CallBackBeforeCardPacks() { m_callsBackFirst = true; }
    /// Draws its card packs now, with the rewards that the caller has booked: they are shown rather than drawn when it
    /// is claimed.
    void DrawCardPacksNow() { m_drawnPacks = DrawCardPacks(m_bookStep.list); }

private:
    void Awake() override;
    Routine OpenChest() override;
    Routine Claim() override;
    Vec2 SlotPosition(int index, int count) const override { return GetPos(index, count); }
    void ReplaceChest(int kind);
    Routine RevealWithoutChest();

    /// The glow around the closed chest.
    Ref<Object> m_idelPartical2;
    OptionalRef<Text> detailText;
    bool m_callsBackFirst = false;
    std::optional<List<DrawnPack>> m_drawnPacks;
};

/// The big chest, of kind 4 and up, for at most five rewards. They fly to the start button; card packs are not opened.
class BoxReward2 : public ChestPopup {
    COMPONENT(BoxReward2, ChestPopup)

public:
    static constexpr const char* kTemplate = "UI/boxreward/boxreward2";
    static constexpr int kFirstKind = 4;

    static Vec2 GetPos(int index, int count);

    void SetReward(RewardAction action, const BookStep& step, Vec2 startBtnPos) override;

private:
    Routine OpenChest() override;
    Routine Claim() override;
    Vec2 SlotPosition(int index, int count) const override { return GetPos(index, count); }
    void FlyToStartButton(int index);

    /// From 1.
    int m_kind = 1;
};

}  // namespace vireo
