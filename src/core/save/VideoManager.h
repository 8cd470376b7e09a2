#pragma once

#include "core/base/Countdown.h"
#include "core/base/Singleton.h"

namespace vireo {

/// A countdown with a counter.
struct VideoStep {
    DateTime dateTime;
    int continueTime = 0;  ///< seconds
    int count = 0;

    /// It runs while this is above 0.
    int64_t SecondsLeft() const { return SecondsLeftOf(dateTime, continueTime); }
    /// Not while the clock stands before its start.
    bool IsRunning() const { return SecondsLeft() > 0 && SecondsLeft() <= continueTime; }

    RECORD(VideoStep, dateTime, continueTime, count)
};

/// A countdown that knows whether its offer has been shown.
struct PackageStep {
    DateTime dateTime;
    int continueTime = 0;
    bool isPop = false;

    RECORD(PackageStep, dateTime, continueTime, isPop)
};

struct VideoData {
    VideoStep freeCoinData{DateTime::Now(), 0, 5};
    VideoStep shopCoinData{DateTime::Now().AddSeconds(-1800), 0, 100};
    /// Empty until the offer is first shown.
    std::optional<VideoStep> noAdsPackData;
    std::optional<VideoStep> starterPackData;

    RECORD(VideoData, freeCoinData, shopCoinData, noAdsPackData, starterPackData)
};

/// The countdowns of the coin videos and of two offers, in "VideoConfig.save".
class VideoManager : public BaseSingelton<VideoManager> {
public:
    static VideoData& GetVideoData();
    /// Has the frame's commit write the save though it has not changed.
    static void SaveData();
    /// At launch: a first run's countdowns start then, and are written, whichever screen reads them first.
    static void StartFirstRun();
};

}  // namespace vireo
