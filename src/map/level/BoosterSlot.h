#pragma once

#include "core/save/SaveData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vireo {

/// The button of one booster that can be taken into a level. Its choice is `Global().bringBoosts[index]`.
class BoosterSlot : public Component {
    COMPONENT(BoosterSlot, Component, toolIcon, toolAdd, toolText, toolUnlimitBg, toolUnlimitText, toolBgSp, addSp,
              toolLockSp)

public:
    static constexpr int kUnlockLevel = 7;

    /// 0 is the rocket, 1 the TNT, 2 the light ball.
    void Init(int index);
    /// The player has one, or unlimited use.
    bool IsInStock() const;
    /// An unlimited booster cannot be put back.
    void Toggle();
    void Select();
    /// Follows the start and the end of an unlimited period.
    void FollowUnlimited();

private:
    enum Badge { Count, Selected, Empty, Unlimited };

    Booster& Stock() const;
    bool& IsUse() const;
    Badge CurrentBadge() const;
    void ShowLocked();
    void Show();

    Ref<Image> toolIcon, toolAdd;
    Ref<Text> toolText;
    Ref<Object> toolUnlimitBg;
    Ref<Text> toolUnlimitText;
    /// Plain, then selected.
    List<Sprite> toolBgSp;
    /// By `Badge`.
    List<Sprite> addSp;
    Sprite toolLockSp;
    int m_index = 0;
};

}  // namespace vireo
