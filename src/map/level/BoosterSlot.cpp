/*
 * Keeps one booster button in step with the saved stock and the choice for the coming level.
 * `Init` must come first, since it sets the index by which both are found. Every change of choice
 * then ends in `Show`, which redraws from that state, and a timer repeats the check each second.
 */
#include "map/level/BoosterSlot.h"

#include "core/Core.h"
#include "core/base/Countdown.h"

namespace vireo {

DEFINE_COMPONENT(BoosterSlot)

Booster& BoosterSlot::Stock() const {
    // The boosters' reward types start at 1, the slots at 0.
    return SaveManager::GetTool(static_cast<RewardType>(m_index + 1));
}

bool& BoosterSlot::IsUse() const {
    return Global().bringBoosts[m_index];
}

void BoosterSlot::Init(int index) {
    m_index = index;
    IsUse() = false;
    if (Global().curLevel >= kUnlockLevel) Stock().isUnLock = true;
    // A locked slot returns before the timer is set, so nothing redraws it.
    if (!Stock().isUnLock) return ShowLocked();
    FollowUnlimited();
    Every(1, 1, &BoosterSlot::FollowUnlimited);
}

bool BoosterSlot::IsInStock() const {
    return Stock().num > 0 || Stock().isUnlimit;
}

void BoosterSlot::Toggle() {
    // The stock is not looked at here; the next `FollowUnlimited` drops a choice that has none.
    IsUse() = !IsUse() || Stock().isUnlimit;
    Show();
}

void BoosterSlot::Select() {
    IsUse() = true;
    Show();
}

void BoosterSlot::FollowUnlimited() {
    if (!Stock().isUnLock) return;
    const int seconds = Stock().UnlimitSecondsLeft();
    Stock().isUnlimit = seconds > 0;
    // `isUnlimit` must be up to date by now, as `IsInStock` reads it. When unlimited use ends, the
    // choice survives only if `num` is above 0.
    IsUse() = Stock().isUnlimit || (IsUse() && IsInStock());
    toolUnlimitText->SetText(seconds > kSecondsPerHour ? FormatHours(seconds) : FormatMinutes(seconds));
    Show();
}

BoosterSlot::Badge BoosterSlot::CurrentBadge() const {
    if (Stock().isUnlimit) return Unlimited;
    if (IsUse()) return Selected;
    return IsInStock() ? Count : Empty;
}

void BoosterSlot::Show() {
    const Badge badge = CurrentBadge();
    GetComponent<Image>()->SetSprite(toolBgSp[IsUse()]);
    toolAdd->SetSprite(addSp[badge]);
    toolText->SetText(Stock().num);
    toolText->SetActive(badge == Count);
    toolUnlimitBg->SetActive(badge == Unlimited);
}

void BoosterSlot::ShowLocked() {
    GetComponent<Button>()->SetInteractable(false);
    toolIcon->SetSprite(toolLockSp);
    toolIcon->SetNativeSize();
    toolAdd->SetActive(false);
    const Ref<Text> level = Find<Text>("lockLevel");
    level->SetText("Level {}", kUnlockLevel);
    level->SetActive(true);
}

}  // namespace vireo
