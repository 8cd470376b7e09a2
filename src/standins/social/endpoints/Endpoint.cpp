/*
 * Gives endpoint handlers their shared tools for one request: query parsing, rate limits and team
 * checks. Input or callers that fail a check end the request by a thrown Rejection, so a handler
 * just carries on after a call returns. The team checks build on one another.
 */
#include "standins/social/endpoints/Endpoint.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace vireo::social {
namespace {

constexpr int64_t kDefaultPageSize = 30;
/// The longest page that the game asks for, the players' board.
constexpr Range kPageSizeRange{1, 100};

}  // namespace

std::string Call::Query(const std::string& key) const {
    const auto found = request.query.find(key);
    return found == request.query.end() ? std::string() : found->second;
}

Id Call::QueryId(const std::string& key) const {
    return ParseNumber(Query(key), kIdRange, key);
}

Paging Call::ReadPaging() const {
    const auto read = [this](const std::string& key, Range range, int64_t absent) {
        return request.query.contains(key) ? ParseNumber(Query(key), range, key) : absent;
    };
    // The client calls the first page 0 in the team list and 1 everywhere else.
    const Paging paging{std::max<int64_t>(read("pageNo", kIdRange, 1), 1),
                        read("limit", kPageSizeRange, kDefaultPageSize)};
    // At size 30, offset 960 ends at 990 and passes; offset 990 would end at 1020 and is refused.
    if (paging.Offset() + paging.size > kDeepestListed) throw Rejection(Status::BadRequest, "invalid pageNo");
    return paging;
}

std::string Call::DeedOf(std::string_view kind, std::string_view who) const {
    // Player and team ids are both bare numbers, so the kind keeps "chat 7" apart from "team chat
    // 7".
    return fmt::format("{} {}", kind, who.empty() ? std::to_string(userId) : who);
}

void Call::Limit(std::initializer_list<LimitedDeed> deeds) const {
    if (!limits) return;
    std::vector<Deed> named;
    for (const LimitedDeed& deed : deeds) named.push_back({DeedOf(deed.kind, deed.who), deed.perMinute});
    // One call for all, since separate calls would count earlier deeds before a later one is
    // refused.
    limits->Count(named, world.now);
}

int64_t Call::Recent(std::string_view deed, std::string_view who) const {
    return limits ? limits->Recent(DeedOf(deed, who), world.now) : 0;
}

void Call::RequireTeam() const {
    if (teamId == kNoTeam) throw Rejection(Status::Forbidden, "not in a team");
}

void Call::RequireMemberOf(Id team) const {
    // Without this, team 0 would match a teamless caller.
    RequireTeam();
    if (team != teamId) throw Rejection(Status::Forbidden, "not a member of this team");
}

void Call::RequireLeaderOf(Id team) const {
    RequireMemberOf(team);
    if (!isLeader) throw Rejection(Status::Forbidden, "not the leader");
}

}  // namespace vireo::social
