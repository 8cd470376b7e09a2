#pragma once

#include "core/Core.h"
#include "map/scene/MapPages.h"
#include "support/EngineTest.h"

namespace vireo {

/// Plays the whole game on levels that one move decides.
class MapTest : public GameTest {
protected:
    static WalletData& Wallet() { return SaveManager::GetWalletData(); }
    static SingleData& Single() { return SaveManager::GetSingleData(); }
    static GameProgress& Progress() { return SaveManager::GetGameProgress(); }

    /// `MakeMove` wins it while the player has no win streak. After a win, from `GameConfig::OpenWinLevel`, the streak
    /// drops its boosters onto the board as the level starts, which may break that match: a test that wins twice there
    /// sets `singleData.winCount 0` before the second level.
    void ServeEasyLevel(int level) {
        Run(fmt::format(R"(level {} "moves 1;goals red:3;r r b y;g b r g;y g y b;b y p p")", level));
    }

    /// To the map, with nothing open.
    void Launch(int level) {
        Run(fmt::format("set walletData.curLevel {}\nlaunch\ndismiss", level));
        // The album's welcome leaves the map on its page.
        TurnToPage(MapPage::Main);
        Pass(0.5);
    }

    void TapPlay() { Run("tap startBtn\nwait 0.5\ntap \"Play\"\nuntil scene GameScene"); }
    void MakeMove() { Run("wait 1\nsettle\nswap 2,3 2,2"); }
    void WinAndReturn() {
        Wallet().removeAds = true;
        const int streak = Single().winCount;
        MakeMove();
        try {
            Run("until tappable \"Continue\"");
        } catch (const std::exception& error) {
            if (streak < 1) throw;
            throw Error(
                "{}: with a streak of {} won levels, whose boosters drop onto the board as the level starts, "
                "its one move may not win it; set singleData.winCount 0 before the level",
                error.what(), streak);
        }
        Run("wait 0.7\ntap \"Continue\"\nuntil scene MainScene");
    }
};

}  // namespace vireo
