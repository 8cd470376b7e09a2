/*
 * Shows the milk count on the map button's dot and opens the merge scene on a tap. The count is
 * drawn at the start and again on two events, so code that changes the milk has to raise one of
 * them.
 */
#include "core/Core.h"
#include "core/reward/Unshown.h"
#include "minigames/shared/MergeBtnTime.h"
#include "offers/PackManager.h"

namespace vireo {

/// The ice-cream board's button on the map, with the milk in hand.
class IceCreamBtn : public MergeBtnTime {
    COMPONENT(IceCreamBtn, MergeBtnTime)

    void Start() override {
        MapButton::Start();
        ShowBoxNum();
        Listen(this, Event::ChangeIcecreamMilkNum, &IceCreamBtn::ShowBoxNum);
        Listen(this, Event::ShownCountChanged, &IceCreamBtn::ShowBoxNum);
    }

    void OnTap() override { Instantiate("UI/icecream_merge/MergeIceCreamScene", Global().UIRoot); }
    void ShowBoxNum() { ShowDotCount(Unshown::Shown(HeldKind::Milk, PackManager::GetPackData().icecream_milk_count)); }
};
DEFINE_COMPONENT(IceCreamBtn)

}  // namespace vireo
