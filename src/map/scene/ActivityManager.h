#pragma once

namespace vireo {

/// Questions about the small events that the map and the events' own screens both ask.
class ActivityManager {
public:
    /// Play is left on the bingo card: a line's reward, or cards to turn.
    static bool BingoHasCard();
    /// Starts this half-week's card, unless it has been started.
    static void BingoFinish();
    static void BingoClearCard();

    /// Moves the running race's rivals on, and queues its screen when it is lost.
    static void SkyRaceActivity();
    /// The stored race belongs to an earlier period.
    static bool IsRaceFinish();

    /// The next Rizivodi Div chest has been reached and not claimed.
    static bool CaarnieHasReward();
    static bool GetCarnieFinish();
};

}  // namespace vireo
