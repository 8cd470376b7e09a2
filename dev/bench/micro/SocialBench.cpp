// What the team server costs under a hostile load: silent connections, a great many teams, and the floods that another
// program of the machine can send it. In real time, since the server's threads do the work.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "standins/social/Doorway.h"
#include "standins/social/Limits.h"
#include "standins/social/ServerTime.h"
#include "standins/social/SocialServer.h"
#include "standins/social/storage/Database.h"

namespace vireo {
namespace {

constexpr int kSilentConnections = 1000;
constexpr int kJunkTeams = 13'000;
/// As many teams as a program that floods could make before the limits on new ones.
constexpr int kCrowdOfTeams = 100'000;

/// A connection to the server on loopback; -1 when it is refused.
int TryConnect(int port) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return connection;
    close(connection);
    return -1;
}

int Connect(int port) {
    const int connection = TryConnect(port);
    if (connection < 0) throw std::runtime_error("cannot connect");
    return connection;
}

/// The head of a request as the game sends it.
std::string GameHead(int port, std::string_view method, std::string_view path, std::string_view token,
                     size_t bodySize) {
    return fmt::format(
        "{} /social_app/app/{} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Type: application/json\r\ntoken: {}\r\n"
        "Content-Length: {}\r\n\r\n",
        method, path, port, token, bodySize);
}

/// Reads the reply to its end, and returns it.
std::string ReadReply(int connection) {
    std::string reply;
    char buffer[4096];
    for (ssize_t received; (received = recv(connection, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, received);
    return reply;
}

/// Sends a request as the game does and returns the whole reply, whatever its status.
std::string Ask(int port, std::string_view method, std::string_view path, std::string_view token = {},
                std::string_view body = {}) {
    const int connection = Connect(port);
    const std::string request = GameHead(port, method, path, token, body.size()) + std::string(body);
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply = ReadReply(connection);
    close(connection);
    return reply;
}

/// The same, for a request that must succeed.
std::string Exchange(int port, std::string_view method, std::string_view path, std::string_view token = {},
                     std::string_view body = {}) {
    std::string reply = Ask(port, method, path, token, body);
    if (!reply.starts_with("HTTP/1.1 200")) throw std::runtime_error("no answer: " + reply.substr(0, 40));
    return reply;
}

/// The token that a login's reply gives.
std::string TokenOf(const std::string& login) {
    const size_t token = login.find("\"token\":\"") + sizeof "\"token\":\"" - 1;
    return login.substr(token, login.find('"', token) - token);
}

/// Enough descriptors for the silent connections and the server's ends of them.
void AllowManyConnections() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// An ordinary request while a thousand connections, just opened, say nothing.
void SocialRequestBesideSilentConnections(benchmark::State& state) {
    AllowManyConnections();
    SocialServer server(SocialServerOptions{.teamMatesAct = false});
    std::vector<int> silent;
    for (auto _ : state) {
        state.PauseTiming();
        for (const int connection : silent) close(connection);
        silent.clear();
        for (int i = 0; i < kSilentConnections; ++i) silent.push_back(Connect(server.Port()));
        state.ResumeTiming();
        benchmark::DoNotOptimize(Exchange(server.Port(), "GET", "common/date"));
    }
    for (const int connection : silent) close(connection);
}
BENCHMARK(SocialRequestBesideSilentConnections)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A folder of its own under the system's temporary one for a server's file, removed with all it holds.
class BenchFolder {
public:
    BenchFolder() : m_path(std::filesystem::temp_directory_path() / "vireo-social-bench-XXXXXX") {
        if (!mkdtemp(m_path.data())) throw std::runtime_error("no temporary folder");
    }
    ~BenchFolder() { std::filesystem::remove_all(m_path); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::string File() const { return m_path + "/social.db"; }

private:
    std::string m_path;
};

/// The game's launch: its embedded server opening the file that it kept, or seeding a new one at the first launch.
void SocialServerStart(benchmark::State& state) {
    const BenchFolder folder;
    const std::string file = folder.File();
    const bool kept = state.range(0) == 1;
    if (kept) SocialServer(SocialServerOptions{.databaseFile = file}).Stop();
    for (auto _ : state) {
        if (!kept) {
            state.PauseTiming();
            for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
            state.ResumeTiming();
        }
        SocialServer(SocialServerOptions{.databaseFile = file}).Stop();
    }
    state.SetLabel(kept ? "on its file" : "seeding a new file");
}
BENCHMARK(SocialServerStart)->DenseRange(0, 1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A server whose file holds thousands of teams besides the seeded ones, and a player logged in to it.
class CrowdedServer {
public:
    explicit CrowdedServer(int junkTeams = kJunkTeams) {
        const std::string file = m_folder.File();
        SocialServer(SocialServerOptions{.databaseFile = file}).Stop();
        social::Database db(file);
        db.Transact([&] {
            db.Run(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO teams (teamName, teamDescribe, teamType, requiredLevel, image, activity, country, "
                "joinedAt) "
                "SELECT 'junk ' || i, '', 'Open', 0, '', '', '', 0 FROM n",
                {junkTeams});
        });
        m_server = std::make_unique<SocialServer>(SocialServerOptions{.databaseFile = file, .teamMatesAct = false});
        m_token = TokenOf(Exchange(Port(), "POST", "google/login", {}, R"({"googleId":"bench","secret":"bench"})"));
    }

    int Port() const { return m_server->Port(); }
    const std::string& Token() const { return m_token; }

private:
    BenchFolder m_folder;
    std::unique_ptr<SocialServer> m_server;
    std::string m_token;
};

void SocialSuggestionAmongThousandsOfTeams(benchmark::State& state) {
    const CrowdedServer server;
    for (auto _ : state)
        benchmark::DoNotOptimize(Exchange(server.Port(), "GET", "team/random/less/fifty", server.Token()));
}
BENCHMARK(SocialSuggestionAmongThousandsOfTeams)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The team board, a search for a word that one seeded team holds, and one for a word that every junk team holds.
void SocialTeamListAmongAHundredThousandTeams(benchmark::State& state) {
    static const CrowdedServer server(kCrowdOfTeams);
    constexpr const char* kKeywords[] = {"", "unny", "junk"};
    constexpr const char* kLabels[] = {"board", "search for one", "search for all"};
    const std::string path = fmt::format("team/list?pageNo=0&limit=50&keyWord={}", kKeywords[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(Exchange(server.Port(), "GET", path, server.Token()));
    state.SetLabel(kLabels[state.range(0)]);
}
BENCHMARK(SocialTeamListAmongAHundredThousandTeams)
    ->DenseRange(0, 2)
    ->Iterations(20)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// `count` characters of four bytes each, the most that a text of that length takes.
std::string Widest(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "\U0002070E";
    return text;
}

/// A server whose file is at every bound at once: 5,000 teams and 10,000 players with the longest names, descriptions
/// and countries, 200 teams full, every team's chat as long as it is kept (1.5 million lines), and a team of fifty
/// whose chat of the widest lines, gifts and requests for lives are as long as they are kept. Two players are logged
/// in: a member of that team, and one with no team.
class FullServer {
public:
    FullServer() {
        const std::string file = m_folder.File();
        Open(file);
        const std::string team =
            Exchange(Port(), "POST", "team/save", m_member, R"({"teamName":"Full","teamType":"Open"})");
        m_team = std::stoi(team.substr(team.find("\"id\":") + sizeof "\"id\":" - 1));
        // A player with a level is never taken for one that did nothing, however long it stays away.
        Exchange(Port(), "POST", "user/update/level", m_loner, R"({"level":30})");
        m_server.reset();
        Fill(file);
        Open(file);
    }

    int Port() const { return m_server->Port(); }
    const std::string& Member() const { return m_member; }
    const std::string& Loner() const { return m_loner; }
    int Team() const { return m_team; }
    /// Moves the server's clock on, so that no limit of a minute is met.
    void NextHour() { m_ticks += social::kTicksPerSecond * social::kHour; }

private:
    /// Starts the server on the file, and logs the two players in.
    void Open(const std::string& file) {
        m_server = std::make_unique<SocialServer>(SocialServerOptions{
            .databaseFile = file, .clock = [this] { return m_ticks.load(); }, .teamMatesAct = false});
        m_member = TokenOf(Exchange(Port(), "POST", "google/login", {}, R"({"googleId":"member","secret":"bench"})"));
        m_loner = TokenOf(Exchange(Port(), "POST", "google/login", {}, R"({"googleId":"loner","secret":"bench"})"));
    }

    void Fill(const std::string& file) const {
        social::Database db(file);
        const std::string name = Widest(58), description = Widest(500), label = Widest(64), line = Widest(1000);
        db.Transact([&] {
            db.Run(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                "INSERT INTO teams (teamName, nameKey, teamDescribe, teamType, requiredLevel, image, activity, "
                "country, "
                "joinedAt) SELECT ?2 || i, 'full ' || i, ?3, 'Open', 0, 'teamlogo_pattern_sun02', ?4, ?4, 0 FROM n",
                {social::kMostTeams - db.Number("SELECT count(*) FROM teams"), name, description, label});
            // Fifty players in each of the first 200 teams founded here, the member's among them, and the rest in
            // none.
            const int64_t firstTeam = m_team + 1;
            db.Run(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                "INSERT INTO players (loginHash, secretHash, name, country, level, teamId, joinTeamTime, acted) "
                "SELECT 'full ' || i, 'full', ?2 || i, ?3, 1 + i % 5000, "
                "CASE WHEN i < 50 THEN ?4 WHEN i < 10000 - 50 * 198 THEN 0 ELSE ?5 + i % 199 END, "
                "'2024-01-01 00:00:00', 1 FROM n",
                {social::kMostPlayers - db.Number("SELECT count(*) FROM players WHERE loginHash IS NOT NULL"), name,
                 label, m_team, firstTeam});
            db.Run(
                "UPDATE teams SET score = (SELECT ifnull(sum(level), 0) FROM players WHERE teamId = teams.id) "
                "WHERE id >= ?",
                {m_team});
            db.Run(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                "INSERT INTO chat (teamId, userId, time, descn) "
                "SELECT ?1, (SELECT min(id) FROM players WHERE teamId = ?1 AND secretHash = 'full') + i % 49, "
                "'2024-01-01 00:00:00', ?2 FROM n",
                {m_team, line});
            // Every other team's chat as long as it is kept too, in lines of a character, so that a list that read
            // every team's would show.
            db.Run(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                "INSERT INTO chat (teamId, userId, time, descn) "
                "SELECT t.id, ?2, '2024-01-01 00:00:00', 'a' FROM teams t, n WHERE t.id != ?1",
                {m_team, db.Number("SELECT min(id) FROM players WHERE teamId = ? AND secretHash = 'full'", {m_team})});
            db.Run(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                "INSERT INTO orders (teamId, userId, createTime, type, remark, amount) "
                "SELECT ?1, (SELECT min(id) FROM players WHERE teamId = ?1 AND secretHash = 'full') + i % 49, "
                "'2024-01-01 00:00:00', 'GIFT_BAG', 'star_pack', 1 FROM n",
                {m_team});
            // Requests for lives are kept until their owners delete them: far more than a page reaches.
            db.Run(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                "INSERT INTO lives (teamId, userId, time, waitingSince) "
                "SELECT ?1, (SELECT min(id) FROM players WHERE teamId = ?1 AND secretHash = 'full') + i % 49, "
                "'2024-01-01 00:00:00', 0 FROM n",
                {m_team});
            db.Run(
                "INSERT INTO helps (livesId, helpUserId, createTime) SELECT l.id, p.id, '2024-01-01 00:00:00' "
                "FROM lives l JOIN players p ON p.teamId = l.teamId AND p.id != l.userId "
                "WHERE l.teamId = ? AND (p.id + l.id) % 10 = 0",
                {m_team});
        });
    }

    BenchFolder m_folder;
    std::atomic<int64_t> m_ticks = 638'396'640'000'000'000;
    std::unique_ptr<SocialServer> m_server;
    std::string m_member, m_loner;
    int m_team = 0;
};

/// Each endpoint at its bound, with every list at its longest and every text at its widest: the time of one request
/// and the size of its reply.
void SocialEndpointAtItsBound(benchmark::State& state) {
    static FullServer server;
    const std::string team = std::to_string(server.Team());
    std::string hundredIds, oneId = "501";
    for (int id = 1; id <= 100; ++id) hundredIds += fmt::format("{}{}", id == 1 ? "" : ",", 500 + id);
    while (oneId.size() < social::kLongestHead - 400) oneId += ",501";
    const struct {
        const char* label;
        std::string method, path, body;
        bool alone = false;
    } cases[] = {
        {"chat, 100 lines", "GET", "chat/list/team/" + team + "?pageNo=1&limit=100"},
        {"gifts, 100", "GET", "order/list/teams/" + team + "?pageNo=1&limit=100"},
        {"requests for lives, 100 of 5,000", "GET", "lives/list?pageNo=10&limit=100&teamId=" + team},
        {"members, 50", "GET", "user/teams/list?pageNo=1&limit=50&teamId=" + team},
        {"players' board, 100", "GET", "user/list?pageNo=10&limit=100"},
        {"players by id, 100", "GET", "user/list/by_ids?userIds=" + hundredIds},
        {"players by id, one as often as a head holds", "GET", "user/list/by_ids?userIds=" + oneId},
        {"teams' board, 100", "GET", "team/list?pageNo=0&limit=100&keyWord="},
        {"search of 500 teams, 100", "GET",
         "team/list?pageNo=0&limit=100&keyWord=%F0%A0%9C%8E%F0%A0%9C%8E%F0%A0%9C%8E"},
        {"suggestion", "GET", "team/random/less/fifty", "", true},
        {"a full team", "GET", "team/info/" + std::to_string(server.Team() + 1)},
        {"a line of 1,000 characters", "POST", "chat/save", fmt::format(R"({{"descn":"{}"}})", Widest(1000))},
        {"a new player past the last", "POST", "google/login", R"({"googleId":"one more","secret":"bench"})", true},
        {"a team past the last", "POST", "team/save", R"({"teamName":"One more","teamType":"Open"})", true},
    };
    const auto& asked = cases[state.range(0)];
    const std::string& token = asked.alone ? server.Loner() : server.Member();
    std::string reply;
    for (auto _ : state) {
        state.PauseTiming();
        server.NextHour();
        state.ResumeTiming();
        reply = Ask(server.Port(), asked.method, asked.path, token, asked.body);
    }
    state.counters["reply_KB"] = static_cast<double>(reply.size()) / 1024;
    state.counters["status"] = std::stoi(reply.substr(sizeof "HTTP/1.1 " - 1, 3));
    state.SetLabel(asked.label);
}
BENCHMARK(SocialEndpointAtItsBound)->DenseRange(0, 13)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A new player's login that removes as much as one request removes: players that did nothing, with their tokens, and
/// the last rows of a team left to its simulated members (the widest chat lines, and requests for lives with their
/// helps), then the team and its fifty members.
void SocialNewPlayerReleasingTheMost(benchmark::State& state) {
    const BenchFolder folder;
    const std::string file = folder.File();
    std::atomic<int64_t> ticks = 638'396'640'000'000'000;
    std::optional<SocialServer> server;
    server.emplace(
        SocialServerOptions{.databaseFile = file, .clock = [&] { return ticks.load(); }, .teamMatesAct = false});
    const std::string line = Widest(1000);
    constexpr int64_t kLeftLines = 15;
    int number = 0;
    int64_t removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ticks += social::kTicksPerSecond * 2 * social::kIdleTime;
        {
            social::Database db(file);
            db.Transact([&] {
                const int64_t before = db.Number("SELECT count(*) FROM players");
                db.Run(
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                    "INSERT INTO players (loginHash, secretHash, name) SELECT 'idle ' || ?2 || ' ' || i, 'idle', "
                    "'idle' FROM n",
                    {social::kPlayersReleasedAtOnce, number});
                db.Run(
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5) "
                    "INSERT INTO tokens (hash, userId, serial) SELECT 'token ' || id || ' ' || i, id, i "
                    "FROM players, n WHERE secretHash = 'idle'");
                db.Run(
                    "INSERT INTO teams (teamName, nameKey, teamDescribe, teamType, requiredLevel, image, activity, "
                    "country, joinedAt, leftSince) VALUES ('left ' || ?1, 'left ' || ?1, '', 'Open', 0, '', '', '', 0, "
                    "1)",
                    {number});
                db.Run(
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                    "INSERT INTO players (name, level, teamId) SELECT 'mate', 30, t.id FROM teams t, n "
                    "WHERE leftSince = 1");
                db.Run(
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?2) "
                    "INSERT INTO chat (teamId, userId, time, descn) SELECT t.id, "
                    "(SELECT min(id) FROM players WHERE teamId = t.id), '2024-01-01 00:00:00', ?1 FROM teams t, n "
                    "WHERE leftSince = 1",
                    {line, kLeftLines});
                db.Run(
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                    "INSERT INTO lives (teamId, userId, time, waitingSince) SELECT t.id, "
                    "(SELECT max(id) FROM players WHERE teamId = t.id AND id <= "
                    "(SELECT min(id) FROM players WHERE teamId = t.id) + i % 250), '2024-01-01 00:00:00', 0 "
                    "FROM teams t, n WHERE leftSince = 1",
                    {social::kRowsReleasedAtOnce - 1 - kLeftLines});
                db.Run(
                    "INSERT INTO helps (livesId, helpUserId, createTime) SELECT l.id, p.id, '2024-01-01 00:00:00' "
                    "FROM lives l JOIN teams t ON t.id = l.teamId AND t.leftSince = 1 "
                    "JOIN players p ON p.teamId = l.teamId AND p.id != l.userId AND p.id % 10 = l.id % 10");
                db.Run("UPDATE teams SET leftSince = 2 WHERE leftSince = 1");
                removed = db.Number("SELECT count(*) FROM players") - before;
            });
            // So that the login's commit does not copy these into the file, as a checkpoint would.
            db.First("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        const std::string login = fmt::format(R"({{"googleId":"fresh {}","secret":"bench"}})", number++);
        state.ResumeTiming();
        Exchange(server->Port(), "POST", "google/login", {}, login);
    }
    if (social::Database(file).Number("SELECT count(*) FROM players WHERE secretHash = 'idle' OR name = 'mate'") != 0)
        throw std::runtime_error("a login left some of what it was to remove");
    state.counters["players_removed"] = static_cast<double>(removed);
}
BENCHMARK(SocialNewPlayerReleasingTheMost)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Floods that another program of the machine can send: each runs on threads of its own against 127.0.0.1 alone, for
/// 30 s, and stops by itself.
enum class Flood {
    ManyRanges,          ///< Requests for a team's whole chat, each asking for it thousands of times over in ranges.
    EndlessHeaders,      ///< Heads whose fields never end, as fast as the server takes them.
    OneByteConnections,  ///< 35,000 connections a second that each send a byte.
    SlowHeads,           ///< 300 heads that never end, a byte every 0.8 s, half of them just short of the limit.
    RepeatedIds,  ///< 300 threads asking, each as fast as it is answered, for one player as often as a head holds.
};

constexpr auto kFloodTime = std::chrono::seconds(30);
/// A flood stops early when the process grows past this, so that the machine is safe even from a server that does not
/// hold.
constexpr size_t kMemoryCeiling = size_t{2} << 30;
/// The floods of requests send on a few connections at a time; the one of connections needs more threads for its rate.
constexpr int kRequestFloodThreads = 2;
constexpr int kOneByteConnectionsPerSecond = 35'000;
constexpr int kOneByteThreads = 4;
constexpr int kSlowHeads = 300;
constexpr auto kSlowHeadPace = std::chrono::milliseconds(800);
constexpr int kRepeatedIdsThreads = 300;
/// How often the game asks while a flood runs.
constexpr auto kGamePace = std::chrono::milliseconds(20);

using Clock = std::chrono::steady_clock;

/// Closes at once, without the farewell that would hold the port for a while.
void Reset(int connection) {
    const linger abrupt{1, 0};
    setsockopt(connection, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    close(connection);
}

size_t ResidentBytes() {
    size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

/// A server with a team whose chat holds the longest page there is, and a player of that team logged in.
class FloodedServer {
public:
    FloodedServer() : m_server(SocialServerOptions{.clock = [this] { return m_ticks.load(); }, .teamMatesAct = false}) {
        m_token = TokenOf(Exchange(Port(), "POST", "google/login", {},
                                   R"({"googleId":"device__bench","secret":"kept by the bench"})"));
        const std::string team =
            Exchange(Port(), "POST", "team/save", m_token, R"({"teamName":"Flooded","teamType":"Open"})");
        const size_t id = team.find("\"id\":") + sizeof "\"id\":" - 1;
        m_team = std::stoi(team.substr(id));
        std::string line;
        for (int i = 0; i < 500; ++i) line += "\u4F60\u597D";
        const std::string chat = fmt::format(R"({{"descn":"{}"}})", line);
        for (int i = 0; i < 100; ++i) {
            // The server's clock moves on, so that no limit of chat per minute is met.
            m_ticks += social::kTicksPerSecond * social::kHour;
            Exchange(Port(), "POST", "chat/save", m_token, chat);
        }
    }

    int Port() const { return m_server.Port(); }
    const std::string& Token() const { return m_token; }
    std::string ChatPath() const { return fmt::format("chat/list/team/{}?pageNo=1&limit=100", m_team); }

private:
    std::atomic<int64_t> m_ticks = 638'396'640'000'000'000;
    SocialServer m_server;
    std::string m_token;
    int m_team = 0;
};

/// Runs a flood on threads of its own until it is stopped or its time is up.
class Flooder {
public:
    Flooder(Flood flood, const FloodedServer& server) : m_end(Clock::now() + kFloodTime) {
        const int port = server.Port();
        switch (flood) {
            case Flood::ManyRanges: {
                std::string ranges = "Range: bytes=0-";
                while (ranges.size() < 7900) ranges += ",0-";
                const std::string head = GameHead(port, "GET", server.ChatPath(), server.Token(), 0);
                const std::string request = head.substr(0, head.size() - 2) + ranges + "\r\n\r\n";
                for (int i = 0; i < kRequestFloodThreads; ++i)
                    Run([this, port, request] { AskAgainAndAgain(port, request); });
                break;
            }
            case Flood::EndlessHeaders:
                for (int i = 0; i < kRequestFloodThreads; ++i) Run([this, port] { SendEndlessHeaders(port); });
                break;
            case Flood::OneByteConnections:
                for (int i = 0; i < kOneByteThreads; ++i) Run([this, port] { OpenOneByteConnections(port); });
                break;
            case Flood::SlowHeads: Run([this, port] { CrawlHeads(port); }); break;
            case Flood::RepeatedIds: {
                std::string ids = "1";
                while (ids.size() < social::kLongestHead - 400) ids += ",1";
                const std::string request =
                    GameHead(port, "GET", fmt::format("user/list/by_ids?userIds={}", ids), server.Token(), 0);
                for (int i = 0; i < kRepeatedIdsThreads; ++i)
                    Run([this, port, request] { AskAgainAndAgain(port, request); });
                break;
            }
        }
    }

    ~Flooder() { Stop(); }

    /// Asks the threads to stop; from any thread.
    void Halt() { m_stop = true; }

    /// Stops the threads and waits for them; from the owner's thread.
    void Stop() {
        Halt();
        for (std::thread& thread : m_threads)
            if (thread.joinable()) thread.join();
    }

    bool Running() const { return !m_stop && Clock::now() < m_end; }

    /// Requests or connections sent, and those that the server ended before they were done (for the floods of
    /// requests, those that it answered with no success).
    std::atomic<int64_t> sent = 0;
    std::atomic<int64_t> ended = 0;
    /// The largest reply that a request of the flood was given, and the most that a connection of it sent.
    std::atomic<int64_t> largestReply = 0;
    std::atomic<int64_t> mostTaken = 0;

private:
    void Run(std::function<void()> work) { m_threads.emplace_back(std::move(work)); }

    static void Raise(std::atomic<int64_t>& most, int64_t value) {
        for (int64_t seen = most; value > seen && !most.compare_exchange_weak(seen, value);) {
        }
    }

    /// Sends the request again as soon as each reply has come.
    void AskAgainAndAgain(int port, const std::string& request) {
        char buffer[1 << 16];
        while (Running()) {
            const int connection = TryConnect(port);
            if (connection < 0) continue;
            send(connection, request.data(), request.size(), MSG_NOSIGNAL);
            int64_t reply = 0;
            bool answered = false;
            for (ssize_t received; Running() && (received = recv(connection, buffer, sizeof buffer, 0)) > 0;) {
                if (reply == 0) answered = std::string_view(buffer, received).starts_with("HTTP/1.1 2");
                reply += received;
            }
            close(connection);
            ++sent;
            ended += !answered;
            Raise(largestReply, reply);
        }
    }

    void SendEndlessHeaders(int port) {
        std::string fields;
        while (fields.size() < (1 << 16)) fields += "X-Filler: " + std::string(54, 'a') + "\r\n";
        const std::string head =
            "GET /social_app/app/common/date HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n";
        while (Running()) {
            const int connection = TryConnect(port);
            if (connection < 0) continue;
            const timeval patience{1, 0};
            setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
            int64_t taken = send(connection, head.data(), head.size(), MSG_NOSIGNAL);
            for (ssize_t put; Running() && (put = send(connection, fields.data(), fields.size(), MSG_NOSIGNAL)) > 0;)
                taken += put;
            ended += Running();
            Reset(connection);
            ++sent;
            Raise(mostTaken, taken);
        }
    }

    void OpenOneByteConnections(int port) {
        const auto interval =
            std::chrono::nanoseconds(std::chrono::seconds(1)) * kOneByteThreads / kOneByteConnectionsPerSecond;
        std::deque<int> open;
        for (auto next = Clock::now(); Running(); next += interval) {
            if (Clock::now() < next) std::this_thread::sleep_until(next);
            const int connection = TryConnect(port);
            if (connection < 0) continue;
            send(connection, "G", 1, MSG_NOSIGNAL);
            ++sent;
            open.push_back(connection);
            if (open.size() > 1000) {
                Reset(open.front());
                open.pop_front();
            }
        }
        for (const int connection : open) Reset(connection);
    }

    void CrawlHeads(int port) {
        const std::string start =
            "GET /social_app/app/common/date HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\nX-Filler: ";
        std::string nearLimit = start;
        nearLimit.resize(social::kLongestHead - 1, 'a');
        struct Head {
            int connection = -1;
            Clock::time_point next;
        };
        std::vector<Head> heads(kSlowHeads);
        std::vector<pollfd> watched(heads.size());
        while (Running()) {
            const Clock::time_point now = Clock::now();
            for (size_t i = 0; i < heads.size(); ++i) {
                Head& head = heads[i];
                if (now < head.next) continue;
                head.next = now + kSlowHeadPace;
                if (head.connection < 0) {
                    head.connection = TryConnect(port);
                    const std::string& opening = i % 2 ? nearLimit : start;
                    if (head.connection >= 0) send(head.connection, opening.data(), opening.size(), MSG_NOSIGNAL);
                    ++sent;
                } else {
                    send(head.connection, "a", 1, MSG_NOSIGNAL);
                }
            }
            for (size_t i = 0; i < heads.size(); ++i) watched[i] = {heads[i].connection, POLLIN, 0};
            if (poll(watched.data(), watched.size(), 10) <= 0) continue;
            for (size_t i = 0; i < heads.size(); ++i)
                if (watched[i].revents != 0) {
                    Reset(std::exchange(heads[i].connection, -1));
                    ++ended;
                }
        }
        for (const Head& head : heads)
            if (head.connection >= 0) Reset(head.connection);
    }

    Clock::time_point m_end;
    std::atomic<bool> m_stop = false;
    std::vector<std::thread> m_threads;
};

/// The server's listening socket, found among the process's descriptors; -1 when there is none.
int ListeningSocket(int port) {
    for (int descriptor = 0; descriptor < 1024; ++descriptor) {
        int listening = 0;
        socklen_t size = sizeof listening;
        sockaddr_in address{};
        socklen_t length = sizeof address;
        if (getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 && listening &&
            getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
            ntohs(address.sin_port) == port)
            return descriptor;
    }
    return -1;
}

/// The connections that the system holds for the server to take: for a listening socket, the system gives their
/// number as the unacknowledged.
double ConnectionsToTake(int listening) {
    tcp_info info{};
    socklen_t size = sizeof info;
    return getsockopt(listening, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 ? info.tcpi_unacked : 0;
}

double Percentile(const std::vector<double>& sorted, int percent) {
    return sorted.empty() ? 0 : sorted[sorted.size() * percent / 100];
}

/// The game's own requests while another program floods the server: how many are answered, how fast (the median, the
/// 90th and 99th percentiles and the slowest), how many connections the system held for the server to take as the
/// game's came in, and how large the process grows.
void SocialGameBesideAFlood(benchmark::State& state, Flood flood) {
    AllowManyConnections();
    const FloodedServer server;
    const std::string request = GameHead(server.Port(), "GET", "user/info/me", server.Token(), 0);
    const int listening = ListeningSocket(server.Port());
    for (auto _ : state) {
        const size_t before = ResidentBytes();
        std::atomic<size_t> peak = before;
        Flooder flooder(flood, server);
        std::atomic<bool> done = false;
        std::thread watcher([&] {
            while (!done) {
                peak = std::max(peak.load(), ResidentBytes());
                if (peak > kMemoryCeiling) flooder.Halt();
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        std::vector<double> times, ahead;
        int answered = 0;
        for (auto next = Clock::now(); flooder.Running(); next += kGamePace) {
            std::this_thread::sleep_until(next);
            const auto start = Clock::now();
            const int connection = TryConnect(server.Port());
            if (connection < 0) {
                times.push_back(1e9);
                continue;
            }
            ahead.push_back(ConnectionsToTake(listening));
            const timeval patience{2, 0};
            setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            send(connection, request.data(), request.size(), MSG_NOSIGNAL);
            answered += ReadReply(connection).starts_with("HTTP/1.1 200");
            close(connection);
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        const bool cutShort = peak > kMemoryCeiling;
        flooder.Stop();
        done = true;
        watcher.join();

        std::ranges::sort(times);
        std::ranges::sort(ahead);
        state.counters["asked"] = static_cast<double>(times.size());
        state.counters["answered"] = answered;
        state.counters["p50_ms"] = Percentile(times, 50);
        state.counters["p90_ms"] = Percentile(times, 90);
        state.counters["p99_ms"] = Percentile(times, 99);
        state.counters["slowest_ms"] = times.empty() ? 0 : times.back();
        state.counters["to_take_p50"] = Percentile(ahead, 50);
        state.counters["to_take_p99"] = Percentile(ahead, 99);
        state.counters["resident_MB_before"] = static_cast<double>(before) / (1 << 20);
        state.counters["resident_MB_peak"] = static_cast<double>(peak.load()) / (1 << 20);
        state.counters["flood_sent"] = static_cast<double>(flooder.sent);
        state.counters["flood_ended"] = static_cast<double>(flooder.ended);
        if (flood == Flood::ManyRanges || flood == Flood::RepeatedIds)
            state.counters["largest_reply_KB"] = flooder.largestReply / 1024.0;
        if (flood == Flood::EndlessHeaders) state.counters["most_taken_KB"] = flooder.mostTaken / 1024.0;
        if (cutShort) state.SetLabel("stopped early: the process outgrew the ceiling");
    }
}
[[maybe_unused]] const bool kFloodsRegistered = [] {
    for (const auto& [name, flood] : {std::pair("many_ranges", Flood::ManyRanges),
                                      {"endless_headers", Flood::EndlessHeaders},
                                      {"one_byte_connections", Flood::OneByteConnections},
                                      {"slow_heads", Flood::SlowHeads},
                                      {"repeated_ids", Flood::RepeatedIds}})
        benchmark::RegisterBenchmark(fmt::format("SocialGameBesideAFlood/{}", name).c_str(), SocialGameBesideAFlood,
                                     flood)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kSecond);
    return true;
}();

}  // namespace
}  // namespace vireo
