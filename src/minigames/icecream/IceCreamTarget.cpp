/*
 * Fills a strip with one entry for each level, cloned from a single model, and keeps it scrolled
 * to the highest level made. SetUnlockIndex stores the level and the caller's action, then jumps
 * or tweens to the new position. Both ways end in FinishUnlock, which copies the key, repaints the
 * entries and runs the action. When the strip is disabled in the middle of a scroll, OnDisable
 * finishes in the tween's place, unless the object or the scene is going away.
 */
#include "minigames/icecream/IceCreamTarget.h"

#include "core/Core.h"
#include "engine/ui/Layout.h"
#include "minigames/icecream/IceCreamItem.h"
#include "minigames/shared/MergeImageConfig.h"

namespace vireo {
namespace {

constexpr int TargetItemCount = IceCreamRules::kTopLevel;
constexpr const char* TargetIconName = "greyBg";
constexpr int KeyChildIndex = 1;
/// The next level to make comes to rest a little left of where this entry stands at first.
constexpr int kReferenceItem = 3;
constexpr float kRestOffset = 20;

bool HasKey(int level) {
    return level >= IceCreamRules::FirstCloudUnlockLevel && level <= IceCreamRules::LastCloudUnlockLevel;
}

Sprite ColourPicture(int level) {
    return MergeImageConfig::Load(kIceCreamPictures).OfLevel(level);
}

Sprite GreyPicture(int level) {
    return MergeImageConfig::Load("UI/icecream_merge/MergeGreyConfig1").OfLevel(level);
}

}  // namespace

DEFINE_COMPONENT(IceCreamTarget)

void IceCreamTarget::Start() {
    targetItem->SetActive(false);
    // Only the top level is tested in each set. On failure the list stays empty, and
    // SetUnlockIndex then finishes without scrolling.
    if (!ColourPicture(TargetItemCount) || !GreyPicture(TargetItemCount))
        return Log::Error("Ice cream target image configs must contain 13 sprites.");
    for (int level = 1; level <= TargetItemCount; ++level) {
        const Ref<Object> item = Clone(targetItem, scrollRect->content);
        item->SetName(fmt::format("targetItem_{}", level));
        item->SetActive(true);
        targetItemList.push_back(item);
    }
    RefreshTargetItems();
    // The level may have been set before the strip started, so the position is worked out here
    // too.
    scrollRect->SetHorizontalPosition(WantedScrollPosition());
}

void IceCreamTarget::OnDisable() {
    scrollTween.Kill();
    // A board that is closing catches up with its clouds when it is next opened.
    if (!IsDoomed() && !Scene::IsUnloading()) FinishUnlock();
}

void IceCreamTarget::SetUnlockIndex(int newUnlockIndex, bool animateScroll, UnlockAction onUnlockComplete) {
    // Keeps the index below within the list: 0 becomes 1, and anything above the top level becomes
    // the top level.
    unlockIndex = std::clamp(newUnlockIndex, 1, TargetItemCount);
    scrollTween.Kill();
    pendingScrollComplete = std::move(onUnlockComplete);
    // The action still runs, but with a null key.
    if (targetItemList.empty()) return FinishUnlock();

    Instantiate("game_prefabs/CoinCollect2", targetItemList[unlockIndex - 1]);
    scrollRect->StopMovement();
    const float position = WantedScrollPosition();
    if (!animateScroll || unlockIndex <= kReferenceItem) {
        scrollRect->SetHorizontalPosition(position);
        return FinishUnlock();
    }
    const auto scroll = [this](float to) { scrollRect->SetHorizontalPosition(to); };
    scrollTween = Tween(this).Value(scrollRect->HorizontalPosition(), position, scrollDuration, scroll);
    scrollTween.Eased(Ease::OutCubic).OnComplete([this] { FinishUnlock(); });
}

void IceCreamTarget::FinishUnlock() {
    // The field is emptied before the action runs, so a second call finds nothing to do, and an
    // action that calls SetUnlockIndex can store a new one.
    const UnlockAction action = std::exchange(pendingScrollComplete, {});
    // Copied before the refresh hides the original. Without an action there would be no one to
    // destroy the copy.
    const Ref<Object> key = action ? CreateTemporaryKey() : nullptr;
    RefreshTargetItems();
    if (action) action(key);
}

void IceCreamTarget::RefreshTargetItems() {
    for (int level = 1; level <= targetItemList.Count(); ++level) {
        const Ref<Object> item = targetItemList[level - 1];
        const bool isMade = level <= unlockIndex;
        item->Child(KeyChildIndex)->SetActive(HasKey(level) && !isMade);
        const Ref<Image> icon = item->Find<Image>(TargetIconName);
        icon->SetSprite(isMade ? ColourPicture(level) : GreyPicture(level));
        // Where both sets give the same sprite for a level, the tint alone makes it look grey.
        // White is set again once the level is made.
        icon->color = !isMade && icon->sprite == ColourPicture(level) ? Color{0.5f, 0.5f, 0.5f} : kWhite;
    }
}

Ref<Object> IceCreamTarget::CreateTemporaryKey() const {
    if (!IsActive() || !HasKey(unlockIndex) || targetItemList.empty()) return {};
    const Ref<Object> item = targetItemList[unlockIndex - 1];
    const Ref<Object> key = Clone(item->Child(KeyChildIndex), item);
    key->SetName("temporary_unlock_key");
    key->SetParent(Global().UIRoot);
    key->SetActive(true);
    return key;
}

float IceCreamTarget::WantedScrollPosition() const {
    if (unlockIndex <= kReferenceItem) return 0;
    const Ref<Layout> row = scrollRect->content->GetComponent<Layout>();
    // Positions are read from the layout, so it must be up to date first. It is rebuilt again
    // below, because the padding changes the scroll range.
    row->Rebuild();
    const auto xOf = [this](int index) { return targetItemList[index]->LocalPosition().x; };

    // Room after the last entry, so that it too can reach the resting place.
    const float trailing = scrollRect->Size().x - xOf(kReferenceItem) - targetItemList.back()->Size().x / 2;
    // The padding only grows, so repeated calls settle on one value.
    row->paddingRight = std::max(row->paddingRight, std::ceil(trailing));
    row->Rebuild();

    // Levels count from 1 and the list from 0, so index unlockIndex is the next level to make.
    // With entries 100 apart, level 5 gives 500 - 300 + 20 = 220. At the top level there is no
    // next one, and the last entry is used.
    const float distance = xOf(std::min(unlockIndex, TargetItemCount - 1)) - xOf(kReferenceItem) + kRestOffset;
    const float range = scrollRect->Range().x;
    // When the whole row fits there is no range, and dividing by it would fail.
    return range > 0 ? Clamp01(distance / range) : 0;
}

}  // namespace vireo
