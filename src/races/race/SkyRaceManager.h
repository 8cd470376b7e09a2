#pragma once

#include "core/base/Singleton.h"
#include "races/race/RaceKind.h"
#include "races/race/SkyRaceData.h"

namespace vireo {

/// Runs both races against four simulated rivals, whose progress is worked out from the clock whenever it is asked for.
class SkyRaceManager : public SingletonMonoBase<SkyRaceManager> {
    COMPONENT(SkyRaceManager, Component)

public:
    /// Loaded at first use; it keeps its address.
    static SkyRaceData& GetSkyRaceData();
    static void SaveData();
    /// Null when no rival has that id. Not to be stored.
    static SkyRaceUserInfo* GetSkyRaceUserInfo(int userId);

    /// Starts a race of the period's type; `callBack` runs when the next screen has opened.
    static void StartSkyRaceActivity(Action callBack);
    /// In the dinghy race, the player's streak starts over.
    static void OwnLoseLevel();
    static void SetSkyRaceOver();
    /// For a new period: drops the race, even a won one.
    static void ResetSkyRace();
    /// Of the next start.
    static int LevelsToFinish();
    /// Monday to Thursday the dinghy race, Friday to Sunday the sky race; and the period's number, as the record keeps
    /// it.
    static RaceType TodaysRace();
    static int TodaysPeriod();
    /// The record's period goes on and the player's level still has races, so another race can follow this one.
    static bool CanRaceAgain();

    // The templates for the popup queue; empty when there is nothing to show.
    static std::string StartPopup();
    static std::string RunningScreen();
    /// Opens the start popup ahead of all that wait.
    static void OfferNextRace();

    // RivalSimulation.cpp. These save nothing.

    /// Brings the rivals of the running race up to date.
    static void UpdateRivals();
    /// The same, and queues the race screen when the race is lost and `mayShow`. True when it did.
    static bool CheckForLoss(bool mayShow);
    /// The sky race: a steady climb.
    static void UpdateUsersDataAI();
    /// The dinghy race: streaks that break at random.
    static void UpdateUsersDataAI2();

    // ServerRivals.cpp: real players as rivals. The game does not use them at present.

    static void UpdateUsersData(const List<int>& idlist, std::function<void(const std::string&)> action,
                                Action failAction);
    static void GetSkyRaceListAction(const std::string& code);
    static void GetSkyRaceFail();
    /// The players in a reply; nothing unless it reports success.
    static std::optional<List<SkyRaceUserInfo>> ReadRivals(const std::string& code);

private:
    void OnApplicationFocus(bool hasFocus) override;

    static void GetSkyRaceListAI();
    static int GetSepTime();
    static void AddRival(SkyRaceUserInfo rival);
    static void BeginRace();
    static void NoteLoss();
    void GiveStartGift(float secondsToScreen);
    void ShowSkyRaceStartLayer();
    void ShowStartLayer();
    void FinishStart(std::string_view nextScreen);
    void AllowTouches();

    /// A simulation has found the race lost, and the race screen has not been queued for it yet.
    bool isFinish = false;
    /// The simulations look for a loss.
    bool isFocus = false;
    Action startRaceActivyAction;
    /// Covers the screen while a start is under way.
    Ref<Object> m_loadPanel;
};

}  // namespace vireo
