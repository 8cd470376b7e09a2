#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/controls/ScrollView.h"

namespace vireo {

/// The strip of all thirteen ice creams: those made in colour, the others grey, with a key where one opens clouds.
class IceCreamTarget : public Component {
    COMPONENT(IceCreamTarget, Component, scrollRect, targetItem, scrollDuration)

public:
    /// Takes a copy of the level's key, under `UIRoot`, and must destroy it. There may be none.
    using UnlockAction = std::function<void(const Ref<Object>& key)>;

    /// Shows the highest level made. An animated one keeps its grey look and its key until the strip has scrolled; a
    /// newer call drops the action of one that is still scrolling.
    void SetUnlockIndex(int newUnlockIndex, bool animateScroll = false, UnlockAction onUnlockComplete = {});

private:
    void Start() override;
    void OnDisable() override;
    void RefreshTargetItems();
    void FinishUnlock();
    Ref<Object> CreateTemporaryKey() const;
    float WantedScrollPosition() const;

    Ref<ScrollView> scrollRect;
    /// The model of an entry: the image "greyBg", and the key as child 1.
    Ref<Object> targetItem;
    float scrollDuration = 0.6f;

    /// Empty until the strip has started, and when its pictures are missing.
    List<Ref<Object>> targetItemList;
    int unlockIndex = 1;
    Tween scrollTween;
    UnlockAction pendingScrollComplete;
};

}  // namespace vireo
