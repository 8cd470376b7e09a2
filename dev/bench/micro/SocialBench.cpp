// What the team server costs under a hostile load: silent connections, and a great many teams. In real time, since
// the server's threads do the work.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "standins/social/SocialServer.h"
#include "standins/social/storage/Database.h"

namespace vireo {
namespace {

constexpr int kSilentConnections = 1000;
constexpr int kJunkTeams = 13'000;
/// As many teams as a program that floods could make before the limits on new ones.
constexpr int kCrowdOfTeams = 100'000;

int Connect(int port) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot connect");
    return connection;
}

/// Sends a request as the game does and returns the whole reply.
std::string Exchange(int port, std::string_view method, std::string_view path, std::string_view token = {},
                     std::string_view body = {}) {
    const int connection = Connect(port);
    const std::string request = fmt::format(
        "{} /social_app/app/{} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Type: application/json\r\ntoken: {}\r\n"
        "Content-Length: {}\r\n\r\n{}",
        method, path, port, token, body.size(), body);
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    char buffer[4096];
    for (ssize_t received; (received = recv(connection, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, received);
    close(connection);
    if (!reply.starts_with("HTTP/1.1 200")) throw std::runtime_error("no answer: " + reply.substr(0, 40));
    return reply;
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

/// A server whose file holds thousands of teams besides the seeded ones, and a player logged in to it.
class CrowdedServer {
public:
    explicit CrowdedServer(int junkTeams = kJunkTeams) {
        const std::string folder = std::filesystem::temp_directory_path() / "vireo-social-bench-XXXXXX";
        m_folder = folder;
        if (!mkdtemp(m_folder.data())) throw std::runtime_error("no temporary folder");
        const std::string file = m_folder + "/social.db";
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
        m_server.emplace(SocialServerOptions{.databaseFile = file, .teamMatesAct = false});
        const std::string login =
            Exchange(Port(), "POST", "google/login", {}, R"({"googleId":"bench","secret":"bench"})");
        const size_t token = login.find("\"token\":\"") + sizeof "\"token\":\"" - 1;
        m_token = login.substr(token, login.find('"', token) - token);
    }

    ~CrowdedServer() {
        m_server.reset();
        std::filesystem::remove_all(m_folder);
    }

    int Port() const { return m_server->Port(); }
    const std::string& Token() const { return m_token; }

private:
    std::string m_folder;
    std::optional<SocialServer> m_server;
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

}  // namespace
}  // namespace vireo
