#pragma once

#include "core/reward/Reward.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vireo {

/// One reward with its count, and a ribbon behind an unlimited time: "Reward/rewardItem", "Reward/rewardItem_tool" and
/// the kit's `<RewardSlot>`.
class RewardItem : public Component {
    COMPONENT(RewardItem, Component, m_iconImage, m_numText)

public:
    Ref<Image> m_iconImage;
    Ref<Text> m_numText;
    /// Its own copy of what it shows; read the doubled amount here after `SetDouble`.
    RewardStep m_step;

    void InitStep(const RewardStep& step);
    /// With the icon at its sprite's own size.
    void InitNewStep(const RewardStep& step);
    void InitBox(int kind);
    void InitCardPack(int level);
    void InitCoin(int num);
    /// Hides the ribbon and lowers the icon into its place, further at every call.
    void NoStreamer();
    /// "45m", or whole hours from an hour on.
    static std::string SetUnlimitText(int minutes) { return UnlimitText(minutes); }
    /// Doubles the amount with a flourish.
    Routine SetDouble(Action onDone);

private:
    void ShowWithoutCount(std::string_view sprite);
};

/// A small icon with a count, for rows: "UI/vireopass/rewardIcon1", "rewardIcon2" (unlimited) and "rewardbox".
class RewardIcon : public Component {
    COMPONENT(RewardIcon, Component, m_iconImage, m_numText)

public:
    /// The fitting template, filled.
    static Ref<RewardIcon> Create(const RewardStep& step, const Ref<Object>& parent);

    void InitTool(RewardType type, int num);
    /// `num` is minus the minutes.
    void InitUnlimit(RewardType type, int num);
    void InitBox(int kind) { m_iconImage->SetSprite(ChestSprite(kind)); }
    void SetCardPack(int level);

    Ref<Image> m_iconImage;
    Ref<Text> m_numText;
};

/// An icon with a count that reads "+50" for coins, and always in minutes for an unlimited time.
class RewardGet2 : public Component {
    COMPONENT(RewardGet2, Component, m_iconImage, m_numText)

public:
    void Init(RewardType type, int num);

private:
    Ref<Image> m_iconImage;
    Ref<Text> m_numText;
};

}  // namespace vireo
