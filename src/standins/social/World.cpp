/*
 * Makes the changes and lookups that players, teams, chat and lives have in common, as SQL at the
 * one moment `now`. Join, Say, AskForLives and Help mark the player as having acted, which keeps
 * Release from removing it. Leave notes when a founded team loses its last real member, and
 * Release later clears such teams away in small steps. None of these methods tests for room, level
 * or an earlier help.
 */
#include "standins/social/World.h"

#include "standins/social/Limits.h"
#include "standins/social/Seed.h"
#include "standins/social/endpoints/Names.h"

namespace vireo::social {

// Stamps always rise, even for back-dated work or a clock set back: after 1000, a `now` of 990
// gives 1001, while 1005 gives 1005.
std::string World::Stamp() {
    return FormatTime(db.Number("UPDATE clock SET lastStamp = max(lastStamp + 1, ?) RETURNING lastStamp", {now}));
}

Record World::User(Id userId) {
    return Found(FindUser(userId));
}

std::optional<Record> World::FindUser(Id userId) {
    return db.First("SELECT * FROM UserInfo WHERE id = ?", {userId});
}

std::optional<Record> World::FindTeam(Id teamId) {
    return db.First("SELECT * FROM TeamData WHERE id = ?", {teamId});
}

// Setting joinedAt to now makes the first simulated recruit wait a full pause after the founding.
Id World::AddTeam(std::string_view name, const TeamSettings& settings) {
    return db.Insert(
        "INSERT INTO teams (teamName, nameKey, teamDescribe, teamType, requiredLevel, image, activity, country, "
        "joinedAt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {name, NameKey(name), settings.description, settings.type, settings.requiredLevel, settings.logo,
         settings.activity, settings.country, now});
}

void World::Join(Id userId, Id teamId) {
    db.Run("UPDATE players SET teamId = ?, joinTeamTime = ?, acted = 1 WHERE id = ?", {teamId, Stamp(), userId});
    // Calls off the release of a team that was waiting for it.
    db.Run("UPDATE teams SET leftSince = 0 WHERE id = ?", {teamId});
}

void World::Leave(Id userId, Id teamId) {
    // Must run before the search below, or the player who leaves could be chosen as leader.
    db.Run("UPDATE players SET teamId = 0, isLeader = 0, helps = 0, joinTeamTime = '' WHERE id = ?", {userId});
    // The sitting leader first, then real players before simulated ones.
    const Id leader = db.Number(
        "SELECT id FROM players WHERE teamId = ? ORDER BY isLeader DESC, loginHash IS NULL, level DESC, id LIMIT 1",
        {teamId});
    if (leader == 0) return db.Run("DELETE FROM teams WHERE id = ?", {teamId});
    // Changes nothing when the sitting leader stays. If the leader left, a real player of level 12
    // goes before a simulated one of level 90.
    MakeLeader(leader);
    // A founded team that simulated members alone are left in goes after a while (Release).
    if (teamId > SeededTeams() &&
        db.Number("SELECT count(*) FROM players WHERE teamId = ? AND loginHash IS NOT NULL", {teamId}) == 0)
        db.Run("UPDATE teams SET leftSince = ? WHERE id = ?", {now, teamId});
}

void World::Release(const LoginHashes& spared) {
    const Seconds idleSince = now - kIdleTime;
    for (const Record& player :
         db.All("SELECT id FROM players WHERE loginHash IS NOT NULL AND acted = 0 AND seenAt <= ? "
                "AND NOT (loginHash = ? AND secretHash IS ?) ORDER BY seenAt LIMIT ?",
                {idleSince, spared.login, spared.secret, kPlayersReleasedAtOnce})) {
        // Must go first, since RemoveUnnamed keeps a player who still has a token.
        db.Run("DELETE FROM tokens WHERE userId = ?", {player.Int("id")});
        RemoveUnnamed(player.Int("id"));
    }
    ReleaseLeftTeam(idleSince);
}

void World::ReleaseLeftTeam(Seconds leftBy) {
    const Id teamId =
        db.Number("SELECT id FROM teams WHERE leftSince != 0 AND leftSince <= ? ORDER BY leftSince LIMIT 1", {leftBy});
    if (teamId == 0) return;
    // Its chat, gifts and requests go first, a few rows at a time, so that no request pays for all of them at once.
    int64_t room = kRowsReleasedAtOnce;
    // The three deletions share one allowance. If it were 100, then 60 chat lines and 40 orders
    // would leave no room for lives until the next call.
    room -= std::ssize(db.All(
        "DELETE FROM chat WHERE id IN (SELECT id FROM chat WHERE teamId = ? LIMIT ?) RETURNING id", {teamId, room}));
    room -= std::ssize(
        db.All("DELETE FROM orders WHERE id IN (SELECT id FROM orders WHERE teamId = ? LIMIT ?) RETURNING id",
               {teamId, room}));
    room -= std::ssize(db.All(
        "DELETE FROM lives WHERE id IN (SELECT id FROM lives WHERE teamId = ? LIMIT ?) RETURNING id", {teamId, room}));
    // Room left over proves that no limit was reached, so all three tables are done with this
    // team. Otherwise leftSince stays set and a later call goes on.
    if (room <= 0) return;
    db.Run("DELETE FROM teams WHERE id = ?", {teamId});
    for (const Record& mate : db.All("SELECT id FROM players WHERE teamId = ? AND loginHash IS NULL", {teamId}))
        RemoveUnnamed(mate.Int("id"));
    // One that is named elsewhere all the same stays, out of any team.
    db.Run("UPDATE players SET teamId = 0, isLeader = 0 WHERE teamId = ?", {teamId});
}

// Deletes the player only if no row in these five tables names it; otherwise does nothing.
void World::RemoveUnnamed(Id userId) {
    db.Run(
        "DELETE FROM players WHERE id = ?1 "
        "AND NOT EXISTS (SELECT 1 FROM chat WHERE userId = ?1) "
        "AND NOT EXISTS (SELECT 1 FROM lives WHERE userId = ?1) "
        "AND NOT EXISTS (SELECT 1 FROM helps WHERE helpUserId = ?1) "
        "AND NOT EXISTS (SELECT 1 FROM orders WHERE userId = ?1) "
        "AND NOT EXISTS (SELECT 1 FROM tokens WHERE userId = ?1)",
        {userId});
}

// Does not unseat another leader, so the team must have none, or this very player.
void World::MakeLeader(Id userId) {
    db.Run("UPDATE players SET isLeader = 1 WHERE id = ?", {userId});
}

void World::Acted(Id userId) {
    db.Run("UPDATE players SET acted = 1 WHERE id = ? AND acted = 0", {userId});
}

Id World::Say(Id userId, Id teamId, std::string_view text) {
    Acted(userId);
    const Id id = db.Insert("INSERT INTO chat (teamId, userId, time, descn) VALUES (?, ?, ?, ?)",
                            {teamId, userId, Stamp(), text});
    // Keeps the newest lines. If three were kept of ids 1 to 5, the offset would find id 2, and 1
    // and 2 would go. With too few lines it finds nothing, the comparison is NULL and no line
    // goes.
    db.Run(
        "DELETE FROM chat WHERE teamId = ?1 AND id <= "
        "(SELECT id FROM chat WHERE teamId = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
        {teamId, kKeptChatLines});
    return id;
}

Id World::AskForLives(Id userId, Id teamId) {
    db.Run("UPDATE players SET askedAt = ?, acted = 1 WHERE id = ?", {now, userId});
    // Simulated helpers count their pause from waitingSince, which Answer moves on; `time` keeps
    // the moment of asking.
    return db.Insert("INSERT INTO lives (teamId, userId, time, waitingSince) VALUES (?, ?, ?, ?)",
                     {teamId, userId, Stamp(), now});
}

void World::Help(Id userId, Id livesId) {
    db.Run("INSERT INTO helps (livesId, helpUserId, createTime) VALUES (?, ?, ?)", {livesId, userId, Stamp()});
    // This running count starts again at 0 when the player leaves the team, while the rows in
    // `helps` are not touched by that.
    db.Run("UPDATE players SET helps = helps + 1, acted = 1 WHERE id = ?", {userId});
}

bool World::HasHelped(Id userId, Id livesId) {
    return db.Number("SELECT count(*) FROM helps WHERE livesId = ? AND helpUserId = ?", {livesId, userId}) != 0;
}

}  // namespace vireo::social
