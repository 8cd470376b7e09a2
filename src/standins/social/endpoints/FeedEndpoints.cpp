#include <algorithm>
#include <limits>

#include "standins/social/endpoints/Endpoint.h"
#include "standins/social/endpoints/Names.h"

namespace vireo::social {
namespace {

constexpr Range kMessageLength{1, 1000};
/// The client orders one gift at a time.
constexpr Range kAmountRange{1, 1};

/// One page of a team's feed, for members only. `count` takes the team and the most that it counts, `list` the team,
/// the page's size and its offset.
Page ListFeed(const Call& call, Id teamId, Sql count, Sql list) {
    call.RequireMemberOf(teamId);
    Database& db = call.world.db;
    const Paging paging = call.ReadPaging();
    return {paging, db.Number(count, {teamId, kDeepestListed}), db.All(list, {teamId, paging.size, paging.Offset()})};
}

/// A post goes to the caller's own team; one addressed to another is refused rather than redirected.
void RequireOwnTeam(const Call& call, const Body& body) {
    const Id addressed = body.Int("teamId", kIdRange);
    call.RequireMemberOf(addressed == kNoTeam ? call.teamId : addressed);
}

std::optional<Record> FindLives(const Call& call, Id livesId) {
    return call.world.db.First("SELECT * FROM LivesInfo WHERE id = ?", {livesId});
}

/// A message that cannot stand is refused inside an OK reply, so that the feed can say why.
Data SaveChat(const Call& call) {
    const Body body = call.ReadBody();
    RequireOwnTeam(call, body);
    const std::string message = ReadText(body, "descn", kMessageLength, "A message", Status::Ok);
    // The member's first lines of the minute count for the team, but its count refuses none of them.
    const int64_t teamMost =
        call.Recent("chat") < kChatLinesHeardAnyway ? std::numeric_limits<int64_t>::max() : kTeamChatLinesPerMinute;
    call.Limit({{"chat", kChatLinesPerMinute}, {"team chat", teamMost, std::to_string(call.teamId)}});
    const Id id = call.world.Say(call.userId, call.teamId, message);
    return Found(call.world.db.First("SELECT * FROM ChatInfo WHERE id = ?", {id}));
}

Data ListChat(const Call& call) {
    return ListFeed(call, call.pathId, "SELECT count(*) FROM (SELECT 1 FROM chat WHERE teamId = ? LIMIT ?)",
                    "SELECT * FROM ChatInfo WHERE teamId = ? ORDER BY id DESC LIMIT ? OFFSET ?");
}

Data SaveLives(const Call& call) {
    RequireOwnTeam(call, call.ReadBody());
    // A clock set back shortens the wait to one cooldown from now.
    const Seconds askedAt = call.world.db.Number("SELECT askedAt FROM players WHERE id = ?", {call.userId});
    if (call.world.now < std::min(askedAt, call.world.now) + kLivesCooldown)
        throw Rejection(Status::TooManyRequests, "wait to request lives again");
    return Found(FindLives(call, call.world.AskForLives(call.userId, call.teamId)));
}

Data ListLives(const Call& call) {
    return ListFeed(call, call.QueryId("teamId"),
                    "SELECT count(*) FROM (SELECT 1 FROM LivesInfo WHERE teamId = ? LIMIT ?)",
                    "SELECT * FROM LivesInfo WHERE teamId = ? ORDER BY id DESC LIMIT ? OFFSET ?");
}

Data GiveHelp(const Call& call) {
    const auto lives = FindLives(call, call.pathId);
    if (!lives || lives->Int("teamId") != call.teamId) throw PoliteRefusal("no such request");
    if (lives->Int("userId") == call.userId) throw PoliteRefusal("your own request");
    if (lives->Int("helpCount") >= kHelpsPerRequest) throw PoliteRefusal("the request is complete");
    if (call.world.HasHelped(call.userId, call.pathId)) throw PoliteRefusal("already helped");
    call.Limit("help", kHelpsPerMinute);
    call.world.Help(call.userId, call.pathId);
    return {};
}

Data ListHelps(const Call& call) {
    Database& db = call.world.db;
    const auto lives = db.First("SELECT userId, teamId FROM lives WHERE id = ?", {call.pathId});
    if (lives && lives->Int("userId") != call.userId) call.RequireMemberOf(lives->Int("teamId"));
    Records helps = db.All("SELECT * FROM HelpInfo WHERE livesId = ? ORDER BY id", {call.pathId});
    for (Record& help : helps) help.fields.emplace_back("isUse", false);  // Only the owner's device knows better.
    return helps;
}

Data DeleteLives(const Call& call) {
    Database& db = call.world.db;
    const Id owner = db.Number("SELECT userId FROM lives WHERE id = ?", {call.pathId});
    if (owner != 0 && owner != call.userId) throw Rejection(Status::Forbidden, "not your request");
    db.Run("DELETE FROM lives WHERE id = ?", {call.pathId});
    return {};
}

Data SaveOrder(const Call& call) {
    call.RequireTeam();
    const Body body = call.ReadBody();
    Database& db = call.world.db;
    db.Run("INSERT INTO orders (teamId, userId, createTime, type, remark, amount) VALUES (?, ?, ?, ?, ?, ?)",
           {call.teamId, call.userId, call.world.Stamp(), ReadKey(body, "orderType", kLabelLength),
            ReadKey(body, "remark", {1, kLabelLength.max}), body.Int("amount", kAmountRange)});
    call.Limit("order", kOrdersPerMinute);
    call.world.Acted(call.userId);
    db.Run(
        "DELETE FROM orders WHERE teamId = ?1 AND id <= "
        "(SELECT id FROM orders WHERE teamId = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
        {call.teamId, kKeptOrders});
    return {};
}

Data ListOrders(const Call& call) {
    return ListFeed(call, call.pathId, "SELECT count(*) FROM (SELECT 1 FROM orders WHERE teamId = ? LIMIT ?)",
                    "SELECT * FROM OrderInfo WHERE teamId = ? ORDER BY id DESC LIMIT ? OFFSET ?");
}

constexpr Endpoint kEndpoints[] = {
    {"POST", "chat/save", SaveChat},
    {"GET", "chat/list/team/{id}", ListChat},
    {"POST", "lives/save", SaveLives},
    {"GET", "lives/list", ListLives},
    {"POST", "lives/{id}/help", GiveHelp, Endpoint::Kind::RefusesPolitely},
    {"GET", "lives/{id}/helps", ListHelps},
    {"POST", "lives/delete/{id}", DeleteLives},
    {"POST", "order/save", SaveOrder},
    {"GET", "order/list/teams/{id}", ListOrders},
};

}  // namespace

std::span<const Endpoint> FeedEndpoints() {
    return kEndpoints;
}

}  // namespace vireo::social
