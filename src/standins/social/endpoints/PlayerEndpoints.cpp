#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "standins/social/Dice.h"
#include "standins/social/Secrets.h"
#include "standins/social/endpoints/Endpoint.h"
#include "standins/social/endpoints/Names.h"

namespace vireo::social {
namespace {

constexpr Range kLoginLength{1, 256};
/// The game's own secret, without which a login is refused: the id alone is what the game's log shows.
constexpr Range kSecretLength{1, 256};
/// A new player is called "user" and a number from this range until it names itself, as the game would call it.
constexpr Range kMadeUpNumber{100000, 9999999};
constexpr Range kFlagRange{0, 1};
constexpr Range kHelpsRange{1, kHelpsPerRequest};
/// The game's levels. Past the last one a player's level is no longer reported.
constexpr Range kPlayedLevelRange{1, 5000};
/// Enough for a request still on its way while the client logs in anew.
constexpr int64_t kKeptTokens = 5;
/// Tokens do not expire, but the reply has to name a lifetime.
constexpr int64_t kTokenLifetime = INT32_MAX;

Data GetDate(const Call& call) {
    return FormatTime(call.world.now);
}

LoginHashes ReadLogin(const Body& body) {
    std::string login = HashSecret(body.Text("googleId", kLoginLength));
    const std::string secret = body.Text("secret", {0, kSecretLength.max});
    if (secret.empty()) throw Rejection(Status::Unauthorized, "a login needs the game's secret");
    return {std::move(login), HashSecret(secret)};
}

Id FindPlayer(Database& db, const LoginHashes& login) {
    return db.Number("SELECT id FROM players WHERE loginHash = ? AND secretHash = ?", {login.login, login.secret});
}

Id AddPlayer(World& world, const LoginHashes& login) {
    const std::string name = fmt::format("user{}", world.dice.Roll(kMadeUpNumber.min, kMadeUpNumber.max + 1));
    return world.db.Insert("INSERT INTO players (loginHash, secretHash, name) VALUES (?, ?, ?)",
                           {login.login, login.secret, name});
}

/// Finds the player of a login, or adds one. A login is the device's id, which the game's log shows, with the secret
/// that the game keeps to itself, and it is the pair that names a player: whoever logs in first with an id and
/// another secret makes a player of their own, and the game's login still finds the game's. A player from before
/// secrets is never bound by a request, since anybody could send it; its device binds it (AdoptDeviceLogin).
Id FindLogin(const Call& call, const Body& body) {
    const LoginHashes login = ReadLogin(body);
    if (const Id known = FindPlayer(call.world.db, login)) return known;
    // The embedding game's own player is made as the server opens; should it be missing, nobody else's flood of new
    // players stops the game from making it again.
    if (call.ownLogin && login.login == call.ownLogin->login && login.secret == call.ownLogin->secret)
        return AddPlayer(call.world, login);
    // Counted first, so that a flood past the minute's players costs no removing.
    call.LimitOverall("new player", kNewPlayersPerMinute);
    call.world.Release(call.ownLogin ? *call.ownLogin : LoginHashes{});
    const int64_t players = call.world.db.Number(
        "SELECT count(*) FROM (SELECT 1 FROM players WHERE loginHash IS NOT NULL LIMIT ?)", {kMostPlayers});
    if (players >= kMostPlayers) throw Rejection(Status::TooManyRequests, "the server takes no more players");
    return AddPlayer(call.world, login);
}

Data LogIn(const Call& call) {
    Database& db = call.world.db;
    const Id userId = FindLogin(call, call.ReadBody());
    // Counted by the player that the secret found, so that whoever has read the id in a log cannot use up the
    // player's own.
    call.Limit("login", kLoginsPerMinute, std::to_string(userId));
    db.Run("UPDATE players SET seenAt = ? WHERE id = ?", {call.world.now, userId});
    // The last few tokens stay valid: the client logs in anew while its earlier requests are still on their way.
    const std::string token = NewToken();
    db.Run(
        "INSERT INTO tokens (hash, userId, serial) "
        "VALUES (?1, ?2, (SELECT coalesce(max(serial), 0) + 1 FROM tokens WHERE userId = ?2))",
        {HashSecret(token), userId});
    db.Run(
        "DELETE FROM tokens WHERE userId = ?1 AND hash NOT IN "
        "(SELECT hash FROM tokens WHERE userId = ?1 ORDER BY serial DESC LIMIT ?2)",
        {userId, kKeptTokens});
    return Record{{{"expire", kTokenLifetime}, {"token", token}}};
}

Data GetSelf(const Call& call) {
    return call.world.User(call.userId);
}

Data GetUser(const Call& call) {
    const auto user = call.world.FindUser(call.pathId);
    return user ? Data(*user) : Data();
}

/// The players named, in the order first named, each once; at most as many as the longest page that the game shows.
Data GetUsersByIds(const Call& call) {
    const std::string list = call.Query("userIds");
    std::vector<Id> ids;
    for (size_t start = 0; start < list.size();) {
        const size_t end = std::min(list.find(',', start), list.size());
        const Id id = ParseNumber(std::string_view(list).substr(start, end - start), kIdRange, "userIds");
        if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
        if (std::ssize(ids) > kMostIdsAsked)
            throw Rejection(Status::BadRequest, fmt::format("invalid userIds: at most {} players", kMostIdsAsked));
        start = end + 1;
    }
    Records users;
    for (const Id id : ids)
        if (const auto user = call.world.FindUser(id)) users.push_back(*user);
    return users;
}

Data ListBestPlayers(const Call& call) {
    Database& db = call.world.db;
    const Paging paging = call.ReadPaging();
    return Page{
        paging, db.Number("SELECT count(*) FROM (SELECT 1 FROM players LIMIT ?)", {kDeepestListed}),
        db.All("SELECT * FROM PlayerInfo ORDER BY level DESC, id LIMIT ? OFFSET ?", {paging.size, paging.Offset()})};
}

Data UpdateProfile(const Call& call) {
    const Body body = call.ReadBody();
    // Names need not be unique: the client renames without waiting for an answer, and makes up names that may meet.
    const std::string name = ReadName(body, "name", {1, kLabelLength.max});
    call.world.db.Run("UPDATE players SET name = ?, country = ?, isGoldenPass = ? WHERE id = ?",
                      {name, ReadText(body, "country", kLabelLength, "A country"), body.Int("isGoldenPass", kFlagRange),
                       call.userId});
    return {};
}

Data UpdateLevel(const Call& call) {
    // A lower level is a report overtaken by a later one.
    const int64_t level = call.ReadBody().Int("level", kPlayedLevelRange);
    call.world.db.Run("UPDATE players SET level = max(level, ?) WHERE id = ?", {level, call.userId});
    call.world.Acted(call.userId);
    return {};
}

/// Helps are counted as they are given, so the client's report of them is only checked.
Data AddHelps(const Call& call) {
    call.ReadBody().Int("helps", kHelpsRange);
    return {};
}

/// Races are simulated on the device, so the server knows of none.
Data ListActivities(const Call&) {
    return Records();
}

constexpr Endpoint kEndpoints[] = {
    {"GET", "common/date", GetDate, Endpoint::Kind::Public},
    {"POST", "google/login", LogIn, Endpoint::Kind::Public},
    {"GET", "user/info/me", GetSelf},
    {"GET", "user/info/{id}", GetUser},
    {"GET", "user/list", ListBestPlayers},
    {"GET", "user/list/by_ids", GetUsersByIds},
    {"POST", "user/update", UpdateProfile},
    {"POST", "user/update/level", UpdateLevel},
    {"POST", "user/update/helps", AddHelps},
    {"POST", "activity/list", ListActivities},
};

}  // namespace

std::span<const Endpoint> PlayerEndpoints() {
    return kEndpoints;
}

LoginHashes AdoptDeviceLogin(World& world, std::string_view id, std::string_view secret) {
    LoginHashes login{HashSecret(id), HashSecret(secret)};
    if (FindPlayer(world.db, login)) return login;
    const Id old = world.db.Number("SELECT id FROM players WHERE loginHash = ? AND secretHash IS NULL", {login.login});
    if (old == 0)
        AddPlayer(world, login);
    else
        world.db.Run("UPDATE players SET secretHash = ? WHERE id = ?", {login.secret, old});
    return login;
}

}  // namespace vireo::social
