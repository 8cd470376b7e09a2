#pragma once

#include <string>
#include <string_view>

namespace vireo {

/// What game code tells the analytics and attribution services.
class UserEventSdk {
public:
    /// One event with one parameter: `Event("video_addLife", "level", Global().curLevel)`.
    static void Event(std::string_view eventName, const std::string& paramName, int paramValues);
    static void Event(std::string_view eventName, const std::string& paramName, const std::string& paramValues);
    static void SetUserProperty(std::string_view name, std::string_view value);

    static void StartLevel(int level) { Event("level_start", "level", level); }
    static void FailLevel(int level) { Event("level_lose", "level", level); }
    static void FinishLevel(int level) { Event("level_win", "level", level); }

    /// Sets the properties "isNew" and "days".
    static void SetIsNewUser();
    /// Reports the level once on each day after the first.
    static void UserLevelGame(int levelValues);

    static void AdjustIntersAd();
    static void AdjustRewardAd();

    static void OpenAPPinMarket();
    /// The store page needs no preparation.
    static void initOpenAPPinMarket() {}
};

/// The social network's app events, which the game does not send.
class FaceBookEvent {
public:
    static void LogAchieveLevelEvent(int /*level*/) {}
    static void LogCompleteTutorialEvent(std::string_view /*contentId*/) {}
};

}  // namespace vireo
