#include <fmt/core.h>

#include <sstream>

#include "standins/social/Dice.h"
#include "standins/social/Secrets.h"
#include "standins/social/endpoints/Endpoint.h"
#include "standins/social/endpoints/Names.h"

namespace vireo::social {
namespace {

constexpr Range kLoginLength{1, 256};
/// Empty when the game sends none.
constexpr Range kSecretLength{0, 256};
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

/// Finds the player of a login, or adds one. The game's log shows the login, so it is not enough alone: the first
/// secret that comes with it is bound to it, and from then on the login needs that secret. A login without one is
/// that of a game from before secrets, and stays open until its next login sends one.
Id FindLogin(World& world, const Body& body) {
    Database& db = world.db;
    const std::string login = HashSecret(body.Text("googleId", kLoginLength));
    const std::string secret = body.Text("secret", kSecretLength);
    const std::string offered = secret.empty() ? "" : HashSecret(secret);
    const auto player =
        db.First("SELECT id, ifnull(secretHash, '') AS secretHash FROM players WHERE loginHash = ?", {login});
    if (!player) {
        const std::string name = fmt::format("user{}", world.dice.Roll(kMadeUpNumber.min, kMadeUpNumber.max + 1));
        return db.Insert("INSERT INTO players (loginHash, secretHash, name) VALUES (?, nullif(?, ''), ?)",
                         {login, offered, name});
    }
    const Id userId = player->Int("id");
    const std::string& bound = player->Text("secretHash");
    if (bound.empty() && !offered.empty())
        db.Run("UPDATE players SET secretHash = ? WHERE id = ?", {offered, userId});
    else if (!bound.empty() && !IsSameHash(bound, offered))
        throw Rejection(Status::Unauthorized, "the login belongs to another device");
    return userId;
}

Data LogIn(const Call& call) {
    Database& db = call.world.db;
    const Body body = call.ReadBody();
    const Id userId = FindLogin(call.world, body);
    // Counted once the secret has held, so that whoever has read the login in a log cannot use up the player's own.
    call.Limit("login", kLoginsPerMinute, HashSecret(body.Text("googleId", kLoginLength)));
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

Data GetUsersByIds(const Call& call) {
    Records users;
    std::istringstream ids(call.Query("userIds"));
    for (std::string id; std::getline(ids, id, ',');)
        if (const auto user = call.world.FindUser(ParseNumber(id, kIdRange, "userIds"))) users.push_back(*user);
    return users;
}

Data ListBestPlayers(const Call& call) {
    Database& db = call.world.db;
    const Paging paging = call.ReadPaging();
    return Page{
        paging, db.Number("SELECT count(*) FROM players"),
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

}  // namespace vireo::social
