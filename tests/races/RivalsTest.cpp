/*
 * Runs the app through text scripts passed to Run, so each helper is a fixed series of launches,
 * taps and waits. Win and Lose share PlayOneMove, whose board lines up three reds with the one
 * scripted swap; they differ in the goal and in the popups on the way back to MainScene.
 */
#include "RivalsTest.h"

#include "core/popup/UIPopManager.h"

namespace vireo {

void RivalsTest::DropOtherPopups() {
    const List<PopLayerName> ours{PopLayerName::SkyRace, PopLayerName::SkyRace2, PopLayerName::BoxingFinish};
    // The loop walks a copy, so that removing a name from the queue cannot upset the iteration.
    for (const PopLayerName name : List<PopLayerName>(UIPopManager::Queued())) {
        if (!ours.Contains(name)) UIPopManager::RemovePopList(name);
    }
}

void RivalsTest::Begin(int level, std::string_view date) {
    Run(fmt::format("clock \"{}\"\nset walletData.curLevel {}\nset walletData.removeAds true", date, level));
    Run("launch\ndismiss");
}

void RivalsTest::Relaunch() {
    Run("quit\nlaunch\ndismiss");
}

void RivalsTest::KillAndRelaunch() {
    Run("kill\nlaunch\ndismiss");
}

void RivalsTest::PlayOneMove(int moves, int goal) {
    const int level = Global().curLevel;
    Run(fmt::format("level {} \"moves {};goals red:{};r r b r;g y g y;b g y b\"", level, moves, goal));
    // Neither a streak's gift nor the pass may put special pieces on the board.
    SaveManager::GetSingleData().winCount = 0;
    Run(fmt::format("tap \"Level {}\"\nwait 0.5\ntap playBtn2\nuntil scene GameScene\nwait 5\nswap 3,2 2,2", level));
}

void RivalsTest::Win(int movesLeft) {
    // The swap spends one move and its three reds meet the goal: Win(2) serves a level of 3 moves
    // and wins it with 2 left.
    PlayOneMove(movesLeft + 1, 3);
    Run("until tappable \"Continue\"\nwait 1\ntap \"Continue\"\nuntil scene MainScene");
}

void RivalsTest::Lose() {
    PlayOneMove(1, 900);
    Run("until FuhuoLayer\ndismiss\nuntil scene MainScene");
}

void RivalsTest::AwaitPopup(std::string_view target) {
    driver.Until(target, [&] {
        // Repeated on each check, since other popups may join the queue while this one is awaited.
        DropOtherPopups();
        return Global().UIRoot && Global().UIRoot->Find(fmt::format("{}(Clone)", target));
    });
    Run(fmt::format("until {}\nwait 0.5", target));
}

void RivalsTest::TakeReward() {
    Run("until \"Tap to claim\"\nwait 1\ntap boxreward1\nuntil no boxreward1\nwait 0.5");
}

}  // namespace vireo
