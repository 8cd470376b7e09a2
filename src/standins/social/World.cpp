#include "standins/social/World.h"

#include "standins/social/Limits.h"
#include "standins/social/Seed.h"
#include "standins/social/endpoints/Names.h"

namespace vireo::social {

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

Id World::AddTeam(std::string_view name, const TeamSettings& settings) {
    return db.Insert(
        "INSERT INTO teams (teamName, nameKey, teamDescribe, teamType, requiredLevel, image, activity, country, "
        "joinedAt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {name, NameKey(name), settings.description, settings.type, settings.requiredLevel, settings.logo,
         settings.activity, settings.country, now});
}

void World::Join(Id userId, Id teamId) {
    db.Run("UPDATE players SET teamId = ?, joinTeamTime = ? WHERE id = ?", {teamId, Stamp(), userId});
    db.Run("UPDATE teams SET leftSince = 0 WHERE id = ?", {teamId});
}

void World::Leave(Id userId, Id teamId) {
    db.Run("UPDATE players SET teamId = 0, isLeader = 0, helps = 0, joinTeamTime = '' WHERE id = ?", {userId});
    // The sitting leader first, then real players before simulated ones.
    const Id leader = db.Number(
        "SELECT id FROM players WHERE teamId = ? ORDER BY isLeader DESC, loginHash IS NULL, level DESC, id LIMIT 1",
        {teamId});
    if (leader == 0) return db.Run("DELETE FROM teams WHERE id = ?", {teamId});
    MakeLeader(leader);
    // A founded team that simulated members alone are left in goes after a while (Release).
    if (teamId > SeededTeams() &&
        db.Number("SELECT count(*) FROM players WHERE teamId = ? AND loginHash IS NOT NULL", {teamId}) == 0)
        db.Run("UPDATE teams SET leftSince = ? WHERE id = ?", {now, teamId});
}

void World::Release(const LoginHashes& spared) {
    const Seconds idleSince = now - kIdleTime;
    const Records idle = db.All(
        "SELECT id FROM players p WHERE loginHash IS NOT NULL AND teamId = 0 AND level = 0 AND helps = 0 "
        "AND seenAt <= ? AND NOT (loginHash = ? AND secretHash IS ?) "
        "AND NOT EXISTS (SELECT 1 FROM chat WHERE userId = p.id) AND NOT EXISTS (SELECT 1 FROM lives WHERE userId = "
        "p.id) "
        "AND NOT EXISTS (SELECT 1 FROM helps WHERE helpUserId = p.id) "
        "AND NOT EXISTS (SELECT 1 FROM orders WHERE userId = p.id) ORDER BY seenAt LIMIT ?",
        {idleSince, spared.login, spared.secret, kReleasedAtOnce});
    for (const Record& player : idle) {
        db.Run("DELETE FROM tokens WHERE userId = ?", {player.Int("id")});
        db.Run("DELETE FROM players WHERE id = ?", {player.Int("id")});
    }
    for (const Record& team :
         db.All("SELECT id FROM teams WHERE leftSince != 0 AND leftSince <= ? LIMIT ?", {idleSince, kReleasedAtOnce})) {
        db.Run("DELETE FROM teams WHERE id = ?", {team.Int("id")});
        db.Run("DELETE FROM players WHERE teamId = ? AND loginHash IS NULL", {team.Int("id")});
    }
}

void World::MakeLeader(Id userId) {
    db.Run("UPDATE players SET isLeader = 1 WHERE id = ?", {userId});
}

Id World::Say(Id userId, Id teamId, std::string_view text) {
    const Id id = db.Insert("INSERT INTO chat (teamId, userId, time, descn) VALUES (?, ?, ?, ?)",
                            {teamId, userId, Stamp(), text});
    db.Run(
        "DELETE FROM chat WHERE teamId = ?1 AND id <= "
        "(SELECT id FROM chat WHERE teamId = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
        {teamId, kKeptChatLines});
    return id;
}

Id World::AskForLives(Id userId, Id teamId) {
    db.Run("UPDATE players SET askedAt = ? WHERE id = ?", {now, userId});
    return db.Insert("INSERT INTO lives (teamId, userId, time, waitingSince) VALUES (?, ?, ?, ?)",
                     {teamId, userId, Stamp(), now});
}

void World::Help(Id userId, Id livesId) {
    db.Run("INSERT INTO helps (livesId, helpUserId, createTime) VALUES (?, ?, ?)", {livesId, userId, Stamp()});
    db.Run("UPDATE players SET helps = helps + 1 WHERE id = ?", {userId});
}

bool World::HasHelped(Id userId, Id livesId) {
    return db.Number("SELECT count(*) FROM helps WHERE livesId = ? AND helpUserId = ?", {livesId, userId}) != 0;
}

}  // namespace vireo::social
