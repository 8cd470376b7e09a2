#pragma once

#include "core/reward/Reward.h"

namespace vireo {

enum class Track { Free, Gold };

/// What one level gives on one track.
struct PassEntry {
    /// Above 0, the chest that the cell shows; otherwise it shows the first reward.
    int kind = 0;
    List<RewardStep> rewards{};
};

/// The table "Configs/skiseason": rows of `[level, crowns, premium, free]`, an entry being `[kind, [[type, num], …]]`.
class SeasonTable {
public:
    /// Reads the table anew.
    SeasonTable();

    int Levels() const { return m_rows.Count(); }
    /// The crowns from this level to the next or, at the top, to the piggy's next coins.
    int NeedAt(int passLv) const;
    /// Level 0 is not in the file: one TNT on the free track, and nothing on the other.
    PassEntry Entry(Track track, int level) const;
    /// The card pack that the cell gives while the album is open; 0 for none.
    static int CardPackAt(Track track, int level);

private:
    struct Row {
        int crowns;
        PassEntry gold, free;
    };
    List<Row> m_rows;
};

/// The rules of the monthly pass, on the main save's `VireoData`.
namespace SeasonPass {

inline constexpr int kMaxLevel = 30;
inline constexpr int kCrownsPerPiggyStep = 10;
inline constexpr int kCoinsPerPiggyStep = 100;
/// Only what the bar shows as full; the coins have no limit.
inline constexpr int kPiggyFull = 5000;

/// Made when the record has none: for a claim, since a record that has claimed nothing may have no list.
List<int>& ClaimList(Track track);
bool IsClaimed(Track track, int level);
/// Records the claim and grants the rewards in one save. False, granting nothing, when it has been claimed before.
bool Claim(Track track, int level, const List<RewardStep>& rewards);

/// Adds to an entry of the same type and sign, or appends.
void MergeReward(List<RewardStep>& list, const RewardStep& step);
/// The merged rewards of the reached levels that have not been claimed, without card packs.
List<RewardStep> Unclaimed(const List<Track>& tracks);
/// Claims and grants those in one save, and gives them.
List<RewardStep> ClaimAll(const List<Track>& tracks);

/// The pass's screen has yet to run its guide, which leads the player to claim the first free reward.
bool IsGuideAhead();
/// Once a device, as the guide's first reward is claimed.
void MarkGuideRun();
/// Marks it for a first reward claimed, whose guide a kill cut off before its end was written. At a map entry.
void EndGuideCutShort();

/// What the end of a season paid.
struct SeasonEnd {
    /// Left unclaimed on the tracks that the player owned.
    List<RewardStep> rewards;
    /// The premium pass's piggy.
    int pigCoins = 0;

    RECORD(SeasonEnd, rewards, pigCoins)
};

/// Ends the season of another month in the frame's saves: grants what it left unclaimed and the premium piggy's
/// coins, clears the record and moves it to this month. What it paid is kept on disk for the finish popup to show, in
/// this launch or a later one.
void EndSeason();
/// An end of a season is still to be shown by the finish popup, whether it paid anything or nothing.
bool IsEndToShow();
/// The season's end has been made by a map entry and paid nothing: the finish popup has nothing to collect.
bool IsEndEmpty();
/// What the ends of seasons paid and the finish popup has not shown, once; nothing when no season has ended.
SeasonEnd TakeEndToShow();

/// The premium pass fills the lives when its showcase has flown them in. They stay owed across a stop of the app.
void OwePremiumLives();
void PayPremiumLives();
/// Leaves a gift for the player's team, if there is one.
void ShareWithTeam();

}  // namespace SeasonPass
}  // namespace vireo
