#pragma once

#include "team/client/Records.h"

namespace vireo {

/// The values of `SkyRaceData::raceType`.
enum RaceType : int {
    kSkyRace,     ///< Friday to Sunday: be among the first three to win 15 levels
    kDinghyRace,  ///< Monday to Thursday: be the first to win a few levels in a row
};

/// A simulated rival. Only its progress, `level - startLevel`, is ever shown.
struct SkyRaceUserInfo : MyTeam::UserInfo {
    int startLevel = 0;
    std::string teamName{};
    std::string teamImage{};
    int sepTime = 0;            ///< seconds that it needs for a level
    int64_t completedTime = 0;  ///< ticks at which its last advance was shown; breaks ties
    bool isFail = false;        ///< its streak broke since it was last shown
    int totalLevel = 0;         ///< `startLevel` and the levels that it has played, won or lost
    int tempLevel = 0;          ///< as last shown on the race screen

    int Progress() const { return level - startLevel; }

    DERIVED_RECORD(SkyRaceUserInfo, MyTeam::UserInfo, startLevel, teamName, teamImage, sepTime, completedTime, isFail,
                   totalLevel, tempLevel)
};

/// The one record of both races, as "SkyRaceConfig.save" stores it.
struct SkyRaceData {
    bool isAppear = false;  ///< the player's level has races
    bool isOpen = false;    ///< a race is running
    bool isStart = false;   ///< a race of this period has ended, so the next start brings no gift
    int startLevel = 0;     ///< in the dinghy race a lost level moves it up
    int currLevel = 0;      ///< the player's level as a panel or the race screen last showed it
    List<SkyRaceUserInfo> userLists;
    int start_day = 0;  ///< the period's week
    std::string joinRaceTime;
    int rewardCount = 0;  ///< dinghy races claimed this week
    int EndCount = 3;     ///< levels to the finish
    int raceType = kSkyRace;
    int tempLevel = 0;    ///< the player's level as the race screen last showed it
    bool isFail = false;  ///< the player's streak broke since then

    bool IsDinghy() const { return raceType != kSkyRace; }
    /// The race screen has shown the player's finish.
    bool IsFinishShown() const { return tempLevel - startLevel >= EndCount; }

    RECORD(SkyRaceData, isAppear, isOpen, isStart, startLevel, currLevel, userLists, start_day, joinRaceTime,
           rewardCount, EndCount, raceType, tempLevel, isFail)
};

}  // namespace vireo
