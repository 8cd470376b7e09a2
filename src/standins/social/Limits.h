#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "standins/social/ServerTime.h"

namespace vireo::social {

/// What one player may do in a minute. Well above what the game, its players and the simulated ones ever do; they stop
/// a program that floods.
inline constexpr int64_t kOrdersPerMinute = 10;
inline constexpr int64_t kLoginsPerMinute = 20;
inline constexpr int64_t kHelpsPerMinute = 30;
/// Teams that one player founds. Every founder is in the team that it founds, so one that founds again has left.
inline constexpr int64_t kTeamsFoundedPerMinute = 2;
/// What a team's members may say in a minute, all together, and what one member may say of it: a third, so that two
/// cannot fill the team's minute.
inline constexpr int64_t kTeamChatLinesPerMinute = 120;
inline constexpr int64_t kChatLinesPerMinute = kTeamChatLinesPerMinute / 3;
/// The first lines of a member's minute pass however much the others have said, so that nobody can mute a team.
inline constexpr int64_t kChatLinesHeardAnyway = 10;

/// What all players together may make in a minute, and what one database holds at most: players that log in, and
/// teams, the seeded ones among them. They keep a program that makes accounts from filling the file. The game's own
/// player on the server that it embeds is made as the server opens and never counts against the minute.
inline constexpr int64_t kNewPlayersPerMinute = 30;
inline constexpr int64_t kMostPlayers = 10'000;
inline constexpr int64_t kMostTeams = 5'000;

/// A player that has done nothing (no team, no level, no line, no help, no request and no gift) is removed once it has
/// not logged in for this long, and a team that no real player is in, unless it is one of the seeded, once it has been
/// so for this long: so that a program's leftovers give their room back.
inline constexpr Seconds kIdleTime = 24 * kHour;
/// The most that one request removes: players, and rows of a team's chat, gifts and requests, after which the team
/// goes with its simulated members.
inline constexpr int64_t kPlayersReleasedAtOnce = 50;
inline constexpr int64_t kRowsReleasedAtOnce = 20;

/// The ids that one request for players by id may name, repeats aside: the longest page that the game shows.
inline constexpr int64_t kMostIdsAsked = 100;

/// What a team keeps: its newest chat lines and gift orders.
inline constexpr int64_t kKeptChatLines = 300;
inline constexpr int64_t kKeptOrders = 100;

/// A deed of one doer, such as "chat 12", and how many of them may come in a minute.
struct Deed {
    std::string who;
    int64_t perMinute;
};

/// Counts each player's deeds of a kind over the last minute of the server's time. Kept in memory: a restart forgets
/// them, which costs nothing worse than a fresh minute.
class RateLimits {
public:
    /// Counts the deeds of one request, such as a chat line of its sender and of the sender's team; throws 429, and
    /// counts none of them, when `perMinute` of any came in the last minute.
    void Count(std::span<const Deed> deeds, Seconds now);
    /// How many deeds of `who` came in the last minute.
    int64_t Recent(const std::string& who, Seconds now) const;

private:
    /// Forgets whoever has done nothing for a minute, once the list has grown.
    void Sweep(Seconds now);

    std::unordered_map<std::string, std::vector<Seconds>> m_deeds;
    size_t m_sweepAt = 1024;
};

}  // namespace vireo::social
