#include <algorithm>

#include "standins/social/Dice.h"
#include "standins/social/endpoints/Endpoint.h"
#include "standins/social/endpoints/Names.h"

namespace vireo::social {
namespace {

constexpr Range kTeamNameLength{3, kLabelLength.max};
constexpr Range kDescriptionLength{0, 500};
constexpr size_t kSuggestionCount = 20;
/// The teams a suggestion looks at, however many there are.
constexpr int64_t kSuggestionWindow = 200;
/// The teams a search ranks at most, and the shortest keyword that the index of names can find.
constexpr int64_t kSearchedTeams = 500;
constexpr int64_t kShortestIndexedKeyword = 3;

/// A description that cannot stand is refused inside an OK reply, so that the form can say why.
TeamSettings ReadSettings(const Body& body) {
    TeamSettings settings{
        .description = ReadText(body, "teamDescribe", kDescriptionLength, "A description", Status::Ok),
        .type = body.Text("teamType", kLabelLength),
        .requiredLevel = body.Int("requiredLevel", kLevelRange),
        .logo = ReadKey(body, "image", kLabelLength),
        .activity = ReadText(body, "activity", kLabelLength, "An activity"),
        .country = ReadText(body, "country", kLabelLength, "A country")};
    if (settings.type != kOpenTeam && settings.type != kClosedTeam)
        throw Rejection(Status::BadRequest, "invalid teamType");
    return settings;
}

/// The board, best first, or the teams whose names hold a keyword. The search reads the index of the names' runs of
/// three characters and ranks the first matches it finds there; a keyword too short for it looks among the best
/// teams alone. So neither reads every team, however many there are.
Data ListTeams(const Call& call) {
    Database& db = call.world.db;
    const Paging paging = call.ReadPaging();
    const std::string keyword = call.Query("keyWord");
    if (keyword.empty())
        return Page{
            paging, db.Number("SELECT count(*) FROM (SELECT 1 FROM teams LIMIT ?)", {kDeepestListed}),
            db.All("SELECT * FROM TeamData ORDER BY score DESC, id LIMIT ? OFFSET ?", {paging.size, paging.Offset()})};
    // The members of the teams on the page alone are counted; the others are ranked by their stored score.
    if (CountCharacters(keyword) < kShortestIndexedKeyword)
        return Page{paging,
                    db.Number("SELECT count(*) FROM (SELECT teamName FROM teams ORDER BY score DESC, id LIMIT ?) "
                              "WHERE instr(lower(teamName), lower(?))",
                              {kSearchedTeams, keyword}),
                    db.All("SELECT * FROM TeamData WHERE id IN (SELECT id FROM "
                           "(SELECT id, score, teamName FROM teams ORDER BY score DESC, id LIMIT ?) "
                           "WHERE instr(lower(teamName), lower(?)) ORDER BY score DESC, id LIMIT ? OFFSET ?) "
                           "ORDER BY score DESC, id",
                           {kSearchedTeams, keyword, paging.size, paging.Offset()})};
    // A phrase of the whole keyword, its quotes doubled, is a search for the text itself.
    std::string phrase = "\"";
    for (const char letter : keyword) phrase += letter == '"' ? std::string(2, letter) : std::string(1, letter);
    phrase += '"';
    return Page{paging,
                db.Number("SELECT count(*) FROM (SELECT 1 FROM teamNames WHERE teamNames MATCH ? LIMIT ?)",
                          {phrase, kSearchedTeams}),
                db.All("SELECT * FROM TeamData WHERE id IN (SELECT id FROM teams WHERE id IN "
                       "(SELECT ROWID FROM teamNames WHERE teamNames MATCH ? LIMIT ?) "
                       "ORDER BY score DESC, id LIMIT ? OFFSET ?) ORDER BY score DESC, id",
                       {phrase, kSearchedTeams, paging.size, paging.Offset()})};
}

/// The teams with room among a window of ids that begins at a random one and wraps round, so that the cost of a
/// suggestion does not grow with the number of teams.
Records TeamsWithRoom(const Call& call) {
    Database& db = call.world.db;
    const Id last = db.Number("SELECT max(id) FROM teams");
    if (last == 0) return {};
    const Id from = call.world.dice.Roll(1, last + 1);
    Records teams = db.All(
        "SELECT * FROM TeamData WHERE id IN (SELECT id FROM teams WHERE id >= ? ORDER BY id LIMIT ?) AND capacity < ?",
        {from, kSuggestionWindow, kTeamCapacity});
    const int64_t seen =
        db.Number("SELECT count(*) FROM (SELECT id FROM teams WHERE id >= ? LIMIT ?)", {from, kSuggestionWindow});
    Records before = db.All(
        "SELECT * FROM TeamData WHERE id IN (SELECT id FROM teams WHERE id < ? ORDER BY id LIMIT ?) AND capacity < ?",
        {from, kSuggestionWindow - seen, kTeamCapacity});
    teams.insert(teams.end(), std::make_move_iterator(before.begin()), std::make_move_iterator(before.end()));
    return teams;
}

/// A random choice of teams with room, led by those that would take the caller.
Data SuggestTeams(const Call& call) {
    Records teams = TeamsWithRoom(call);
    call.world.dice.Shuffle(teams);
    const int64_t level = call.world.User(call.userId).Int("level");
    std::ranges::stable_partition(teams, [level](const Record& team) {
        return team.Text("teamType") == kOpenTeam && team.Int("requiredLevel") <= level;
    });
    teams.resize(std::min(teams.size(), kSuggestionCount));
    return teams;
}

Data GetTeam(const Call& call) {
    const auto team = call.world.FindTeam(call.pathId);
    return team ? Data(*team) : Data();
}

Data ListMembers(const Call& call) {
    Database& db = call.world.db;
    const Paging paging = call.ReadPaging();
    const Id teamId = call.QueryId("teamId");
    if (teamId == kNoTeam) return Page{paging, 0, {}};
    return Page{paging, db.Number("SELECT count(*) FROM players WHERE teamId = ?", {teamId}),
                db.All("SELECT * FROM UserInfo WHERE teamId = ? ORDER BY level DESC, id LIMIT ? OFFSET ?",
                       {teamId, paging.size, paging.Offset()})};
}

bool IsTeamNameTaken(Database& db, std::string_view name) {
    return db.Number("SELECT count(*) FROM teams WHERE nameKey = ?", {NameKey(name)}) != 0;
}

/// A name that cannot stand is refused inside an OK reply, so that the founder reads why.
Data CreateTeam(const Call& call) {
    const Body body = call.ReadBody();
    const std::string name = ReadName(body, "teamName", kTeamNameLength, Status::Ok);
    const TeamSettings settings = ReadSettings(body);
    if (call.teamId != kNoTeam) throw Rejection(Status::Conflict, "already in a team");
    if (IsTeamNameTaken(call.world.db, name)) throw PoliteRefusal("A team with this name already exists.");
    // Counted first, so that a flood of foundings costs no removing.
    call.Limit("found", kTeamsFoundedPerMinute);
    call.world.Release(call.ownLogin ? *call.ownLogin : LoginHashes{});
    if (call.world.db.Number("SELECT count(*) FROM (SELECT 1 FROM teams LIMIT ?)", {kMostTeams}) >= kMostTeams)
        throw PoliteRefusal("There is no room for another team. Join one instead!");
    const Id teamId = call.world.AddTeam(name, settings);
    call.world.Join(call.userId, teamId);
    call.world.MakeLeader(call.userId);
    return Found(call.world.FindTeam(teamId));
}

Data UpdateTeam(const Call& call) {
    call.RequireLeaderOf(call.pathId);
    const TeamSettings settings = ReadSettings(call.ReadBody());
    call.world.db.Run(
        "UPDATE teams SET teamDescribe = ?, teamType = ?, requiredLevel = ?, image = ?, activity = ?, country = ? "
        "WHERE id = ?",
        {settings.description, settings.type, settings.requiredLevel, settings.logo, settings.activity,
         settings.country, call.teamId});
    return {};
}

Data JoinTeam(const Call& call) {
    World& world = call.world;
    const auto team = world.FindTeam(call.ReadBody().Int("teamId", kIdRange));
    if (call.teamId != kNoTeam) throw PoliteRefusal("already in a team");
    if (!team) throw PoliteRefusal("no such team");
    if (team->Text("teamType") != kOpenTeam) throw PoliteRefusal("the team is closed");
    if (team->Int("capacity") >= kTeamCapacity) throw PoliteRefusal("the team is full");
    if (world.User(call.userId).Int("level") < team->Int("requiredLevel")) throw PoliteRefusal("level too low");
    world.Join(call.userId, team->Int("id"));
    return world.User(call.userId);
}

/// Succeeds without a team too: a player who was kicked unawares must still get past the leave dialog.
Data LeaveTeam(const Call& call) {
    if (call.teamId != kNoTeam) call.world.Leave(call.userId, call.teamId);
    return {};
}

Data KickOut(const Call& call) {
    const Id targetId = call.ReadBody().Int("kickOutUserId", kIdRange);
    const auto target = call.world.FindUser(targetId);
    if (!target) throw Rejection(Status::NotFound, "no such player");
    call.RequireLeaderOf(target->Int("teamId"));
    if (targetId == call.userId) throw Rejection(Status::Forbidden, "a leader leaves instead");
    call.world.Leave(targetId, call.teamId);
    // The gap stays for a while before a simulated player fills it.
    call.world.db.Run("UPDATE teams SET joinedAt = ? WHERE id = ?", {call.world.now, call.teamId});
    return {};
}

constexpr Endpoint kEndpoints[] = {
    {"GET", "team/list", ListTeams},
    {"GET", "team/random/less/fifty", SuggestTeams},
    {"GET", "team/info/{id}", GetTeam},
    {"GET", "user/teams/list", ListMembers},
    {"POST", "team/save", CreateTeam},
    {"POST", "team/update/{id}", UpdateTeam},
    {"POST", "user/team/save", JoinTeam, Endpoint::Kind::RefusesPolitely},
    {"POST", "user/team/leave", LeaveTeam},
    {"POST", "team/kick_out", KickOut},
};

}  // namespace

std::span<const Endpoint> TeamEndpoints() {
    return kEndpoints;
}

}  // namespace vireo::social
