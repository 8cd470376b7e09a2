/*
 * Plays a team's simulated members, the players without a loginHash, each time a real member
 * visits. CatchUpTeamMates builds a TeamMates for that one visit; it loads the members, then lets
 * them join, give lives, chat and ask for lives, in that order. What has fallen due is worked out
 * from times stored with the team and its requests, so the database alone carries the state from
 * one visit to the next. Joins and helps that were missed meanwhile are made up one by one, each
 * at the moment it was due.
 */
#include "standins/social/TeamMates.h"

#include <algorithm>
#include <span>

#include "standins/social/Dice.h"
#include "standins/social/Seed.h"

namespace vireo::social {
namespace {

/// Enough to fill a request for lives, and one to spare.
constexpr int64_t kWantedMates = kHelpsPerRequest + 1;
constexpr int64_t kRecruitLevelSpread = 80;
constexpr int64_t kMostHeadStart = 3;
/// The newest requests of a team that its simulated members look at: enough for every member's.
constexpr int64_t kAnsweredRequests = 2 * kTeamCapacity;

// Joins and helps are made up once for each pause that has passed. Asking, small talk and replies
// happen at most once a visit, however long the team was left alone.
constexpr Seconds kJoinPause = 50;
constexpr Seconds kHelpPause = 45;
constexpr Seconds kAskPause = 10 * kMinute;
constexpr Seconds kChatPause = 3 * kHour;
constexpr Seconds kReplyPause = kMinute;

constexpr std::string_view kGreetings[] = {
    "Hi all, happy to be here!",
    "Hello! Nice team you have.",
    "Thanks for having me!",
    "Hey team! Ready to play.",
};
constexpr std::string_view kReplies[] = {
    "Good to hear from you!",   "Glad you are on the team.",     "Have fun out there!",
    "Shout if you need lives.", "Good luck on your next level!",
};
constexpr std::string_view kSmallTalk[] = {
    "Finally beat that level, with one move left!",
    "Thanks for the lives, everyone.",
    "Hope you are all having a lovely day.",
    "Tip: matches near the bottom start more cascades.",
    "Two special pieces side by side? Swap them!",
    "Just one more level, I said an hour ago.",
    "We are climbing the leaderboard. Well done, team!",
    "Stuck for days, then won it in one go.",
    "Ask for lives whenever you run low.",
    "Tea, biscuits and a few levels. Perfect.",
};

/// The simulated members of one team, for the length of one request.
class TeamMates {
public:
    TeamMates(World& world, Id teamId) : m_world(world), m_db(world.db), m_teamId(teamId) {
        // The fixed order lets the same roll of the dice pick the same member.
        for (const Record& mate :
             m_db.All("SELECT id FROM players WHERE teamId = ? AND loginHash IS NULL ORDER BY id", {teamId}))
            m_mates.push_back(mate.Int("id"));
    }

    void CatchUp(Id visitorId) {
        // Comes first, because the later steps add their pauses to the stored times.
        ForgetTheFuture();
        Recruit();
        // Only Recruit can fill an empty list, and a closed team gets no recruits. The steps below
        // pick a member from the list, so they need at least one.
        if (m_mates.empty()) return;
        AnswerRequests();
        Chat();
        KeepRequestOpen(visitorId);
    }

private:
    Record Team() { return Found(m_db.First("SELECT * FROM teams WHERE id = ?", {m_teamId})); }

    /// After the clock was set back, nobody waits for it to return.
    void ForgetTheFuture() {
        // The WHERE clause spares the write in the usual case, when none of the three times lies
        // ahead.
        m_db.Run(
            "UPDATE teams SET joinedAt = min(joinedAt, ?1), askedAt = min(askedAt, ?1), spokeAt = min(spokeAt, ?1) "
            "WHERE id = ?2 AND max(joinedAt, askedAt, spokeAt) > ?1",
            {m_world.now, m_teamId});
        m_db.Run("UPDATE lives SET waitingSince = ?1 WHERE teamId = ?2 AND waitingSince > ?1", {m_world.now, m_teamId});
    }

    void Recruit() {
        const Record team = Team();
        if (team.Text("teamType") != kOpenTeam) return;
        // Steps from the last join, not from now. With joinedAt 1000 and now 1160, recruits come
        // at 1050, 1100 and 1150, and the next is due at 1200.
        for (Seconds due = team.Int("joinedAt") + kJoinPause; due <= m_world.now && WantsRecruit(); due += kJoinPause) {
            World then = m_world.At(due);
            m_mates.push_back(
                AddSimulatedMember(then, m_teamId, team.Int("requiredLevel"), kRecruitLevelSpread, then.Stamp()));
            m_db.Run("UPDATE teams SET joinedAt = ? WHERE id = ?", {due, m_teamId});
            // Only the first simulated member greets. It must be in the list by now, as Say picks
            // its speaker there.
            if (m_mates.size() == 1) Say(due, kGreetings);
        }
    }

    bool WantsRecruit() {
        // The team is read anew for each recruit, since the join before may have filled it.
        return std::ssize(m_mates) < kWantedMates && Found(m_world.FindTeam(m_teamId)).Int("capacity") < kTeamCapacity;
    }

    void AnswerRequests() {
        // Only real members' requests are answered here. Those of simulated members get no more
        // than their head start, which leaves them open for the visitor.
        for (const Record& lives :
             m_db.All("SELECT i.id, helpCount, waitingSince FROM LivesInfo i JOIN lives l ON l.id = i.id "
                      "JOIN players p ON p.id = i.userId "
                      "WHERE i.id IN (SELECT id FROM lives WHERE teamId = ?1 ORDER BY id DESC LIMIT ?3) "
                      "AND helpCount < ?2 AND loginHash IS NOT NULL ORDER BY i.id",
                      {m_teamId, kHelpsPerRequest, kAnsweredRequests}))
            Answer(lives);
    }

    void Answer(const Record& lives) {
        const Id livesId = lives.Int("id");
        Seconds due = lives.Int("waitingSince") + kHelpPause;
        for (int64_t count = lives.Int("helpCount"); count < kHelpsPerRequest && due <= m_world.now; ++count) {
            if (!SendHelper(livesId, due)) return;
            // Stores when the help was due, not the time of the visit, so the rest of the wait
            // carries over. With waitingSince 1000 and now 1100, helps fall at 1045 and 1090, and
            // the next is due at 1135.
            m_db.Run("UPDATE lives SET waitingSince = ? WHERE id = ?", {due, livesId});
            due += kHelpPause;
        }
    }

    /// False when everyone who can has helped.
    bool SendHelper(Id livesId, Seconds when) {
        const Id owner = m_db.Number("SELECT userId FROM lives WHERE id = ?", {livesId});
        // Works on a copy, because those ruled out for this request may still help with another.
        std::vector<Id> helpers = m_mates;
        std::erase_if(helpers, [&](Id mate) { return mate == owner || m_world.HasHelped(mate, livesId); });
        // The caller then leaves waitingSince alone, so a member who joins later can give the
        // overdue help at the next visit.
        if (helpers.empty()) return false;
        const Id helper = m_world.dice.Pick(helpers);
        m_world.At(when).Help(helper, livesId);
        return true;
    }

    /// Soon after a real member has had the last word, and otherwise every few hours.
    void Chat() {
        // Read after Recruit, whose greeting may just have moved spokeAt.
        const Seconds spokeAt = Team().Int("spokeAt");
        if (OwesReply(spokeAt)) return Say(m_world.now, kReplies);
        if (spokeAt + kChatPause <= m_world.now) Say(m_world.now, kSmallTalk);
    }

    bool OwesReply(Seconds spokeAt) {
        const auto last = m_db.First(
            "SELECT time, loginHash IS NOT NULL AS isReal FROM chat c JOIN players p ON p.id = c.userId "
            "WHERE c.teamId = ? ORDER BY c.id DESC LIMIT 1",
            {m_teamId});
        const Seconds pauseAgo = m_world.now - kReplyPause;
        // Both the real member's line and the last simulated one must be a full pause old. The
        // times of chat lines are compared as text, which relies on FormatTime giving texts that
        // sort by time.
        return last && last->Int("isReal") && spokeAt <= pauseAgo && last->Text("time") <= FormatTime(pauseAgo);
    }

    /// Goes through the lines in turn, so that none is said twice running.
    void Say(Seconds when, std::span<const std::string_view> lines) {
        const int64_t said = m_db.Number(
            "SELECT count(*) FROM chat c JOIN players p ON p.id = c.userId WHERE c.teamId = ? AND loginHash IS NULL",
            {m_teamId});
        // The team's id shifts the starting line, so teams with equally many lines said can
        // differ. Team 7 with 4 said takes index 1 of the 10 small-talk lines.
        m_world.At(when).Say(m_world.dice.Pick(m_mates), m_teamId, lines[(m_teamId + said) % lines.size()]);
        m_db.Run("UPDATE teams SET spokeAt = ? WHERE id = ?", {when, m_teamId});
    }

    /// Replaces the open request once the visitor can do no more for it. Helping pays coins, hence the pause.
    void KeepRequestOpen(Id visitorId) {
        if (m_world.now < Team().Int("askedAt") + kAskPause || HasRequestFor(visitorId)) return;
        // Clears all requests of the team's simulated members, full or not; those of real members
        // stay.
        m_db.Run("DELETE FROM lives WHERE teamId = ? AND (SELECT loginHash FROM players WHERE id = userId) IS NULL",
                 {m_teamId});
        const Id livesId = m_world.AskForLives(m_world.dice.Pick(m_mates), m_teamId);
        // The head start may fall short when helpers run out: with two members, one asks and only
        // the other can help, whatever the roll.
        for (int64_t helps = m_world.dice.Roll(0, kMostHeadStart + 1); helps > 0; --helps)
            SendHelper(livesId, m_world.now);
        m_db.Run("UPDATE teams SET askedAt = ? WHERE id = ?", {m_world.now, m_teamId});
    }

    bool HasRequestFor(Id visitorId) {
        const Records open = m_db.All(
            "SELECT l.id FROM LivesInfo l JOIN players p ON p.id = l.userId "
            "WHERE l.teamId = ? AND helpCount < ? AND loginHash IS NULL",
            {m_teamId, kHelpsPerRequest});
        // A request that the visitor has already helped does not count, even if it still has room
        // for others.
        return std::ranges::any_of(open,
                                   [&](const Record& lives) { return !m_world.HasHelped(visitorId, lives.Int("id")); });
    }

    World& m_world;
    Database& m_db;
    Id m_teamId;
    std::vector<Id> m_mates;
};

}  // namespace

void CatchUpTeamMates(World& world, Id teamId, Id visitorId) {
    TeamMates(world, teamId).CatchUp(visitorId);
}

std::vector<std::string_view> TeamMatesLines() {
    std::vector<std::string_view> lines;
    using Said = std::span<const std::string_view>;
    // The arrays differ in length and so in type; spans give the loop one type for all three. The
    // returned views point at constants and stay valid.
    for (const Said said : {Said(kGreetings), Said(kReplies), Said(kSmallTalk)})
        lines.insert(lines.end(), said.begin(), said.end());
    return lines;
}

}  // namespace vireo::social
