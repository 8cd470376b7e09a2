// A popup whose showing is more than its opening, cut short by a kill or a quit, comes once at a later launch through
// the queue's record of what it owes, and not again once it has been seen.

#include <regex>

#include "core/popup/UIManager.h"
#include "core/popup/UIPopManager.h"
#include "events/pass/SeasonPass.h"
#include "map/MapTest.h"
#include "races/bingo/BingoRules.h"
#include "races/duel/BoxingDuelManager.h"

namespace vireo {
namespace {

struct Showing {
    const char* name;
    PopLayerName popup;
    /// Its template.
    const char* path;
    /// From a fresh game to the map whose entry has asked for the popup.
    const char* reach;
    /// From its opening to what it shows while its showing is not complete.
    const char* unfinished;
    /// From the map, by the feature's own button, to the same point.
    const char* fromButton;
    /// Completes it, as a player does.
    const char* complete;
    bool (*isComplete)();
    /// After `reach`.
    void (*prepare)() = [] {};
};

const Showing kShowings[] = {
    {"PassStartAndItsGuide", PopLayerName::VireoPassStart, "UI/vireopass/VireoStart",
     "set walletData.curLevel 39\nlaunch\ndismiss\nquit\nset walletData.curLevel 40\nlaunch",
     "until tappable okBtn\ntap okBtn\nuntil \"Welcome to Plomet Pass*\"",
     "tap passBtn\nuntil \"Welcome to Plomet Pass*\"", "dismiss", [] { return !SeasonPass::IsGuideAhead(); }},
    {"BingoTutorial", PopLayerName::Bingo, "UI/LuckyBingo/LuckyBingo",
     "set walletData.curLevel 38\nlaunch\ndismiss\nquit\nset walletData.curLevel 39\nlaunch",
     "until \"Flip cards to get a bingo!\"", "tap BingoBtn\nuntil \"Flip cards to get a bingo!\"",
     "tap flipBtn\nwait 3",
     [] { return SaveManager::GetGameProgress().bingoNumList.Count() == 1 && !BingoRules::IsTutorialDue(); }},
    {"DuelResult", PopLayerName::BoxingFinish, "UI/BoxingDuel/BoxingDuelStart",
     R"(clock "2026-03-06 10:00:00"
        set walletData.curLevel 70
        set walletData.removeAds true
        launch
        dismiss
        tap BoxingBtn
        wait 0.5
        tap "Start"
        until "Tap to claim"
        wait 1
        tap boxreward1
        until no boxreward1
        dismiss)",
     "until tappable \"Claim\"", "tap BoxingBtn\nuntil tappable \"Claim\"",
     "tap \"Claim\"\nuntil \"Tap to claim\"\nwait 1\ntap boxreward1\nuntil no boxreward1",
     [] { return !BoxingDuelManager::GetBoxingDuelData().isOpen && BoxingDuelManager::GetBoxingDuelData().level == 1; },
     [] {
         // A won level knocks the rival out, which queues the result.
         BoxingDuelData& duel = BoxingDuelManager::GetBoxingDuelData();
         duel.updateLightTime = 1'000'000;
         BoxingDuelManager::AddHits(duel.MaxHp);
         BoxingDuelManager::LandHits();
     }},
};

struct Case {
    Showing showing;
    /// How the showing is cut short: "kill" or "quit".
    const char* end;
};

void PrintTo(const Case& row, std::ostream* out) {
    *out << row.showing.name << " " << row.end;
}

class CutShowing : public MapTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        driver.print = [this, print = driver.print](std::string_view line) {
            m_printed.push_back(std::string(line));
            print(line);
        };
    }

    static void DropOthers() {
        for (const PopLayerName name : List<PopLayerName>(UIPopManager::Queued())) {
            if (name != GetParam().showing.popup) UIPopManager::RemovePopList(name);
        }
    }

    /// The queue opens the popup, with the other features' popups kept away.
    void Bring() {
        const Showing& showing = GetParam().showing;
        driver.Until(showing.path, [&] {
            if (!Global().UIRoot) return false;
            DropOthers();
            if (UIManager::FindOpen(showing.path)) return true;
            // Once the map has been entered, as the return from a level would.
            if (!Global().firstLogin && UIManager::GetListCount() == 0) {
                Global().popLayerNum = 0;
                Trigger(Event::UiPopEvent, PopUIData::Condistion::keep);
            }
            return false;
        });
    }

    /// Whether the queue's file owes it, read while the app is not running.
    bool IsSavedOwed(PopLayerName popup) {
        m_printed.clear();
        Run("get OwedPopups.names");
        const std::string names = m_printed.empty() ? "" : m_printed.back();
        const std::regex number(R"(\d+)");
        for (auto match = std::sregex_iterator(names.begin(), names.end(), number); match != std::sregex_iterator();
             ++match) {
            if (std::stoi(match->str()) == static_cast<int>(popup)) return true;
        }
        return false;
    }

    List<std::string> m_printed;
};

TEST_P(CutShowing, ComesOnceAtALaterLaunchThroughTheQueueAndNotOnceSeen) {
    const auto& [showing, end] = GetParam();
    Run(showing.reach);
    showing.prepare();
    Bring();
    Run(fmt::format("{}\n{}", showing.unfinished, end));
    // No gate asks for it again: the queue's file brings it.
    EXPECT_TRUE(IsSavedOwed(showing.popup)) << "the queue's file does not owe it";

    Run("launch");
    Bring();
    Run(fmt::format("{}\n{}", showing.unfinished, showing.complete));
    EXPECT_TRUE(showing.isComplete());
    EXPECT_FALSE(UIPopManager::Owed().Contains(showing.popup));

    Run(fmt::format("{}\nlaunch", end));
    m_printed.clear();
    Run("dismiss");
    EXPECT_FALSE(m_printed.Contains(fmt::format("closed {}", showing.path))) << "it came again once seen";
}

TEST_P(CutShowing, ReachedByItsButtonAtTheLaterLaunchItIsSeenThereAndNoLongerOwed) {
    const auto& [showing, end] = GetParam();
    Run(showing.reach);
    showing.prepare();
    Bring();
    Run(fmt::format("{}\n{}\nlaunch", showing.unfinished, end));
    // The player is quicker than the queue.
    UIPopManager::HoldUntilNextLevel();
    Run("wait 1");
    ASSERT_FALSE(UIManager::FindOpen(showing.path));
    Run(fmt::format("{}\n{}", showing.fromButton, showing.complete));
    EXPECT_TRUE(showing.isComplete());
    EXPECT_FALSE(UIPopManager::Owed().Contains(showing.popup)) << "the queue would open it again";
}

TEST_P(CutShowing, OneLeftWaitingBehindAnotherPopupIsStillOwedAtTheNextLaunch) {
    const auto& [showing, end] = GetParam();
    Run(showing.reach);
    showing.prepare();
    UIPopManager::HoldUntilNextLevel();
    Run("open UI/piggy/PiggyBank\nwait 1");
    DropOthers();
    Global().popLayerNum = 0;
    Trigger(Event::UiPopEvent, PopUIData::Condistion::keep);
    Run("wait 1");
    ASSERT_TRUE(UIManager::FindOpen(showing.path)) << "the queue did not take it";
    ASSERT_FALSE(UIManager::FindOpen(showing.path)->IsActive());

    Run(fmt::format("{}\nlaunch", end));
    Bring();
    Run(fmt::format("{}\n{}", showing.unfinished, showing.complete));
    EXPECT_TRUE(showing.isComplete());
}

List<Case> Cases() {
    List<Case> cases;
    for (const Showing& showing : kShowings) {
        for (const char* end : {"kill", "quit"}) cases.push_back({showing, end});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachShowing, CutShowing, testing::ValuesIn(Cases()), [](const auto& info) {
    return fmt::format("{}{}", info.param.showing.name, info.param.end == std::string_view("kill") ? "Killed" : "Quit");
});

}  // namespace
}  // namespace vireo
