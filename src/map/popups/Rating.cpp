#include "map/popups/Rating.h"

#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "engine/io/Prefs.h"
#include "platform/services/Services.h"
#include "platform/services/StoreReview.h"

namespace vireo {

bool IsRatingLevel(int level) {
    constexpr int kRarerFrom = 300;
    if (level > GameConfig::MaxLevel) return false;
    return level < kRarerFrom ? level % 40 == 21 : level % 50 == 1;
}

/// Asks how the player likes the game; a good answer leads to the store's review dialog.
class RateLayer : public BaseUI {
    COMPONENT(RateLayer, BaseUI, m_badBtn, m_goodBtn, m_closeBtn)

    void Start() override {
        // One win can queue two prompts, and the first may have been answered.
        if (Prefs::HasKey(kRatedPref)) return Destroy();
        m_closeBtn->OnClick(this, &RateLayer::OnCloseEvent);
        m_badBtn->OnClick(this, &RateLayer::OnRateBadStar);
        m_goodBtn->OnClick(this, &RateLayer::OnRateGoodStar);
    }

    void OnRateBadStar() {
        AudioManger::PlayButtonSound();
        // This popup's own place in the queue does not count.
        const int waiting = UIManager::GetListCount() - (GetComponent<UIInterface>() ? 1 : 0);
        if (waiting == 0) Utils::ShowGuideTip("Thank you for your advice!");
        Destroy();
    }

    void OnRateGoodStar() {
        Prefs::SetInt(kRatedPref, 1);
        AudioManger::PlayButtonSound();
        m_goodBtn->SetInteractable(false);
        m_badBtn->SetInteractable(false);
        showReviewManager();
    }

    void showReviewManager() {
        Service<StoreReview>().RequestReviewFlow(this, [this](ReviewError error, const ReviewInfo& info) {
            error == ReviewError::NoError ? LaunchReview(info) : Destroy();
        });
    }

    void LaunchReview(const ReviewInfo& info) {
        Service<StoreReview>().LaunchReviewFlow(this, info, [this](ReviewError error) {
            Log::Info("the store's review dialog {}", error == ReviewError::NoError ? "was shown" : "failed");
            Destroy();
        });
    }

    Ref<Button> m_badBtn, m_goodBtn, m_closeBtn;
};
DEFINE_COMPONENT(RateLayer)

}  // namespace vireo
