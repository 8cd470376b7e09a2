#include "core/Core.h"
#include "core/reward/RewardCtrl.h"
#include "map/scene/MapPages.h"

namespace vireo {

/// Announces the month's album with a free pack, and then leads to it.
class PasterStart : public BaseUI {
    COMPONENT(PasterStart, BaseUI, closeBtn, startBtn)

    static constexpr int kFreePackLevel = 3;

    void Start() override {
        closeBtn->OnClick(this, &PasterStart::OnStartEvent);
        startBtn->OnClick(this, &PasterStart::OnStartEvent);
    }

    void OnStartEvent() {
        AudioManger::PlayButtonSound();
        SetActive(false);
        OpenCardPacks({kFreePackLevel}, [back = Bind(&PasterStart::CallBack)](bool) { back(); });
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
