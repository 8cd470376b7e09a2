#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "standins/social/ServerTime.h"

namespace vireo::social {

/// What one player may do in a minute. Well above what the game, its players and the simulated ones ever do; they stop
/// a program that floods.
inline constexpr int64_t kChatLinesPerMinute = 60;
inline constexpr int64_t kOrdersPerMinute = 10;
inline constexpr int64_t kLoginsPerMinute = 20;
/// What a team's members may say in a minute, all together.
inline constexpr int64_t kTeamChatLinesPerMinute = 120;

/// What all players together may make in a minute, and what one database holds at most: players that log in, and
/// teams, the seeded ones among them. They keep a program that makes accounts from filling the file.
inline constexpr int64_t kNewPlayersPerMinute = 30;
inline constexpr int64_t kNewTeamsPerMinute = 10;
inline constexpr int64_t kMostPlayers = 10'000;
inline constexpr int64_t kMostTeams = 5'000;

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

private:
    /// Forgets whoever has done nothing for a minute, once the list has grown.
    void Sweep(Seconds now);

    std::unordered_map<std::string, std::vector<Seconds>> m_deeds;
    size_t m_sweepAt = 1024;
};

}  // namespace vireo::social
