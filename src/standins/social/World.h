#pragma once

#include "standins/social/ServerTime.h"
#include "standins/social/storage/Database.h"

namespace vireo::social {

class Dice;

inline constexpr Id kNoTeam = 0;
inline constexpr int64_t kTeamCapacity = 50;
inline constexpr int64_t kHelpsPerRequest = 5;
/// How long a player waits after asking for lives before asking again.
inline constexpr Seconds kLivesCooldown = 4 * kHour;
inline constexpr std::string_view kOpenTeam = "Open";
inline constexpr std::string_view kClosedTeam = "Close";

/// What a leader may change about a team.
struct TeamSettings {
    std::string description;
    std::string type;
    int64_t requiredLevel = 0;
    std::string logo;
    std::string activity = {};
    std::string country = {};
};

/// A login as it is stored: the hashes of the device's id and of the game's secret.
struct LoginHashes {
    std::string login;
    std::string secret;
};

/// The stored world during one transaction, with the deeds that real and simulated players have in common.
/// Whether a deed is allowed is for its caller to decide.
struct World {
    Database& db;
    Dice& dice;
    Seconds now;

    /// The same world at an earlier moment, for a deed that fell due then.
    World At(Seconds moment) const { return {db, dice, moment}; }
    /// The time as a text later than every stamp before it, even when the clock stands still or is set back.
    std::string Stamp();

    Record User(Id userId);
    std::optional<Record> FindUser(Id userId);
    std::optional<Record> FindTeam(Id teamId);

    Id AddTeam(std::string_view name, const TeamSettings& settings);
    void Join(Id userId, Id teamId);
    /// Hands a leaderless team to another member, and deletes an empty one.
    void Leave(Id userId, Id teamId);
    void MakeLeader(Id userId);

    /// Notes that the player has done something that others see, so that it is never taken for one that did nothing.
    void Acted(Id userId);
    /// Forgets the team's lines beyond the newest few hundred.
    Id Say(Id userId, Id teamId, std::string_view text);
    Id AskForLives(Id userId, Id teamId);
    /// Counts the help among the helper's too.
    void Help(Id userId, Id livesId);
    bool HasHelped(Id userId, Id livesId);

    /// Removes some of the players that have done nothing and not logged in for a while, never `spared`, and of the
    /// founded teams that no real player has been in for as long (kIdleTime), with their simulated members.
    void Release(const LoginHashes& spared);

private:
    /// Removes a slice of the team that has been left longest, if it was left by then, and the team once it is bare.
    void ReleaseLeftTeam(Seconds leftBy);
    /// Removes the player unless a row names it.
    void RemoveUnnamed(Id userId);
};

}  // namespace vireo::social
