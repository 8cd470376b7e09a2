#pragma once

#include "core/popup/BaseUI.h"
#include "core/reward/Reward.h"
#include "core/widgets/CountdownLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace vireo {

/// Base of the two screens of the chests: the bar, the previews, the start gift and the claim.
class ChestTrackScreen : public BaseUI {
    COMPONENT(ChestTrackScreen, BaseUI, m_closeBtn, m_startBtn, m_progressBar, m_rewardBoxs, btnSprites, detailText,
              candyObj, m_timer)

protected:
    /// What tells the two events apart.
    struct Theme {
        /// Step 0 pictures the start gift, and the others are the chests.
        const char* table;
        const char* reason;
        /// What won levels earn, as one and as many: "windmill", "windmills".
        const char* item;
        const char* items;
        /// Of the period, for the clock.
        int64_t (*secondsLeft)();
        /// Every chest is open while the period goes on; and the start button's label then.
        const char* doneText;
        const char* doneLabel;
        /// Every chest is open and the period is over.
        const char* endText;
    };

    virtual Theme GetTheme() const = 0;
    /// The start button, once all three chests are claimed.
    virtual void OnEndedTap() { OnCloseEvent(); }
    /// A chest has been paid; the screen is still at scale 0.
    virtual void OnChestPaid() { Destroy(); }
    /// The start button, before the event has been started.
    virtual void Join();

    void Start() override;
    void InitData();
    /// Pays the next chest, if it is reached, and opens it.
    void Claim(bool isDouble);
    static bool IsChestReady();

    Ref<Button> m_closeBtn, m_startBtn;
    Ref<CountdownLabel> m_timer;

private:
    enum class Look { Collecting, Ready, Ended };

    void ShowButton(Look look);
    void ShowEnded();
    void OnStartEvent();
    void OpenStartLayer();
    void OnBoxClick(int step);
    void ClaimCallBack();

    Ref<Image> m_progressBar;
    List<Ref<Button>> m_rewardBoxs;
    /// By `Look`.
    List<Sprite> btnSprites;
    Ref<Text> detailText;
    Ref<Graphic> candyObj;
    BookConfigs carnieConfig;
    bool m_isClaiming = false;
};

}  // namespace vireo
