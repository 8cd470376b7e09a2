#pragma once

#include "core/base/Singleton.h"
#include "core/reward/Reward.h"
#include "engine/time/DateTime.h"

namespace vireo {

/// The duel's record, as "BoxingDuelConfig.save" stores it. A "light" is a hit, and the "user" is the rival.
struct BoxingDuelData {
    /// The values of `gameStutas`.
    enum Status : int { kLost = -1, kUndecided, kWon };
    static constexpr int kFirstHp = 200;
    static constexpr const char* kNoRival = "player";

    int boxing_start_day = 0;  ///< the weekend's week
    int ownLightGet = 0;       ///< hits that the player has landed
    int curLightGet = 0;       ///< landed by the last won level, and not yet shown on the duel screen
    int userLightNum = 0;      ///< hits that the rival has landed
    int userLightGet = 0;      ///< the rival's last strike
    std::string userName = kNoRival;
    std::string userLogo;
    bool isAppear = false;
    bool isOpen = false;    ///< a duel has been started and not yet reset
    bool isStart = false;   ///< the weekend's first duel is still to come
    bool isFinish = false;  ///< the open duel has ended
    DateTime beginTime;
    int updateLightTime = 0;  ///< seconds from `beginTime` to the rival's next strike
    int gameStutas = kUndecided;
    int MaxHp = kFirstHp;
    int level = 0;  ///< the stage table's row

    /// The hit points left, or those before the last `unseen` hits.
    int OwnHp(int unseen = 0) const { return HpAfter(userLightNum - unseen); }
    int RivalHp(int unseen = 0) const { return HpAfter(ownLightGet - unseen); }
    int HpAfter(int hits) const { return std::max(0, MaxHp - std::max(0, hits)); }

    RECORD(BoxingDuelData, boxing_start_day, ownLightGet, curLightGet, userLightNum, userLightGet, userName, userLogo,
           isAppear, isOpen, isStart, isFinish, beginTime, updateLightTime, gameStutas, MaxHp, level)
};

/// The weekend's boxing duel: the player strikes by winning levels, a simulated rival by the clock.
class BoxingDuelManager : public SingletonMonoBase<BoxingDuelManager> {
    COMPONENT(BoxingDuelManager, Component)

public:
    static constexpr int kDuelSeconds = 1800;
    static constexpr const char* kScreen = "UI/BoxingDuel/BoxingDuelStart";

    /// A duel screen that opened on an open duel is showing.
    bool isPvPLayer = false;

    /// Loaded at first use; it keeps its address.
    static BoxingDuelData& GetBoxingDuelData();
    static void SaveData();
    /// Open and not finished.
    static bool IsRunning();
    /// Of the open duel.
    static int64_t SecondsLeft();
    /// Its `needs` are both fighters' hit points, and its `list` the prize.
    static BookStep Stage(int level);

    static void BeginWeekend(int week);
    /// Against a rival that it draws. Grants the gift of the weekend's first duel and gives it, to be shown.
    static List<RewardStep> StartDuel();
    /// Lets the rival strike, in every scene, for the rest of the launch.
    static void StartTimer();
    /// The open duel has ended, by a knock-out or its time: its result is owed until `ResetDuel`.
    static void EndDuel();
    /// Settles a finished duel by the hits; a tie goes to the rival.
    static void Decide();
    /// Grants the prize of a won duel and gives it; the next stage is then ready. Nothing unless a duel is won.
    static List<RewardStep> Claim();
    static void ResetDuel();

    // The player's hits.

    /// A level begins; it has earned none yet.
    static void BeginLevel();
    /// Earned in a level; they count only while a duel runs. They stay out of the record until the level is won.
    static void AddHits(int hits);
    /// Earned in the level being played and not yet landed.
    static int LevelHits() { return Instance().m_levelHits; }
    /// Their worth is kept elsewhere.
    static void ForgetLevelHits() { Instance().m_levelHits = 0; }
    /// The level is lost.
    static void DropHits();
    /// The level's hits land on the rival, when it is won. Gives their number.
    static int LandHits();
    /// These hits land on the rival, and are left in `curLightGet` for the duel screen. Gives the number landed.
    static int LandHits(int hits);

private:
    void OnTimer();
    static void ShowPanel();

    bool isTiming = false;
    int m_levelHits = 0;
};

}  // namespace vireo
