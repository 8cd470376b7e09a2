#include "core/Core.h"
#include "core/reward/RewardCtrl.h"
#include "events/album/PasterReward.h"
#include "map/scene/MapPages.h"

namespace vireo {

/// Announces the month's album with the free pack that its start drew, and then leads to it.
class PasterStart : public BaseUI {
    COMPONENT(PasterStart, BaseUI, closeBtn, startBtn)

    void Start() override {
        closeBtn->OnClick(this, &PasterStart::OnStartEvent);
        startBtn->OnClick(this, &PasterStart::OnStartEvent);
    }

    void OnStartEvent() {
        AudioManger::PlayButtonSound();
        SetActive(false);
        std::optional<DrawnPack> pack = PasterManager::TakeMonthPack();
        // Shown already, or cut off before its own write: its cards are in the album.
        if (!pack) {
            PasterManager::MonthPackShown();
            return CallBack();
        }
        PasterReward::ShowCardPacks({std::move(*pack)}, [back = Bind(&PasterStart::CallBack)](bool) {
            PasterManager::MonthPackShown();
            back();
        });
    }

    void CallBack() {
        Destroy();
        TurnToTab(AreaTab::Album);
        Trigger(Event::ShowGuideTip);
    }

    Ref<Button> closeBtn;
    Ref<Button> startBtn;
};
DEFINE_COMPONENT(PasterStart)

}  // namespace vireo
