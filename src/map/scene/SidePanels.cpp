#include "core/Core.h"
#include "core/popup/UIPopManager.h"
#include "core/widgets/Progress.h"
#include "engine/io/Resources.h"

namespace vireo {
namespace {

constexpr float kBookBarHeight = 120;
constexpr int kPassLevels = 30;
constexpr int kCrownsPastTheTrack = 10;

/// To get from this level of the pass to the next.
int CrownsNeeded(int passLevel) {
    if (passLevel >= kPassLevels) return kCrownsPastTheTrack;
    const Json table = Json::Parse(Resources::ReadText("Configs/skiseason"), "Configs/skiseason");
    return table[0][passLevel][1].AsInt();
}

/// Counting the crowns that the pass's screen has yet to take in.
int GetPassLevel() {
    const VireoData& pass = SaveManager::GetVireoData();
    int level = pass.passLv;
    for (int crowns = pass.getExp + pass.passExp; level < kPassLevels - 1; ++level) {
        crowns -= CrownsNeeded(level);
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
        Listen(this, Event::AddProgress, &RightPanel::AddProgress);
    }

    void InitCircle() {
        if (Global().curLevel < GameConfig::OpenVireoPass) return;
        VireoData& pass = SaveManager::GetVireoData();
        passExp = pass.passExp;
        curExp = CrownsNeeded(pass.passLv);
        const int month = DateTime::Now().Month();
        const int season = std::exchange(pass.startMonth, month);
        if (season != 0 && season != month) return UIPopManager::AddPopList(PopLayerName::VireoPassFinish);

        m_circleProgress->Parent()->SetActive(true);
        if (season == 0) {
            pass.isStart = true;
            m_circleProgress->SetProgress(0);
            return UIPopManager::AddPopList(PopLayerName::VireoPassStart);
        }
        Global().isOpenVireoPass = true;
        if (!pass.passFreeClaimList) pass.passFreeClaimList.emplace();
        m_circleProgress->SetProgress(ShareOfLevel(passExp));
        ShowUnclaimed(pass.passLv);
    }

    void AddProgress() {
        if (curExp == 0) return;
        VireoData& pass = SaveManager::GetVireoData();
        const int crowns = pass.getExp + passExp;
        StartRoutine(m_circleProgress->CircleRoll(ShareOfLevel(crowns)));
        // Crowns that complete the level are left for the pass's screen to carry over.
        if (pass.getExp > 0 && crowns < curExp) {
            pass.passExp = crowns;
            pass.getExp = 0;
            SaveManager::SaveGameData();
        }
        ShowUnclaimed(GetPassLevel());
    }

    float ShareOfLevel(int crowns) const { return static_cast<float>(crowns) / static_cast<float>(curExp); }

    /// Level 0 has a free reward too.
    void ShowUnclaimed(int passLevel) {
        const auto& claimed = SaveManager::GetVireoData().passFreeClaimList;
        m_circleProgress->SetDotNum(claimed ? passLevel + 1 - claimed->Count() : 1);
    }

    Ref<CircleProgress> m_circleProgress;
    /// As they stood at the map's entry: the crowns within the pass's level, and those that it needs.
    int passExp = 0;
    int curExp = 0;
};
DEFINE_COMPONENT(RightPanel)

}  // namespace vireo
