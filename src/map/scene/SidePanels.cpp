#include "core/Core.h"
#include "core/popup/UIPopManager.h"
#include "core/widgets/Progress.h"
#include "events/pass/SeasonPass.h"

namespace vireo {
namespace {

constexpr float kBookBarHeight = 120;

POPUP_CHECKS(VireoPassStart, .stillApplies = SeasonPass::IsGuideAhead);
POPUP_CHECKS(VireoPassFinish, .stillApplies = SeasonPass::IsEndToShow);

/// Counting the crowns that the pass's screen has yet to take in.
int GetPassLevel(const SeasonTable& table) {
    const VireoData& pass = SaveManager::GetVireoData();
    int level = pass.passLv;
    for (int crowns = pass.getExp + pass.passExp; level < SeasonPass::kMaxLevel - 1; ++level) {
        crowns -= table.NeedAt(level);
        if (crowns < 0) break;
    }
    return level;
}

}  // namespace

/// The column of event buttons. It takes the book bar's place while that is locked.
class LeftPanel : public Component {
    COMPONENT(LeftPanel, Component)

protected:
    void Start() override {
        if (Global().curLevel < GameConfig::OpenBooksLevel) SetLocalPosition(LocalPosition() + Vec2(0, kBookBarHeight));
    }
};
DEFINE_COMPONENT(LeftPanel)

/// The column of offer buttons, headed by the season pass's ring. It notices when a season begins and ends.
class RightPanel : public LeftPanel {
    COMPONENT(RightPanel, LeftPanel, m_circleProgress)

    void Start() override {
        LeftPanel::Start();
        InitCircle();
        Listen(this, Event::AddProgress, &RightPanel::AddProgress);
    }

    void InitCircle() {
        if (Global().curLevel < GameConfig::OpenVireoPass) return;
        SeasonPass::PayPremiumLives();
        VireoData& pass = SaveManager::GetVireoData();
        const int month = DateTime::Now().Month();
        if (pass.startMonth == 0) {
            pass.isStart = true;
            pass.startMonth = month;
            // It leads to the pass's screen, whose guide gives the first reward: the queue owes it until then.
            UIPopManager::AddPopList(PopLayerName::VireoPassStart);
        } else if (pass.startMonth == month) {
            Global().isOpenVireoPass = true;
            SeasonPass::EndGuideCutShort();
            ShowUnclaimed(pass.passLv);
        } else {
            // The old season is paid out, and this month's begun, by the entry that finds the month changed: the
            // finish popup only shows what was paid, whether it gets its turn in this launch or not, and shows even
            // when nothing was.
            SeasonPass::EndSeason();
            return UIPopManager::AddPopList(PopLayerName::VireoPassFinish);
        }
        m_circleProgress->Parent()->SetActive(true);
        // The crowns of a won level whose fly-in a kill or a quit cut short are taken in as the fly-in would have.
        if (!Global().playNext && pass.getExp > 0 && TakeInCrowns() >= 1) {
            UIPopManager::AddPopList(PopLayerName::VireoPassUI);
        }
        m_circleProgress->SetProgress(ShareOfLevel(pass.passExp));
    }

    void AddProgress() {
        if (!m_circleProgress->IsActive()) return;
        const float share = TakeInCrowns();
        StartRoutine(m_circleProgress->CircleRoll(share));
        ShowUnclaimed(GetPassLevel(m_table));
    }

    /// The share of the level with the pending crowns. Crowns that complete the level are left for the pass's screen
    /// to carry over.
    float TakeInCrowns() const {
        VireoData& pass = SaveManager::GetVireoData();
        const float share = ShareOfLevel(pass.getExp + pass.passExp);
        if (pass.getExp > 0 && share < 1) {
            pass.passExp += std::exchange(pass.getExp, 0);
        }
        return share;
    }

    float ShareOfLevel(int crowns) const {
        return static_cast<float>(crowns) / static_cast<float>(m_table.NeedAt(SaveManager::GetVireoData().passLv));
    }

    /// Level 0 has a free reward too.
    void ShowUnclaimed(int passLevel) {
        m_circleProgress->SetDotNum(passLevel + 1 - SeasonPass::ClaimList(Track::Free).Count());
    }

    Ref<CircleProgress> m_circleProgress;
    SeasonTable m_table;
};
DEFINE_COMPONENT(RightPanel)

}  // namespace vireo
