#pragma once

#include "core/reward/Reward.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace vireo {

enum class RewardTitleType { None, Race, Animal, Merge, Pass, Card, BigCatch, PVP };

/// Told that rewards have been claimed; the flag is the last card-pack popup's, or false.
using RewardAction = std::function<void(bool)>;

/// Opens one card-pack popup after another, and then runs `action`, which may be empty.
void OpenCardPacks(List<int> levels, RewardAction action, bool flag = false);

/// Shrinks a claimed reward away. The sparkle is left beside it, because its popup is gone before that has faded.
void VanishInSparkle(const Ref<Object>& item);

/// On its object's image: the picture that heads an event's rewards.
class RewardTitleCtrl : public Component {
    COMPONENT(RewardTitleCtrl, Component, titleSps)

public:
    void SetRewardTitle(RewardTitleType type);

private:
    List<Sprite> titleSps;
};

/// "Reward/rewardPos": child i marks where reward i stands.
class RewardSlots : public Component {
    COMPONENT(RewardSlots, Component, pitch)

public:
    /// Centres the first `count` children in rows of three, or of four from ten on.
    void Arrange(int count);

private:
    Vec2 pitch{200, 210};
};

/// Shows a stage's rewards one by one and waits for a tap. It grants nothing.
class RewardCtrl : public Component, public ClickHandler {
    COMPONENT(RewardCtrl, Component, m_continueText, m_tilleObj, titleCtrl, detailText, rewardItemPrefab)

public:
    /// A new "Reward/Reward" under `UIRoot`, already revealing.
    static Ref<RewardCtrl> Open(const BookStep& stage, RewardAction action = {});

    /// `action` runs after the tap and any card packs, when this popup may be gone.
    void SetRewardNoBox(RewardAction action, const BookStep& stage);
    /// Every event's rewards bear the template's title.
    void SetTitle(RewardTitleType) {}
    void SetDetailText();
    Routine DoFireWork();
    void OnPointerClick(const PointerEvent&) override;
    bool TakesTaps() const override { return m_acceptsTap; }

    Ref<Text> detailText;

private:
    /// From when "Tap to claim" is told to come in.
    static constexpr float kClaimLockSeconds = 0.6f;

    void Awake() override;
    Routine Reveal(List<RewardStep> rewards);
    void ShowReward(const RewardStep& step, Vec2 position, int count);
    Routine Claim();

    Ref<Text> m_continueText;
    Ref<Object> m_tilleObj;
    OptionalRef<RewardTitleCtrl> titleCtrl;
    std::string rewardItemPrefab = "Reward/rewardItem";

    bool m_acceptsTap = false;
    RewardAction m_action;
    List<Ref<Object>> m_rewardItmes;
    List<int> cardPackList;
};

}  // namespace vireo
