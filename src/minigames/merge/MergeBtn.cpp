#include "core/Core.h"
#include "core/reward/Unshown.h"
#include "minigames/merge/MergeManager.h"
#include "minigames/shared/MergeBtnTime.h"

namespace vireo {

/// The merge board's button on the map, with the boxes in hand.
class MergeBtn : public MergeBtnTime {
    COMPONENT(MergeBtn, MergeBtnTime)

    void Start() override {
        MapButton::Start();
        ShowBoxNum();
        Listen(this, Event::ChangeMergeBoxNum, &MergeBtn::ShowBoxNum);
        Listen(this, Event::ShownCountChanged, &MergeBtn::ShowBoxNum);
    }

    void OnTap() override { Instantiate("UI/merge/MergeScene", Global().UIRoot); }
    void ShowBoxNum() {
        ShowDotCount(Unshown::Shown(HeldKind::MergeBoxes, MergeManager::GetMergeConfigData().mergeBoxNum));
    }
};
DEFINE_COMPONENT(MergeBtn)

/// On an image: the second background, when the save asks for it.
class MergeTypeImage : public Component {
    COMPONENT(MergeTypeImage, Component, bgSprite)

    void Start() override {
        if (MergeManager::GetMergeConfigData().merge_type == 1) GetComponent<Image>()->SetSprite(bgSprite);
    }

    Sprite bgSprite;
};
DEFINE_COMPONENT(MergeTypeImage)

}  // namespace vireo
