#include "standins/social/storage/Schema.h"

#include <iterator>

#include "standins/social/endpoints/Names.h"

namespace vireo::social {
namespace {

// AUTOINCREMENT everywhere: the client remembers ids for good, so none may come round again.
constexpr Sql kTables = R"(
CREATE TABLE clock (lastStamp INTEGER NOT NULL);
INSERT INTO clock VALUES (0);

CREATE TABLE teams (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    teamName TEXT NOT NULL, teamDescribe TEXT NOT NULL, teamType TEXT NOT NULL, requiredLevel INTEGER NOT NULL,
    image TEXT NOT NULL, activity TEXT NOT NULL, country TEXT NOT NULL,
    -- When a simulated member last joined, asked for lives and spoke.
    joinedAt INTEGER NOT NULL, askedAt INTEGER NOT NULL DEFAULT 0, spokeAt INTEGER NOT NULL DEFAULT 0);

CREATE TABLE players (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    loginHash TEXT,  -- NULL for a simulated player, as whom nobody can log in.
    name TEXT NOT NULL DEFAULT '', country TEXT NOT NULL DEFAULT '', level INTEGER NOT NULL DEFAULT 0,
    isGoldenPass INTEGER NOT NULL DEFAULT 0, helps INTEGER NOT NULL DEFAULT 0,
    teamId INTEGER NOT NULL DEFAULT 0, isLeader INTEGER NOT NULL DEFAULT 0, joinTeamTime TEXT NOT NULL DEFAULT '');
CREATE UNIQUE INDEX playersByLogin ON players (loginHash) WHERE loginHash IS NOT NULL;
CREATE INDEX playersByTeam ON players (teamId);

CREATE TABLE tokens (hash TEXT PRIMARY KEY, userId INTEGER NOT NULL REFERENCES players) WITHOUT ROWID;

CREATE TABLE chat (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    teamId INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE, userId INTEGER NOT NULL REFERENCES players,
    time TEXT NOT NULL, descn TEXT NOT NULL);

CREATE TABLE lives (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    teamId INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE, userId INTEGER NOT NULL REFERENCES players,
    time TEXT NOT NULL,
    waitingSince INTEGER NOT NULL);  -- When it was made, or last helped by a simulated member.

CREATE TABLE helps (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    livesId INTEGER NOT NULL REFERENCES lives ON DELETE CASCADE, helpUserId INTEGER NOT NULL REFERENCES players,
    createTime TEXT NOT NULL,
    UNIQUE (livesId, helpUserId));

CREATE TABLE orders (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    teamId INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE, userId INTEGER NOT NULL REFERENCES players,
    createTime TEXT NOT NULL, type TEXT NOT NULL, remark TEXT NOT NULL, amount INTEGER NOT NULL);

PRAGMA user_version = 1;
)";

// Every database is made as the first version and then taken through each step, the step to version N+1 at index N-1.
constexpr Sql kUpgrades[] = {
    R"(
-- When a real player last asked for lives; 0 for never.
ALTER TABLE players ADD COLUMN askedAt INTEGER NOT NULL DEFAULT 0;
-- A player's tokens counted from 1 in the order they were issued; 0 for those from before the count.
ALTER TABLE tokens ADD COLUMN serial INTEGER NOT NULL DEFAULT 0;
PRAGMA user_version = 2;
)",
    R"(
-- What a team's name has in common with those that look like it (NameKey), filled in for teams from before it.
ALTER TABLE teams ADD COLUMN nameKey TEXT;
CREATE INDEX teamsByNameKey ON teams (nameKey);
-- The hash of the game's own secret that a login is bound to; NULL until a game sends one.
ALTER TABLE players ADD COLUMN secretHash TEXT;
PRAGMA user_version = 3;
)",
    R"(
-- A login is its id together with the game's secret, so that an id that somebody else logged in with first names two
-- players, each with its own secret. A player from before secrets keeps a NULL secret until its device binds one.
DROP INDEX playersByLogin;
CREATE UNIQUE INDEX playersByLoginAndSecret ON players (loginHash, secretHash) WHERE loginHash IS NOT NULL;
CREATE INDEX playersByLevel ON players (level DESC, id);

-- A team's score, the sum of its members' levels, kept as they come, go and rise, so that the board reads an index.
ALTER TABLE teams ADD COLUMN score INTEGER NOT NULL DEFAULT 0;
UPDATE teams SET score = (SELECT ifnull(sum(level), 0) FROM players WHERE teamId = teams.id);
CREATE INDEX teamsByScore ON teams (score DESC, id);
CREATE TRIGGER scoreFollowsMembers AFTER UPDATE OF teamId, level ON players BEGIN
    UPDATE teams SET score = score - old.level WHERE id = old.teamId;
    UPDATE teams SET score = score + new.level WHERE id = new.teamId;
END;
CREATE TRIGGER scoreOfNewMember AFTER INSERT ON players BEGIN
    UPDATE teams SET score = score + new.level WHERE id = new.teamId;
END;
DROP VIEW IF EXISTS TeamData;
CREATE VIEW TeamData AS
    SELECT id, activity, (SELECT count(*) FROM players WHERE teamId = t.id) AS capacity, country, image, requiredLevel,
           score, teamDescribe, teamName, teamType
    FROM teams t;

-- Every run of three characters of each team's name, for a search that does not read every team.
CREATE VIRTUAL TABLE teamNames USING fts5(teamName, content = 'teams', content_rowid = 'id', tokenize = 'trigram');
INSERT INTO teamNames (teamNames) VALUES ('rebuild');
CREATE TRIGGER nameOfNewTeam AFTER INSERT ON teams BEGIN
    INSERT INTO teamNames (rowid, teamName) VALUES (new.id, new.teamName);
END;
CREATE TRIGGER nameOfDeletedTeam AFTER DELETE ON teams BEGIN
    INSERT INTO teamNames (teamNames, rowid, teamName) VALUES ('delete', old.id, old.teamName);
END;

-- Names that look alike are found alike in more ways than before: every key is found anew.
UPDATE teams SET nameKey = NULL;
PRAGMA user_version = 4;
)",
    R"(
-- A blank of any width tells no two names apart, and Cyrillic and Greek small letters read as their Latin twins: every
-- key is found anew.
UPDATE teams SET nameKey = NULL;
PRAGMA user_version = 5;
)",
};

// Each view is one record of the protocol, column for member. None shows a login. A team's, TeamData, is made by
// the upgrade that keeps its score.
constexpr Sql kViews = R"(
CREATE VIEW UserInfo AS
    SELECT country, '' AS googleId, id, isGoldenPass, isLeader, teamId, level, joinTeamTime, name, helps FROM players;

CREATE VIEW PlayerInfo AS
    SELECT u.*, ifnull(t.teamName, '') AS teamName, ifnull(t.image, '') AS teamImage
    FROM UserInfo u LEFT JOIN teams t ON t.id = u.teamId;

CREATE VIEW ChatInfo AS
    SELECT c.id, c.teamId, userId, time, name AS userName, isGoldenPass, descn
    FROM chat c JOIN players p ON p.id = c.userId;

-- A request is out of sight while its owner is out of the team.
CREATE VIEW LivesInfo AS
    SELECT l.id, l.teamId, userId, time, name AS userName, isGoldenPass, 0 AS isUsed,
           (SELECT count(*) FROM helps WHERE livesId = l.id) AS helpCount
    FROM lives l JOIN players p ON p.id = l.userId AND p.teamId = l.teamId;

CREATE VIEW HelpInfo AS
    SELECT h.id, livesId, helpUserId, createTime, name AS userName FROM helps h JOIN players p ON p.id = h.helpUserId;

CREATE VIEW OrderInfo AS
    SELECT o.id, o.teamId, userId, createTime AS time, name AS userName, isGoldenPass, remark, amount, type, createTime,
           teamName AS teamnName
    FROM orders o JOIN players p ON p.id = o.userId JOIN teams t ON t.id = o.teamId;
)";

// The indexes and columns of the per-player budgets and of what gives its room back. They are added to a file that
// lacks them whatever its version says, rather than by a step of their own, so that a step that is played again
// cannot meet them twice.
constexpr Sql kBudgets = R"(
-- Every list and every removal reads the rows of its team or player alone, and each of those that a removal must
-- check (its references) is found by an index too.
CREATE INDEX chatByTeam ON chat (teamId);
CREATE INDEX chatByPlayer ON chat (userId);
CREATE INDEX livesByTeam ON lives (teamId);
CREATE INDEX livesByPlayer ON lives (userId);
CREATE INDEX helpsByPlayer ON helps (helpUserId);
CREATE INDEX ordersByTeam ON orders (teamId);
CREATE INDEX ordersByPlayer ON orders (userId);
CREATE INDEX tokensByPlayer ON tokens (userId);

-- When a real player last logged in, 0 for before the count, and whether it has done anything that others see: been in
-- a team, reported a level, said a line, asked for lives, helped or ordered a gift. One that has not is removed after
-- a while.
ALTER TABLE players ADD COLUMN seenAt INTEGER NOT NULL DEFAULT 0;
ALTER TABLE players ADD COLUMN acted INTEGER NOT NULL DEFAULT 0;
UPDATE players SET acted = 1 WHERE loginHash IS NOT NULL AND (teamId != 0 OR level != 0 OR helps != 0
    OR id IN (SELECT userId FROM chat) OR id IN (SELECT userId FROM lives) OR id IN (SELECT helpUserId FROM helps)
    OR id IN (SELECT userId FROM orders));
CREATE INDEX idlePlayers ON players (seenAt) WHERE loginHash IS NOT NULL AND acted = 0;
-- Since when a founded team has had no real player in it; 0 while it has one, and for the seeded teams.
ALTER TABLE teams ADD COLUMN leftSince INTEGER NOT NULL DEFAULT 0;
CREATE INDEX leftTeams ON teams (leftSince) WHERE leftSince != 0;
)";

}  // namespace

bool HasSchema(Database& db) {
    // SQLite answers 0 for a file that nothing has stamped, and kTables stamps 1. A negative
    // number counts as a schema here as well; it is Upgrade that turns it down.
    return db.Number("PRAGMA user_version") != 0;
}

// For a file without a schema only: kTables creates its tables without IF NOT EXISTS, so a second
// run fails at the first of them.
void CreateSchema(Database& db) {
    // Comes first because Upgrade throws on the 0 of an empty file, and this script ends by making
    // it 1. Its tables must stay those of version 1: a column added both here and by a step would
    // make that step's ALTER TABLE fail on a new file as a duplicate.
    db.RunScript(kTables);
    // The views are made here alone, so a change to kViews reaches new files only. For a file that
    // exists already, a step has to drop the view and create it again, as the step to version 4
    // does with TeamData. That view cannot stand in kViews, since the score column that it reads
    // does not exist before that step. Several views name columns without their table: a new
    // column in players called "time", say, would make ChatInfo and LivesInfo ambiguous.
    db.RunScript(kViews);
    // Takes the new file from version 1 through every step and then through kBudgets, as its
    // players table has no "acted" column yet. There are no teams so far, so the filling of
    // scores, names and keys finds no rows.
    Upgrade(db);
}

// The order is steps, budgets, name keys. The keys come last because the nameKey column appears
// with version 3, and the steps to versions 4 and 5 both set every key back to NULL. On a file
// that is up to date no step runs, the column "acted" is found and only teams without a key are
// written, so it can be called again at no harm to the data.
void Upgrade(Database& db) {
    // Read once, before anything is changed. The check below must stay ahead of the loop, since a
    // version of 0 would read kUpgrades at index -1.
    const int64_t version = db.Number("PRAGMA user_version");
    // Every version that was ever written is 1 or more; a file that says otherwise is damaged.
    if (version < 1) throw DamagedDatabase("social database: the file names no version");
    // With four steps the newest version is 5. A file at version 3 runs kUpgrades[2] and
    // kUpgrades[3]; one at 5 or above runs none. A new step goes at the end of the array and sets
    // the next number itself, because the loop does not write it. The step to version 4 sums the
    // scores before it creates the triggers that keep them: a team with members at levels 30 and
    // 25 starts at 55, and when the 30 becomes 32 the trigger takes off 30 and adds 32, giving 57.
    // A player with teamId 0 touches no team, as ids start at 1.
    for (auto step = version; step <= std::ssize(kUpgrades); ++step) db.RunScript(kUpgrades[step - 1]);
    // The column "acted" stands for the whole of kBudgets: the count is 1 when players has it and
    // 0 when not, so a file already at version 5 can still get the script. Its UPDATE marks the
    // players who have already done something, which keeps them out of the index idlePlayers; it
    // leaves the scores alone, since their trigger watches teamId and level only.
    if (db.Number("SELECT count(*) FROM pragma_table_info('players') WHERE name = 'acted'") == 0)
        db.RunScript(kBudgets);
    // A script cannot find the key of a name.
    for (const Record& team : db.All("SELECT id, teamName FROM teams WHERE nameKey IS NULL"))
        db.Run("UPDATE teams SET nameKey = ? WHERE id = ?", {NameKey(team.Text("teamName")), team.Int("id")});
}

}  // namespace vireo::social
