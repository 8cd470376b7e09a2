#pragma once

#include "core/Core.h"
#include "support/EngineTest.h"

namespace vireo {

/// Plays the races and the duel by taps, with levels that one move decides.
class RivalsTest : public GameTest {
protected:
    static constexpr const char* kWednesday = "2026-03-04 10:00:00";
    static constexpr const char* kFriday = "2026-03-06 10:00:00";

    /// Ends on the map with no popup open, as do the next two.
    void Begin(int level, std::string_view date);
    void Relaunch();
    void KillAndRelaunch();

    /// From the map, and back to its start. A win leaves `movesLeft`.
    void Win(int movesLeft = 0);
    void Lose();
    /// Waits for a popup to come by itself, keeping those of other features away.
    void AwaitPopup(std::string_view target);
    static void DropOtherPopups();
    /// Takes what the reward popup shows.
    void TakeReward();

    static int Coins() { return SaveManager::GetWalletData().coin; }

private:
    void PlayOneMove(int moves, int goal);
};

}  // namespace vireo
