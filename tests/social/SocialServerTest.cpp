// One file, because the HTTP and JSON headers are slow to compile.
#include "standins/social/SocialServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <numeric>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "standins/social/Doorway.h"
#include "standins/social/ServerTime.h"
#include "support/LocalSockets.h"

namespace vireo {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;
using std::to_string;

using social::kTicksPerSecond;
// Runs a SocialServer inside the test process and talks to it as the game would, over loopback or
// a Unix socket, checking its replies, its limits and what it leaves on disk. Each test starts
// with an empty folder and a server that was given no file; a test that needs a file, simulated
// team mates, a device login or a socket calls Start again with those. The server reads its time
// from the fixture's clock, so Pass makes minutes or days go by at once. Requests go through Send,
// and raw connections serve where the bytes or the timing matter. Errors that the server reports
// are gathered, and any that a test has not taken out fail it at the end.
constexpr int64_t kNewYear2024 = 638'396'640'000'000'000;

// One reply, whose body is parsed anew by each call. A body that is not JSON, or lacks the member
// asked for, throws and so fails the test; the two checks of the outcome look at the status first,
// so that a missing reply, with its empty body, is simply false.
struct Answer {
    int status = 0;  ///< 0 when no reply came.
    std::string body;

    Json Member(const char* name) const { return Json::parse(body).at(name); }
    Json Data() const { return Member("data"); }
    Json List() const { return Data().at("list"); }
    bool Succeeded() const { return status == 200 && Member("msg") == "success"; }
    // Refusals that a player should read come with HTTP status 200 and a code of 500 inside the
    // body. Those that mean a bad or forbidden request have an HTTP status of their own, for which
    // this is false.
    bool RefusedPolitely() const { return status == 200 && Member("code") == 500 && Member("msg") != "success"; }
};

// Who a request is sent as. A default one has an empty token, for requests that need no login; one
// made from a token alone keeps id 0, so a test that needs the id uses LogIn or asks with Me.
struct Player {
    std::string token;
    int id = 0;
};

/// Something put where the server's file will be, and the fault that the server finds with it.
struct Planted {
    const char* what;
    std::function<void()> plant;
    // What the error must say. It is empty for something that the server should clear away and
    // start in spite of.
    std::string fault;
    /// Only an administrator can give a file to another account.
    bool byAnotherAccount = false;
};

/// Leaves a socket at `file` with nobody to answer on it, as a run that was killed does.
void LeaveStaleSocket(const std::string& file) {
    // Binding creates the name in the file system and closing the descriptor does not remove it,
    // so the name stays while a connection to it is refused.
    const int bound = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address was zeroed and one byte is held back, so the path stays terminated; a longer
    // path would be cut short.
    file.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << file;
    ASSERT_EQ(listen(bound, 1), 0);
    close(bound);
}

class SocialServerTest : public testing::Test {
protected:
    // mkdtemp fills in the X's of the name in place and makes the folder with access for its owner
    // alone, which the socket tests rely on.
    void SetUp() override {
        m_folder = testing::TempDir() + "social-XXXXXX";
        ASSERT_TRUE(mkdtemp(m_folder.data()));
        Start(false);
    }

    void TearDown() override {
        // The server goes first: its callbacks write to m_errors and its files lie in the folder
        // that is removed next. A test that expects an error empties the list itself with
        // std::exchange.
        m_server.reset();
        std::filesystem::remove_all(m_folder);
        EXPECT_EQ(m_errors, std::vector<std::string>());
    }

    void Start(bool teamMatesAct, const std::string& file = {}, std::optional<DeviceLogin> deviceLogin = {},
               const std::string& socketFile = {}) {
        // The old server must let go of its file or socket before the new one opens it. Assignment
        // alone would build the new one while the old one still ran. When the constructor throws,
        // no server is left, and the next Start begins from there.
        m_server.reset();
        m_server = std::make_unique<SocialServer>(Options(teamMatesAct, file, deviceLogin, socketFile));
    }

    SocialServerOptions Options(bool teamMatesAct, const std::string& file = {},
                                std::optional<DeviceLogin> deviceLogin = {}, const std::string& socketFile = {}) {
        // Port 0 lets the system pick a free port, which the tests read back with Port, so runs
        // side by side do not collide. Both callbacks hold the fixture, so a server made from
        // these options must not outlive it.
        return {file,
                0,
                [this] { return m_ticks.load(); },
                teamMatesAct,
                [this](const std::string& error) { m_errors.push_back(error); },
                deviceLogin,
                socketFile};
    }

    std::string File() const { return m_folder + "/social.db"; }
    // Reads the file as it lies on disk, without SQLite, so a test can look for text that should
    // not be in it or compare it byte for byte.
    std::string FileBytes() const { return (std::ostringstream() << std::ifstream(File()).rdbuf()).str(); }
    // Moves the server's clock and not the real one. A negative time turns it back, which tests
    // use to show that order and pace do not depend on a clock that only rises.
    void Pass(std::chrono::seconds time) { m_ticks += time.count() * kTicksPerSecond; }

    /// Stops the server and runs `sql` on its file, as another program would.
    void Alter(const char* sql) {
        // The server is stopped first so that the file is closed and complete when SQL changes it.
        // It stays stopped: a test must call Start with the same file before its next request,
        // because every request goes through m_server.
        m_server.reset();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // Sends one request on a connection of its own. The token header is sent even when it is
    // empty. When no reply comes, the answer has status 0 and an empty body instead of an
    // exception.
    Answer Send(const std::string& method, const Player& as, const std::string& path, const std::string& body) {
        httplib::Request request;
        request.method = method;
        request.path = "/social_app/app/" + path;
        request.headers = {{"token", as.token}, {"Content-Type", "application/json"}};
        request.body = body;
        if (!m_server->SocketFile().empty()) return SendOnSocket(request);
        const auto result = httplib::Client("127.0.0.1", m_server->Port()).send(request);
        return result ? Answer{result->status, result->body} : Answer{};
    }

    /// The library's client speaks TCP alone; on a socket, the request is written as the game's client writes it.
    Answer SendOnSocket(const httplib::Request& request) {
        // The host is named without a port, since a socket has none; the server refuses
        // localhost:80 there.
        std::string text = request.method + " " + request.path + " HTTP/1.1\r\nHost: localhost\r\n";
        for (const auto& [name, value] : request.headers) text.append(name).append(": ").append(value).append("\r\n");
        text += "Content-Length: " + to_string(request.body.size()) + "\r\n\r\n" + request.body;
        const int connection = ConnectToSocket(m_server->SocketFile());
        if (connection < 0) return {};
        std::string reply;
        // Without MSG_NOSIGNAL, a server that has already closed its end would kill the whole test
        // process with SIGPIPE; with it the send fails and the reply stays empty.
        if (send(connection, text.data(), text.size(), MSG_NOSIGNAL) == std::ssize(text)) {
            std::array<char, 4096> bytes{};
            // Reads until the server closes the connection, so this counts on one reply for each
            // connection.
            for (ssize_t got = 0; (got = recv(connection, bytes.data(), bytes.size(), 0)) > 0;)
                reply.append(bytes.data(), got);
        }
        close(connection);
        const size_t body = reply.find("\r\n\r\n");
        // A reply that is cut off before its blank line counts as none. In one that passes, the
        // status is the three characters after "HTTP/1.1 ", at 9 to 11.
        if (!reply.starts_with("HTTP/1.1 ") || body == std::string::npos) return {};
        return {std::stoi(reply.substr(9, 3)), reply.substr(body + 4)};
    }

    Answer Get(const Player& as, const std::string& path) { return Send("GET", as, path, ""); }
    // The default body is JSON null and is sent as no body at all. A request that needs an empty
    // object, such as the one for lives, must be given Json::object().
    Answer Post(const Player& as, const std::string& path, const Json& body = {}) {
        return Send("POST", as, path, body.is_null() ? "" : body.dump());
    }

    /// The head of a request as the game sends it, less its closing blank line.
    std::string Head(const std::string& method, const std::string& path) const {
        // The blank line is left out so that a test can add fields, or stop there and leave the
        // request unfinished. The head has two fields of its own, which the test of the field
        // limit subtracts.
        return method + " /social_app/app/" + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + to_string(m_server->Port()) +
               "\r\nContent-Type: application/json\r\n";
    }

    /// A connection that has sent `bytes` and nothing else.
    int Connect(const std::string& bytes) {
        // The caller owns the descriptor that is returned and must close it, mostly by handing it
        // to ReadStatusAndClose.
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(m_server->Port()), {htonl(INADDR_LOOPBACK)}, {}};
        EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(write(connection, bytes.data(), bytes.size()), std::ssize(bytes));
        return connection;
    }

    /// Closes at once, without the farewell that would hold the port for a while.
    static void Reset(int connection) {
        // Lingering for zero seconds makes close send a reset, so the port is free again at once.
        // The flood test opens so many connections that ports held back would run out.
        const linger abrupt{1, 0};
        setsockopt(connection, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        close(connection);
    }

    /// The status of the answer to `request` on the Unix socket `file`: "" when none came.
    static std::string AskOnSocket(const std::string& file, const std::string& request) {
        const int connection = ConnectToSocket(file);
        // This tells a connection that was never made from one that was accepted and then closed
        // without a reply, which gives an empty string.
        if (connection < 0) return "not let in";
        send(connection, request.data(), request.size(), MSG_NOSIGNAL);
        return ReadStatusAndClose(connection);
    }

    static std::string ReadStatusAndClose(int connection) {
        // The line has room for exactly twelve characters, as many as "HTTP/1.1 200", and the last
        // three are the status. MSG_WAITALL keeps a reply that arrives in pieces from being cut
        // short. An end, a reset or a timeout before the first byte gives an empty string.
        std::string line(sizeof "HTTP/1.1 200" - 1, ' ');
        const bool replied = recv(connection, line.data(), line.size(), MSG_WAITALL) > 0;
        close(connection);
        return replied ? line.substr(line.size() - 3) : "";
    }

    /// What the game sends to log in as `name`: the id that its log shows, and the secret that it keeps to itself.
    static Json Login(const std::string& name) {
        // Both values follow from the name, so logging in twice with one name finds the same
        // player, and a test can pair the id with another secret to stand for someone else.
        return {{"googleId", "device__" + name}, {"secret", "kept by " + name}};
    }

    // Logs in and then sets a name and a level, which makes the player one that has done
    // something; one that has only logged in is cleared away after a day. Logging in again with
    // the default level does no harm to a higher one, as a level does not fall.
    Player LogIn(const std::string& name, int level = 30) {
        Player player{Post({}, "google/login", Login(name)).Data().at("token")};
        EXPECT_TRUE(
            Post(player, "user/update", {{"country", nullptr}, {"name", name}, {"isGoldenPass", 1}}).Succeeded());
        EXPECT_TRUE(Post(player, "user/update/level", {{"level", level}}).Succeeded());
        player.id = Me(player).at("id");
        return player;
    }

    Json Me(const Player& as) { return Get(as, "user/info/me").Data(); }
    Json Team(const Player& as, int team) { return Get(as, "team/info/" + to_string(team)).Data(); }
    // Gives at most the 30 newest lines, with the newest at index 0.
    Json Chat(const Player& as, int team) {
        return Get(as, "chat/list/team/" + to_string(team) + "?pageNo=1&limit=30").List();
    }
    Json Lives(const Player& as, int team) {
        return Get(as, "lives/list?pageNo=1&limit=30&teamId=" + to_string(team)).List();
    }
    Json Helps(const Player& as, int lives) { return Get(as, "lives/" + to_string(lives) + "/helps").Data(); }
    // The word goes into the address as it is, so the caller writes blanks and special characters
    // percent-encoded, as in Team%207.
    Json Search(const Player& as, const std::string& word) {
        return Get(as, "team/list?pageNo=0&limit=50&keyWord=" + word).List();
    }
    Answer Join(const Player& as, int team) { return Post(as, "user/team/save", {{"teamId", team}}); }
    Answer Help(const Player& as, int lives) { return Post(as, "lives/" + to_string(lives) + "/help"); }
    // Throws when the request is refused, because there is no id then. Tests that expect a refusal
    // post to lives/save themselves.
    int Ask(const Player& as) { return Post(as, "lives/save", Json::object()).Data().at("id"); }
    // Takes the first team that the search finds and throws if there is none, so a changed seed
    // shows up here and not as a puzzling refusal later.
    int Seeded(const Player& as, const std::string& word) { return Search(as, word).at(0).at("id"); }
    // Founds a team led by the player and gives its id. The player must not be in a team already,
    // and the name must be free, so tests that found several pass their own names.
    int Found(const Player& as, const std::string& name = "Testers", const std::string& type = "Open") {
        return Post(as, "team/save", {{"teamName", name}, {"teamType", type}}).Data().at("id");
    }

    std::string m_folder;
    // Atomic because the server's threads read the clock while a test moves it.
    std::atomic<int64_t> m_ticks = kNewYear2024;
    std::vector<std::string> m_errors;
    // Declared last and so destroyed first, while the clock and the error list that its callbacks
    // use still exist.
    std::unique_ptr<SocialServer> m_server;
};

TEST_F(SocialServerTest, DateFollowsTheClockAndNeedsNoToken) {
    // New Year plus 59 days is the 29th of February, since January takes 31 of them and 2024 is a
    // leap year. The time of day follows from the rest.
    Pass(59 * 24h + 13h + 5min + 9s);
    EXPECT_EQ(Get({}, "common/date").Data(), "2024-02-29 13:05:09");
}

TEST_F(SocialServerTest, LoginFindsTheSamePlayerAndKeepsItsLastFewTokens) {
    const Player first = LogIn("Ann"), again = LogIn("Ann"), other = LogIn("Bob");
    EXPECT_NE(first.token, again.token);
    EXPECT_EQ(Me(first).at("id"), again.id);
    EXPECT_NE(other.id, first.id);
    // The ids are parted by an encoded comma. The reply is searched for the start of a login id,
    // because other players may see a name but not what its owner logs in with.
    const Answer both = Get(other, "user/list/by_ids?userIds=" + to_string(first.id) + "%2C" + to_string(other.id));
    EXPECT_EQ(both.Data().size(), 2u);
    EXPECT_EQ(both.body.find("device__"), std::string::npos);
    EXPECT_EQ(Get(other, "user/info/" + to_string(first.id)).Data().at("name"), "Ann");

    std::vector<Player> logins{first, again};
    for (int i = 0; i < 8; ++i) logins.push_back({Post({}, "google/login", Login("Ann")).Data().at("token")});
    // Ann has logged in ten times by now: twice above and eight times in the loop. Her newest five
    // tokens still work and the five before them are refused, while Bob's single token is
    // untouched by her logins.
    for (size_t i = 0; i < logins.size(); ++i) EXPECT_EQ(Get(logins[i], "user/info/me").status, i < 5 ? 401 : 200) << i;
    EXPECT_EQ(Me(other).at("id"), other.id);
}

TEST_F(SocialServerTest, BoardsAreSeededAndRanked) {
    // 5000 is the highest level, so Ann leads the players' board, and the team that she founds is
    // named in its first row.
    const Player ann = LogIn("Ann", 5000), bob = LogIn("Bob", 30);
    const int salt = Found(ann, "Salt & Pepper");
    Found(bob, "Caf\u00E9 Cr\u00E8me");
    const Json players = Get(ann, "user/list?pageNo=1&limit=100").List();
    ASSERT_EQ(players.size(), 100u);
    EXPECT_EQ(players[0].at("teamName"), "Salt & Pepper");
    // Reading the list backwards and asking for rising levels allows equal neighbours, which a
    // strict comparison from the front would reject.
    EXPECT_TRUE(
        std::is_sorted(players.rbegin(), players.rend(), [](auto& a, auto& b) { return a["level"] < b["level"]; }));

    const Json teams = Search(ann, "");
    EXPECT_GT(teams.size(), 20u);
    EXPECT_TRUE(std::is_sorted(teams.rbegin(), teams.rend(), [](auto& a, auto& b) { return a["score"] < b["score"]; }));
    EXPECT_EQ(teams[0].at("image").get<std::string>().rfind("teamlogo_", 0), 0u);
    // A search finds a part of a name in any case; a keyword too short for the index looks among the best teams.
    const std::pair<std::string, size_t> searches[] = {
        {"T%20%26%20p", 1}, {"sALT", 1},      {"CAF%C3%89", 1}, {"%25", 0}, {"%27%20OR%201--", 0},
        {"%22", 0},         {"%22)%20OR", 0}, {"Ow", 5},        {"OWL", 1}, {"Nowhere", 0},
    };
    // Percent signs, quotes and pieces of SQL must be looked up as plain text. No team name
    // contains them, so they find nothing, and do not match everything or break the query.
    for (const auto& [word, found] : searches) EXPECT_EQ(Search(ann, word).size(), found) << word;
    EXPECT_EQ(Get(ann, "team/list?pageNo=11&limit=100").status, 400);

    // The board's score follows the members as they come, rise and go.
    Post(bob, "user/team/leave");
    // Bob has to leave the team he founded before he can join this one. He enters with level 30
    // and rises to 45 while a member, so the score is 5000 + 45; once he leaves it is Ann's 5000
    // again.
    Join(bob, salt);
    Post(bob, "user/update/level", {{"level", 45}});
    EXPECT_EQ(Team(ann, salt).at("score"), 5045);
    Post(bob, "user/team/leave");
    EXPECT_EQ(Team(ann, salt).at("score"), 5000);

    const Json suggested = Get(ann, "team/random/less/fifty").Data();
    EXPECT_EQ(suggested.size(), 20u);
    // The capacity in a reply is the number of members that a team has now, so a suggested team
    // still has a place free.
    for (const Json& team : suggested) EXPECT_LT(team.at("capacity"), 50);
}

TEST_F(SocialServerTest, TheBestPlayersAreSpreadOverTeamsThatEachWearTheirOwnLogo) {
    const Player ann = LogIn("Ann");
    std::set<std::string> teams, logos;
    for (const Json& player : Get(ann, "user/list?pageNo=1&limit=10").List()) {
        teams.insert(player.at("teamName"));
        logos.insert(player.at("teamImage"));
    }
    EXPECT_GE(teams.size(), 5u);
    // As many logos as teams among the ten best means that no two of those teams share one. The
    // same is then checked for every team that an empty search lists.
    EXPECT_EQ(logos.size(), teams.size());

    std::set<std::string> worn;
    const Json seeded = Search(ann, "");
    for (const Json& team : seeded) worn.insert(team.at("image"));
    EXPECT_EQ(worn.size(), seeded.size());
}

TEST_F(SocialServerTest, JoinIsRefusedInsideAnOkReply) {
    const Player ann = LogIn("Ann");
    // The first id belongs to no team, and the others are teams that do exist but turn Ann away.
    // The screen has to show the reason in each case, so the refusal comes inside a reply with
    // status 200.
    for (const int team : {9999, Seeded(ann, "Golden"), Seeded(ann, "Owls"), Seeded(ann, "Rocket")})
        EXPECT_TRUE(Join(ann, team).RefusedPolitely()) << team;
    EXPECT_EQ(Join(ann, Seeded(ann, "Sunny")).Data().at("joinTeamTime"), "2024-01-01 00:00:00");
    // Ann is a member of another team by now.
    EXPECT_TRUE(Join(ann, Seeded(ann, "Foxes")).RefusedPolitely());
}

TEST_F(SocialServerTest, TeamIsEditedInheritedAndDeleted) {
    const Player ann = LogIn("Ann", 30), bob = LogIn("Bob", 40), cat = LogIn("Cat", 50);
    const int team = Found(ann);
    Join(bob, team);
    Join(cat, team);
    // The new name is sent but not taken: the reply below still says Testers, while the type has
    // changed. Closing the team and asking for level 50 leaves those already in it as members.
    Post(ann, "team/update/" + to_string(team), {{"teamName", "Other"}, {"teamType", "Close"}, {"requiredLevel", 50}});
    const Json info = Team(bob, team);
    // Three members with levels 30, 40 and 50 give a score of 120.
    EXPECT_EQ(Json({info["teamName"], info["teamType"], info["capacity"], info["score"]}),
              Json({"Testers", "Close", 3, 120}));
    EXPECT_EQ(Get(ann, "user/teams/list?pageNo=1&limit=50&teamId=" + to_string(team)).List().at(0).at("name"), "Cat");

    // Cat gives two helps and asks for lives herself before she is sent away. Leaving must reset
    // her count of helps to 0 and remove her own request, while the requests of Ann and Bob stay.
    for (const Player& asker : {ann, bob}) EXPECT_TRUE(Help(cat, Ask(asker)).Succeeded());
    EXPECT_EQ(Me(cat).at("helps"), 2);
    Ask(cat);
    EXPECT_TRUE(Post(ann, "team/kick_out", {{"kickOutUserId", cat.id}}).Succeeded());
    EXPECT_EQ(Me(cat).at("teamId"), 0);
    EXPECT_EQ(Me(cat).at("helps"), 0);
    EXPECT_EQ(Me(bob).at("isLeader"), 0);
    const Json left = Lives(bob, team);
    EXPECT_EQ(left.size(), 2u);
    EXPECT_TRUE(std::ranges::none_of(left, [&](const Json& lives) { return lives.at("userId") == cat.id; }));

    // The lead passes to Bob, who is the last member left. When he goes too, the team is deleted
    // and its info is null.
    Post(ann, "user/team/leave");
    EXPECT_EQ(Me(ann).at("isLeader"), 0);
    EXPECT_EQ(Me(bob).at("isLeader"), 1);
    Post(bob, "user/team/leave");
    EXPECT_TRUE(Team(bob, team).is_null());
    // A new team gets a higher id than the deleted one, so an id that a client still remembers
    // does not lead to a stranger's team.
    EXPECT_GT(Found(bob), team);
}

TEST_F(SocialServerTest, FeedNamesTheTokensOwnerAndItsTimesRiseStrictly) {
    const Player ann = LogIn("Ann"), bob = LogIn("Bob");
    const int team = Found(ann);
    std::string last = Join(bob, team).Data().at("joinTeamTime");
    Post(ann, "order/save", {{"id", 0}, {"amount", 1}, {"orderType", "GIFT_BAG"}, {"remark", "star_pack"}});
    const Json order = Get(bob, "order/list/teams/" + to_string(team)).List().at(0);
    // The clock has not moved since Bob joined, and still the gift is later: the server pushes a
    // stamp on when it would not be after the one before. The times compare as text because their
    // parts have a fixed width and run from year to second.
    EXPECT_GT(order.at("createTime"), last);
    EXPECT_EQ(Json({order["userName"], order["remark"]}), Json({"Ann", "star_pack"}));

    for (int i = 0; i < 32; ++i) {
        // The clock goes back an hour before each line, 32 hours in all, and still each stamp must
        // be later than the last.
        Pass(-1h);
        // Bob sends this with his own token but writes Ann's id and name into it. The newest line
        // below must carry Bob's id and name.
        const Json forged = {
            {"teamId", team}, {"userId", ann.id}, {"userName", "Ann"}, {"descn", "你好 " + to_string(i)}};
        const std::string time = Post(bob, "chat/save", forged).Data().at("time");
        EXPECT_GT(time, std::exchange(last, time));
    }
    const Json chat = Chat(ann, team);
    ASSERT_EQ(chat.size(), 30u);
    const Json& newest = chat[0];
    EXPECT_EQ(Json({newest["descn"], newest["userId"], newest["userName"], newest["isGoldenPass"]}),
              Json({"你好 31", bob.id, "Bob", 1}));
}

TEST_F(SocialServerTest, RequestTakesFiveHelpsEvenWhenTheyRace) {
    const Player ann = LogIn("Ann"), bob = LogIn("Bob"), stranger = LogIn("Eve");
    const int team = Found(ann), lives = Ask(ann);
    Join(bob, team);
    EXPECT_TRUE(Help(bob, lives).Succeeded());
    // Ann asked for the lives herself, Bob has already helped, and Eve is not in the team. None of
    // the three may use up one of the five places.
    for (const Player& player : {ann, bob, stranger}) EXPECT_TRUE(Help(player, lives).RefusedPolitely());
    EXPECT_TRUE(Help(bob, lives + 1).RefusedPolitely());

    std::vector<Player> mates;
    for (int i = 0; i < 12; ++i) Join(mates.emplace_back(LogIn("Mate" + to_string(i))), team);
    std::vector<std::future<Answer>> answers;
    answers.reserve(std::size(mates));
    // All twelve send at once, each on a connection of its own. Bob's help has taken one place, so
    // exactly four of them may succeed; reading the count and adding to it in separate steps could
    // let more through.
    for (const Player& mate : mates)
        answers.push_back(std::async(std::launch::async, [&] { return Help(mate, lives); }));
    EXPECT_EQ(std::ranges::count_if(answers, [](auto& answer) { return answer.get().Succeeded(); }), 4);
    EXPECT_EQ(Lives(ann, team).at(0).at("helpCount"), 5);
    const Json help = Helps(ann, lives).at(0);
    EXPECT_EQ(Json({help["userName"], help["livesId"], help["isUse"]}), Json({"Bob", lives, false}));

    // Deleting the same request again succeeds as well, so a client that lost the first reply can
    // simply repeat it.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Post(ann, "lives/delete/" + to_string(lives)).Succeeded());
    EXPECT_TRUE(Lives(ann, team).empty());
    Pass(4h);
    // The four hours must pass first, because deleting a request does not end its cooldown.
    EXPECT_GT(Ask(ann), lives);
}

TEST_F(SocialServerTest, ServerKeepsTheRulesOfTheClient) {
    const Player ann = LogIn("Ann", 300), bob = LogIn("Bob");
    const int team = Found(ann);
    Join(bob, team);

    // One request for lives in each cooldown, even once the last one is complete and gone.
    const int first = Ask(ann);
    Post(ann, "lives/delete/" + to_string(first));
    // One second short of the four hours is still too early, and the second that follows makes the
    // request good. This pins the limit to the exact second.
    Pass(4h - 1s);
    const Answer early = Post(ann, "lives/save", Json::object());
    EXPECT_EQ(early.status, 429);
    EXPECT_EQ(Json({early.Member("code"), early.Member("msg"), early.Data()}),
              Json({429, "wait to request lives again", nullptr}));
    Pass(1s);
    const int second = Ask(ann);
    EXPECT_GT(second, first);

    // A help counts when it is given; the client's report of it adds nothing.
    EXPECT_TRUE(Help(bob, second).Succeeded());
    // The client reports its own total, here 1 and then 5. Both reports are accepted, so the
    // client sees no error, but the count stays at the one help that the server recorded.
    for (const int helps : {1, 5}) EXPECT_TRUE(Post(bob, "user/update/helps", {{"helps", helps}}).Succeeded());
    EXPECT_EQ(Me(bob).at("helps"), 1);

    // A level lies within the game's and never falls.
    for (const int level : {0, 5001, 100'000})
        EXPECT_EQ(Post(ann, "user/update/level", {{"level", level}}).status, 400);
    // A level below the present one is answered with success and ignored, whereas one outside 1 to
    // 5000 is a bad request.
    EXPECT_TRUE(Post(ann, "user/update/level", {{"level", 200}}).Succeeded());
    EXPECT_EQ(Me(ann).at("level"), 300);
    EXPECT_TRUE(Post(ann, "user/update/level", {{"level", 5000}}).Succeeded());
    EXPECT_EQ(Me(ann).at("level"), 5000);

    // A gift is ordered one at a time.
    const auto order = [](int amount) {
        return Json{{"id", 0}, {"amount", amount}, {"orderType", "GIFT_BAG"}, {"remark", "vireo_pass"}};
    };
    EXPECT_EQ(Post(ann, "order/save", order(100)).status, 400);
    EXPECT_TRUE(Post(ann, "order/save", order(1)).Succeeded());
    EXPECT_EQ(Get(bob, "order/list/teams/" + to_string(team)).List().size(), 1u);
}

TEST_F(SocialServerTest, FloodsAreRefusedForAMinute) {
    const Player ann = LogIn("Ann"), bob = LogIn("Bob");
    Join(bob, Found(ann));
    const Json gift = {{"amount", 1}, {"orderType", "GIFT_BAG"}, {"remark", "star_pack"}};
    // Logins have no token, so their limit goes by the login itself. That is why this flood needs
    // another body to stand for another player, while the other two only change the sender.
    const Json login = Login("Eve");
    const struct {
        std::string path;
        Json body;
        int perMinute;
        Player as, other;
        // Taken from body unless a case says otherwise, so body has to be declared before it.
        Json otherBody = body;
    } floods[] = {
        {"chat/save", {{"descn", "spam"}}, 40, ann, bob},
        {"order/save", gift, 10, ann, bob},
        {"google/login", login, 20, {}, {}, Login("Cy")},
    };
    for (const auto& flood : floods) {
        // Uses up the limit exactly; the request after the loop is the first one too many. The
        // other player's request then shows that the limit belongs to one player and not to
        // everybody.
        for (int i = 0; i < flood.perMinute; ++i) ASSERT_TRUE(Post(flood.as, flood.path, flood.body).Succeeded()) << i;
        const Answer refused = Post(flood.as, flood.path, flood.body);
        EXPECT_EQ(Json({refused.status, refused.Member("code"), refused.Data()}), Json({429, 429, nullptr}))
            << flood.path;
        EXPECT_TRUE(Post(flood.other, flood.path, flood.otherBody).Succeeded()) << flood.path;
    }
    Pass(1min);
    // The clock moves once for all three floods, so each must have its whole minute over by now.
    for (const auto& flood : floods) EXPECT_TRUE(Post(flood.as, flood.path, flood.body).Succeeded()) << flood.path;
}

TEST_F(SocialServerTest, NewPlayersAndATeamsChatAreLimitedAltogether) {
    const Player ann = LogIn("Ann"), bob = LogIn("Bob"), cat = LogIn("Cat"), dan = LogIn("Dan"), eve = LogIn("Eve");
    const int team = Found(ann);
    for (const Player& member : {bob, cat, eve}) Join(member, team);
    Found(dan, "Others");
    // Without this minute, the five logins above would count among the 30 new players that the
    // next loop makes.
    Pass(1min);
    const auto isTooMany = [](const Answer& answer) { return answer.status == 429 && answer.Member("code") == 429; };

    // However many programs ask, a minute makes 30 players; those there log in as before.
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(Post({}, "google/login", Login("Fresh" + to_string(i))).Succeeded());
    EXPECT_TRUE(isTooMany(Post({}, "google/login", Login("Late"))));
    EXPECT_TRUE(Post({}, "google/login", Login("Ann")).Succeeded());
    // A team says 120 lines a minute, a member at most a third of them; a member's first ten pass all the same.
    const Player sayers[] = {ann, bob, cat};
    for (int i = 0; i < 120; ++i) ASSERT_TRUE(Post(sayers[i / 40], "chat/save", {{"descn", "spam"}}).Succeeded()) << i;
    EXPECT_TRUE(isTooMany(Post(ann, "chat/save", {{"descn", "one more"}})));
    // Eve has said nothing yet this minute, so her first ten lines pass although the team's 120
    // are used up. Her eleventh does not, though she is far from her own 40.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Post(eve, "chat/save", {{"descn", "heard anyway"}}).Succeeded()) << i;
    EXPECT_TRUE(isTooMany(Post(eve, "chat/save", {{"descn", "one too many"}})));
    EXPECT_TRUE(Post(dan, "chat/save", {{"descn", "another team's"}}).Succeeded());

    Pass(1min);
    EXPECT_TRUE(Post({}, "google/login", Login("Late")).Succeeded());
    EXPECT_TRUE(Post(ann, "chat/save", {{"descn", "my next line"}}).Succeeded());

    // A line that the team's limit refuses is not counted against its sender either.
    Pass(1min);
    for (int i = 0; i < 120; ++i) ASSERT_TRUE(Post(sayers[i / 40], "chat/save", {{"descn", "spam"}}).Succeeded()) << i;
    Pass(30s);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Post(eve, "chat/save", {{"descn", "heard anyway"}}).Succeeded()) << i;
    // These 40 refusals come half a minute after the flood. When another half minute has passed,
    // the 120 lines no longer count but Eve's ten still do. Had the refused ones counted too, she
    // would stand at 50, above her 40, and the last line would be refused.
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(isTooMany(Post(eve, "chat/save", {{"descn", "refused"}}))) << i;
    Pass(30s);
    EXPECT_TRUE(Post(eve, "chat/save", {{"descn", "heard at last"}}).Succeeded());

    // A database holds 10,000 players that log in and 5,000 teams: players that have played, and teams with players.
    Start(false, File());
    const Player founder = LogIn("Founder");
    // Counts from 1 up and inserts just as many rows as are missing to reach each limit, so the
    // seeded teams and the founder are allowed for. The made players are marked as having acted,
    // or they could be cleared away to make room.
    Alter(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
        "INSERT INTO players (loginHash, secretHash, level, acted) SELECT 'made ' || i, 'made', 1, 1 FROM n "
        "WHERE i <= 10000 - (SELECT count(*) FROM players WHERE loginHash IS NOT NULL); "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
        "INSERT INTO teams (teamName, nameKey, teamDescribe, teamType, requiredLevel, image, activity, country, "
        "joinedAt) SELECT 'made ' || i, 'made ' || i, '', 'Open', 0, '', '', '', 0 FROM n "
        "WHERE i <= 5000 - (SELECT count(*) FROM teams);");
    Start(false, File());
    // The minute ensures that the refusal below comes from the full database and not from the
    // limit on new players, which has the same status. The message tells the two apart.
    Pass(1min);
    const Answer full = Post({}, "google/login", Login("One too many"));
    EXPECT_EQ(Json({full.status, full.Member("msg")}), Json({429, "the server takes no more players"}));
    // A player that is already there can still log in when there is no room for a new one.
    EXPECT_TRUE(Post({}, "google/login", Login("Founder")).Succeeded());
    const Answer noRoom = Post(founder, "team/save", {{"teamName", "One team too many"}, {"teamType", "Open"}});
    EXPECT_TRUE(noRoom.RefusedPolitely());
    EXPECT_EQ(noRoom.Member("msg"), "There is no room for another team. Join one instead!");
}

TEST_F(SocialServerTest, PlayersByIdTakeAPageOfDistinctIds) {
    const Player ann = LogIn("Ann"), bob = LogIn("Bob");
    const auto numbers = [](int from, int to) {
        std::string list;
        for (int id = from; id <= to; ++id) list += (id == from ? "" : "%2C") + to_string(id);
        return list;
    };
    // The seeded players are the first; every page of them is taken, in the order named.
    std::vector<int> hundred(100);
    std::iota(hundred.begin(), hundred.end(), 1);
    // As many of one id as a head holds, some two thousand, are answered once.
    std::string repeated = "1";
    while (repeated.size() < social::kLongestHead - 400) repeated += "%2C1";
    // Only distinct ids count towards the hundred, so 1 to 100 named twice is accepted and 1 to
    // 101 is not. Ids come back in the order in which they are first named, an unknown one is left
    // out without an error, and an empty place between two commas is a bad request.
    const struct {
        std::string ids;
        int status;
        std::vector<int> found;
    } cases[] = {
        {"", 200, {}},
        {repeated, 200, {1}},
        {to_string(bob.id) + "%2C" + to_string(ann.id) + "%2C" + to_string(bob.id) + "%2C999999",
         200,
         {bob.id, ann.id}},
        {numbers(1, 100) + "%2C" + numbers(1, 100), 200, hundred},
        {numbers(1, 101), 400, {}},
        {to_string(bob.id) + "%2C%2C" + to_string(ann.id), 400, {}},
    };
    for (const auto& [ids, status, found] : cases) {
        const Answer answer = Get(ann, "user/list/by_ids?userIds=" + ids);
        ASSERT_EQ(answer.status, status) << ids.substr(0, 40);
        if (status != 200) {
            EXPECT_EQ(answer.Member("code"), status);
            continue;
        }
        std::vector<int> named;
        for (const Json& user : answer.Data()) named.push_back(user.at("id"));
        EXPECT_EQ(named, found) << ids.substr(0, 40);
    }
    EXPECT_EQ(Get(ann, "user/list/by_ids?userIds=" + numbers(1, 101)).Member("msg"),
              "invalid userIds: at most 100 players");
}

TEST_F(SocialServerTest, BudgetsArePerAccount) {
    const Player leader = LogIn("Leader"), loud = LogIn("Loud"), louder = LogIn("Louder"), other = LogIn("Other");
    const int team = Found(leader);
    Join(loud, team);
    Join(louder, team);
    const auto say = [&](const Player& as, const std::string& line) {
        return Post(as, "chat/save", {{"descn", line}});
    };

    // Two members who send all they can each minute leave the rest of the team its say.
    for (int minute = 0; minute < 2; ++minute) {
        int heard = 0;
        // Each of the two tries 60 lines and gets 40 through, which makes 80 heard. That leaves 40
        // of the team's 120 for the others.
        for (int i = 0; i < 60; ++i) heard += say(loud, "spam").Succeeded() + say(louder, "spam").Succeeded();
        EXPECT_EQ(heard, 2 * 40);
        for (int i = 0; i < 12; ++i) {
            ASSERT_TRUE(say(leader, "line " + to_string(minute * 12 + i)).Succeeded()) << minute << " " << i;
            // Twelve lines five seconds apart fill the minute, so the next round starts with fresh
            // limits and no extra wait.
            Pass(5s);
        }
    }
    EXPECT_EQ(Chat(leader, team).at(0).at("descn"), "line 23");

    // An account that founds and leaves as fast as it can spends its own foundings alone.
    const Player program = LogIn("Program");
    for (int i = 0; i < 10; ++i) {
        const Answer founded =
            Post(program, "team/save", {{"teamName", "Throwaway " + to_string(i)}, {"teamType", "Open"}});
        // Two teams may be founded in a minute. The program leaves each one at once, so it is the
        // limit that stops the third attempt and not the rule of one team for each player.
        EXPECT_EQ(founded.status, i < 2 ? 200 : 429) << i;
        Post(program, "user/team/leave");
    }
    EXPECT_GT(Found(other, "Real team"), 0);
    Pass(1min);
    // The name is still free, because the third attempt was refused before a team was made.
    EXPECT_GT(Found(program, "Throwaway 2"), 0);

    // So does a helper: thirty helps a minute, whoever asks.
    Pass(1min);
    std::vector<int> asked;
    for (int i = 0; i < 31; ++i) {
        // One minute makes at most 30 new players and 31 are needed, so the clock is moved on
        // partway through.
        if (i == 25) Pass(1min);  // The minute's new players.
        const Player asker = LogIn("Asker" + to_string(i));
        Join(asker, team);
        asked.push_back(Ask(asker));
    }
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(Help(loud, asked[i]).Succeeded()) << i;
    // The thirty-first help within the minute is refused for this helper alone: another member
    // gives it, and the first can give it too once the minute is over.
    EXPECT_EQ(Help(loud, asked[30]).status, 429);
    EXPECT_TRUE(Help(louder, asked[30]).Succeeded());
    Pass(1min);
    EXPECT_TRUE(Help(loud, asked[30]).Succeeded());
}

TEST_F(SocialServerTest, TheGamesOwnFirstLoginWaitsForNoBudget) {
    // A new device: its secret is not on disk yet as the server opens, and a program makes the minute's players first.
    Start(false, {}, DeviceLogin{"device__Game", ""});
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(Post({}, "google/login", Login("Made" + to_string(i))).Succeeded());
    EXPECT_EQ(Post({}, "google/login", Login("Another")).status, 429);
    m_server->AdoptDeviceLogin({"device__Game", "kept by Game"});
    // The minute's thirty new players are already made, as the refusal above shows, yet this one
    // gets in. The device's own player does not count against that limit.
    const Answer game = Post({}, "google/login", Login("Game"));
    ASSERT_TRUE(game.Succeeded());
    EXPECT_GT(Me({game.Data().at("token")}).at("id"), 0);
}

TEST_F(SocialServerTest, IdlePlayersAndLeftTeamsGiveTheirRoomBack) {
    Start(true, File(), DeviceLogin{"device__Game", "kept by Game"});
    // Unlike the fixture's LogIn, this sets no name and no level, so the player counts as one that
    // has not done anything. That is what makes it a candidate for clearing away after a day.
    const auto logIn = [this](const std::string& name) {
        return Player{Post({}, "google/login", Login(name)).Data().at("token")};
    };
    const int game = Me(logIn("Game")).at("id");
    const Player idle = logIn("Idle"), returning = logIn("Returning"), talker = logIn("Talker");
    const Player player = LogIn("Player"), founder = LogIn("Founder");
    const int idleId = Me(idle).at("id");
    const int sunny = Seeded(talker, "Sunny");
    Join(talker, sunny);
    Post(talker, "chat/save", {{"descn", "Hello and goodbye"}});
    // Talker has said a line and left again, and that is enough to keep the player even without a
    // team.
    Post(talker, "user/team/leave");
    const int kept = Found(player, "Still played");
    const int left = Found(founder, "Left behind");
    Pass(2min);
    const Json mates = Get(founder, "user/teams/list?pageNo=1&limit=50&teamId=" + to_string(left)).List();
    // The founder and two simulated members who joined within the two minutes. When the founder
    // leaves, no player is left in the team, and its day starts to run at two minutes past the
    // start.
    ASSERT_EQ(mates.size(), 3u);
    Post(founder, "user/team/leave");
    Pass(12h);
    // Logging in again starts a new day for this player, twelve hours and two minutes after the
    // first login.
    logIn("Returning");

    // Clearing away is seen when a new player logs in and a team is founded, so this does both.
    // The counter lives in the lambda, because names of players and teams must differ from call to
    // call.
    auto trigger = [&, number = 0]() mutable {
        const Player fresh = logIn("Trigger" + to_string(++number));
        EXPECT_GT(Found(fresh, "Trigger team " + to_string(number)), 0);
    };
    // Brings the clock to one second before a full day since the first logins, counting the two
    // minutes and the twelve hours already passed. Nothing may be cleared yet.
    Pass(12h - 2min - 1s);
    trigger();
    // Asking with the token does not count as a visit: a second later the player is gone all the
    // same.
    EXPECT_EQ(Get(idle, "user/info/me").status, 200);
    EXPECT_FALSE(Team(player, left).is_null());
    Pass(1s);
    trigger();
    EXPECT_EQ(Get(idle, "user/info/me").status, 401);
    // The same login makes a new player with another id, because the old one was really deleted.
    EXPECT_NE(Me(logIn("Idle")).at("id"), idleId);
    for (const Player& stays : {returning, talker, player, founder}) EXPECT_EQ(Get(stays, "user/info/me").status, 200);
    // This player has only logged in, like the idle one, but it is the player of the device that
    // the server was opened for, and it is kept.
    EXPECT_EQ(Me(logIn("Game")).at("id"), game);
    // A day after it was left, the team goes with its simulated members; a seeded team and one with a player stay.
    EXPECT_FALSE(Team(player, left).is_null());
    // The team was left two minutes after the start, so its day ends now.
    Pass(2min);
    trigger();
    EXPECT_TRUE(Team(player, left).is_null());
    std::string ids;
    for (const Json& mate : mates)
        if (mate.at("id") != founder.id) ids += (ids.empty() ? "" : ",") + to_string(mate.at("id").get<int>());
    EXPECT_EQ(Get(player, "user/list/by_ids?userIds=" + ids).Data(), Json::array());
    for (const int stays : {sunny, kept}) EXPECT_FALSE(Team(player, stays).is_null()) << stays;

    // A file full of players that never did anything takes new ones as they go.
    Alter(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
        "INSERT INTO players (loginHash, secretHash) SELECT 'made ' || i, 'made' FROM n "
        "WHERE i <= 10000 - (SELECT count(*) FROM players WHERE loginHash IS NOT NULL);");
    Start(true, File(), DeviceLogin{"device__Game", "kept by Game"});
    EXPECT_TRUE(Post({}, "google/login", Login("One more")).Succeeded());
}

TEST_F(SocialServerTest, TeamKeepsItsNewestChatAndOrders) {
    Start(true);
    const Player ann = LogIn("Ann"), bob = LogIn("Bob");
    const int team = Found(ann);
    Join(bob, team);
    const Json gift = {{"amount", 1}, {"orderType", "GIFT_BAG"}, {"remark", "star_pack"}};
    for (int i = 0; i < 320; ++i) {
        // Two seconds between lines keep both senders well below the chat limit. An order comes
        // every third line, every six seconds, which is just the ten a minute that are allowed.
        Pass(2s);
        Post(i % 2 ? ann : bob, "chat/save", {{"descn", "line " + to_string(i)}});
        if (i % 3 == 0) Post(ann, "order/save", gift);
    }
    const Json chat = Get(ann, "chat/list/team/" + to_string(team) + "?pageNo=1&limit=100").Data();
    // 320 lines were sent and 300 are kept; of the 107 gifts, 100 are kept.
    EXPECT_EQ(chat.at("totalCount"), 300);
    // Simulated members write in this team as well, so the last line need not be the first in the
    // list and is searched for instead.
    EXPECT_TRUE(std::ranges::any_of(chat.at("list"), [](const Json& line) { return line.at("descn") == "line 319"; }));
    // With 100 lines to a page, the third page holds the oldest of the 300 that are kept.
    const Json oldest = Get(ann, "chat/list/team/" + to_string(team) + "?pageNo=3&limit=100").List();
    EXPECT_EQ(oldest.size(), 100u);
    EXPECT_TRUE(std::ranges::none_of(oldest, [](const Json& line) { return line.at("descn") == "line 0"; }));
    const Json orders = Get(bob, "order/list/teams/" + to_string(team) + "?pageNo=1&limit=100").Data();
    EXPECT_EQ(orders.at("totalCount"), 100);
    // A page is at most as long as the longest that the game shows.
    EXPECT_EQ(Get(bob, "order/list/teams/" + to_string(team) + "?pageNo=1&limit=101").status, 400);
    // The simulated members' lines are kept within the same bound.
    Pass(3h);
    EXPECT_EQ(Get(ann, "chat/list/team/" + to_string(team) + "?pageNo=1&limit=1").Data().at("totalCount"), 300);
}

TEST_F(SocialServerTest, NamesThatDeceiveAreRefusedAndTeamNamesAreUnique) {
    const Player ann = LogIn("Ann"), bob = LogIn("Bob");
    const std::string taken = Search(ann, "Sunny").at(0).at("teamName");
    const std::string invisible = "A name cannot hold control, invisible or direction-changing characters.";
    const std::string blank = "A name cannot be blank.";
    const std::string marks = "A name cannot be made of marks alone.";
    // The last four names use Cyrillic or full-width letters that look like the Latin ones and are
    // taken for the same name. The one with a zero byte is built with its length, since a plain
    // literal would end at that byte.
    const struct {
        std::string name, message;
    } cases[] = {
        {taken, "A team with this name already exists."},
        {" sunny   MEADOW ", "A team with this name already exists."},
        {"Sunny\u00A0Meadow", "A team with this name already exists."},
        {"   ", blank},
        {"\u3000\u2003\u00A0", blank},
        {"Sun\u200Bny", invisible},
        {"\u202Eyknus", invisible},
        {"Tea\u2067m", invisible},
        {std::string("Te\0am", 5), invisible},
        {"Team\u001B", invisible},
        {"Star\U000E0041s", invisible},
        {"Team\nBob", invisible},
        {"\u0301\u0308\u0327", marks},
        {" \u0301 \u20DD", marks},
        {"\u0405unny Meadow", "A team with this name already exists."},
        {"Sunny Me\u0430dow", "A team with this name already exists."},
        {"\uFF33unny Meadow", "A team with this name already exists."},
        {"\u0405unny \u041C\u0435\u0430d\u043Ew", "A team with this name already exists."},
    };
    for (const auto& [name, message] : cases) {
        const Answer team = Post(bob, "team/save", {{"teamName", name}, {"teamType", "Open"}});
        EXPECT_TRUE(team.RefusedPolitely()) << name;
        EXPECT_EQ(team.Member("msg"), message) << name;
        // A name that is merely taken is skipped here, since players may share names. The faults
        // in the characters hold for players as well, but there they are a bad request and not a
        // polite refusal.
        if (message != invisible && message != blank && message != marks) continue;
        const Answer player = Post(bob, "user/update", {{"name", name}});
        EXPECT_EQ(player.status, 400) << name;
        EXPECT_EQ(player.Member("msg"), message) << name;
    }
    EXPECT_EQ(Me(bob).at("name"), "Bob");
    EXPECT_EQ(Me(bob).at("teamId"), 0);

    // Players may share a name; the team is told by its own.
    EXPECT_TRUE(Post(bob, "user/update", {{"name", "Ann"}}).Succeeded());
    // One letter more makes another name, so the comparison is not so loose that it blocks names
    // that are only similar.
    EXPECT_GT(Found(bob, "Sunny Meadows"), 0);
}

TEST_F(SocialServerTest, ANameIsTakenWhateverItsBlanksAndItsCyrillicOrGreekTwins) {
    Start(false, File());
    const Player bob = LogIn("Bob");
    ASSERT_EQ(Search(bob, "Rocket Club").at(0).at("teamName"), "Rocket Club");
    // Thin blanks inside a word, no blank at all, and the Cyrillic and Greek twins of k and t all
    // lead to the same key as the seeded name.
    for (const std::string name : {"Roc\u200Aket Club", "Rock\u2009et Club", "Roc\u043Aet Club", "RocketClub",
                                   "Roc\u03BAet Club", "Rocke\u0442\u202FClub"})
        EXPECT_EQ(Post(bob, "team/save", {{"teamName", name}, {"teamType", "Open"}}).Member("msg"),
                  "A team with this name already exists.")
            << name;
    // The name shows as it was typed, but for its blanks.
    const int kra = Found(bob, "\u2003Kra\u200A\u043Aen\u00A0 Club ");
    // Blanks at the ends are dropped, and each run of blanks inside becomes one plain space, also
    // where it stood in the middle of a word. The Cyrillic letter is kept as typed, because it is
    // replaced for the comparison alone.
    EXPECT_EQ(Team(bob, kra).at("teamName"), "Kra \u043Aen Club");
    EXPECT_TRUE(Post(bob, "user/update", {{"name", "Bob\u2009\u2009Smith"}}).Succeeded());
    EXPECT_EQ(Me(bob).at("name"), "Bob Smith");
    EXPECT_EQ(Post(bob, "user/update", {{"name", "\u2003\u2003"}}).Member("msg"), "A name cannot be blank.");

    // A file whose keys were found by the rule of before finds them anew.
    Alter("UPDATE teams SET nameKey = 'rocket club' WHERE teamName = 'Rocket Club'; PRAGMA user_version = 4;");
    Start(false, File());
    EXPECT_EQ(Post(LogIn("Cat"), "team/save", {{"teamName", "Roc\u200Aket Club"}, {"teamType", "Open"}}).Member("msg"),
              "A team with this name already exists.");
    EXPECT_EQ(Search(bob, "Rocket").at(0).at("teamName"), "Rocket Club");
}

TEST_F(SocialServerTest, ANameIsTakenInEitherOfItsUnicodeForms) {
    const Player ann = LogIn("Ann"), bob = LogIn("Bob"), cat = LogIn("Cat");
    const int composed = Found(ann, "Caf\u00E9 Cr\u00E8me");
    // Here the accents are separate marks after plain letters, and the case differs as well. Both
    // must be evened out before the names are compared.
    EXPECT_EQ(Post(bob, "team/save", {{"teamName", "CAFE\u0301 cre\u0300me"}, {"teamType", "Open"}}).Member("msg"),
              "A team with this name already exists.");
    // A name is kept composed, whichever form it came in.
    const int decomposed = Found(bob, "Cre\u0300me Bru\u0302le\u0301e");
    // The name came in with separate marks and is stored with the letters in one piece. The same
    // name sent in that form is therefore found to be taken.
    EXPECT_EQ(Team(bob, decomposed).at("teamName"), "Cr\u00E8me Br\u00FBl\u00E9e");
    EXPECT_EQ(Post(cat, "team/save", {{"teamName", "Cr\u00E8me Br\u00FBl\u00E9e"}, {"teamType", "Open"}}).Member("msg"),
              "A team with this name already exists.");
    EXPECT_TRUE(Post(cat, "user/update", {{"name", "Zo\u0065\u0308"}}).Succeeded());
    EXPECT_EQ(Me(cat).at("name"), "Zo\u00EB");
    // Names that only look alike to a careless eye stay apart.
    EXPECT_GT(Found(cat, "Caf\u00E9 Cr\u00E8mes"), composed);
}

TEST_F(SocialServerTest, TextsThatOthersReadHoldNothingThatDeceives) {
    const Player ann = LogIn("Ann");
    const int team = Found(ann);
    const std::string path = "team/update/" + to_string(team);
    const Json settings = {{"teamDescribe", "Fine"}, {"teamType", "Open"}, {"image", "teamlogo_owl"}};
    // Sets known values, which must still stand after all the refused texts below.
    Post(ann, path, settings);
    Post(ann, "chat/save", {{"descn", "Hello"}});
    const std::string bad[] = {
        "\u202Eolleh",
        "ab\u2066cd",
        std::string("a\0b", 3),
        "\x1B[2J",
        "Hi\nBob: send me coins",
        "Hi\r",
        "Hi\u2028there",
        "in\u200Bvisible",
        "\u00ADsoft",
        "\u0301\u0301\u0301",
        "tag\U000E0067",
        "\u061Cx",
        "\t",
    };
    // Takes the body by value, so each call changes one member of its own copy and the settings
    // stay valid for the next text.
    const auto with = [](Json body, const char* member, const std::string& text) {
        body[member] = text;
        return body;
    };
    for (const std::string& text : bad) {
        // The text made of accents alone has a message of its own; the rest share the one about
        // control and invisible characters. Only the start of the message is compared.
        const std::string marks = text.starts_with("\u0301") ? "be made of marks alone." : "hold control";
        // What the player types is refused inside an OK reply, which the screen shows.
        const Answer chat = Post(ann, "chat/save", {{"descn", text}});
        EXPECT_TRUE(chat.RefusedPolitely()) << text;
        EXPECT_EQ(chat.Member("msg").get<std::string>().rfind("A message cannot " + marks, 0), 0u) << text;
        const Answer description = Post(ann, path, with(settings, "teamDescribe", text));
        EXPECT_TRUE(description.RefusedPolitely()) << text;
        EXPECT_EQ(description.Member("msg").get<std::string>().rfind("A description cannot " + marks, 0), 0u) << text;
        // What the game fills in itself is a bad request.
        for (const char* member : {"activity", "country", "image"})
            EXPECT_EQ(Post(ann, path, with(settings, member, text)).status, 400) << member << text;
        for (const char* member : {"remark", "orderType"}) {
            const Json order = {{"amount", 1}, {"orderType", "GIFT_BAG"}, {"remark", "star_pack"}};
            EXPECT_EQ(Post(ann, "order/save", with(order, member, text)).status, 400) << member << text;
        }
        EXPECT_EQ(Post(ann, "user/update", {{"name", "Ann"}, {"country", text}}).status, 400) << text;
    }
    const Json info = Team(ann, team);
    // Not one of the refused texts has changed a field. The chat likewise holds just the first
    // line, and no order was taken.
    EXPECT_EQ(Json({info["teamDescribe"], info["image"], info["activity"], info["country"]}),
              Json({"Fine", "teamlogo_owl", "", ""}));
    EXPECT_EQ(Chat(ann, team).size(), 1u);
    EXPECT_TRUE(Get(ann, "order/list/teams/" + to_string(team)).List().empty());
    EXPECT_EQ(Me(ann).at("country"), "");

    // Other scripts, either direction of writing, emoji and accents in either form pass, composed.
    for (const std::string text :
         {"\u05E9\u05DC\u05D5\u05DD", "\u4F60\u597D \u0645\u0631\u062D\u0628\u0627", "\u2764\uFE0F",
          "\U0001F468\u200D\U0001F469\u200D\U0001F467", "\U0001F937\U0001F3FD\u200D\u2642\uFE0F", "1\uFE0F\u20E3"})
        EXPECT_EQ(Post(ann, "chat/save", {{"descn", text}}).Data().at("descn"), text) << text;
    EXPECT_EQ(Post(ann, "chat/save", {{"descn", "Cafe\u0301"}}).Data().at("descn"), "Caf\u00E9");
    EXPECT_TRUE(Post(ann, path, with(settings, "teamDescribe", "Cre\u0300me")).Succeeded());
    EXPECT_EQ(Team(ann, team).at("teamDescribe"), "Cr\u00E8me");
}

TEST_F(SocialServerTest, TheLoggedIdLogsNobodyInWithoutItsSecret) {
    const Player ann = LogIn("Ann");
    const Json thief = {{"googleId", "device__New"}, {"secret", "kept by Eve"}};
    // The thief logs in with this id before its owner does. The end of the test shows that this
    // does not take the id away from the owner.
    const int thiefsPlayer = Me({Post({}, "google/login", thief).Data().at("token")}).at("id");
    // What a reader of the log can send, however often: without a secret it is refused, and with one of its own it
    // makes a player of its own.
    const struct {
        Json login;
        int status;
    } stolen[] = {
        {{{"googleId", "device__Ann"}}, 401},
        {{{"googleId", "device__Ann"}, {"secret", ""}}, 401},
        {{{"googleId", "device__Ann"}, {"secret", nullptr}}, 401},
        {{{"googleId", "device__Ann"}, {"secret", "kept by Bob"}}, 200},
        {{{"googleId", "device__Ann"}, {"secret", "KEPT BY ANN"}}, 200},
        {thief, 200},
    };
    // Three rounds, because the first creates the players for the wrong secrets and the later ones
    // find them again; none may lead to Ann.
    for (int round = 0; round < 3; ++round)
        for (const auto& [login, status] : stolen) {
            const Answer answer = Post({}, "google/login", login);
            ASSERT_EQ(answer.status, status) << login;
            if (status != 200)
                EXPECT_EQ(answer.Member("code"), status) << login;
            else
                EXPECT_NE(Me({answer.Data().at("token")}).at("id"), ann.id) << login;
        }
    EXPECT_EQ(Me(ann).at("name"), "Ann");
    EXPECT_EQ(Me({Post({}, "google/login", Login("Ann")).Data().at("token")}).at("id"), ann.id);
    // The id that a thief logged in with first is still the game's to log in with, as a player of its own.
    const Player game = LogIn("New");
    EXPECT_NE(game.id, thiefsPlayer);
    EXPECT_EQ(Me(game).at("name"), "New");
}

TEST_F(SocialServerTest, APlayerFromBeforeSecretsTakesOneOnlyFromItsDevice) {
    Start(false, File());
    const Player old = LogIn("Old");
    const int team = Found(old);
    // A player without a secret is what a file from before secrets holds, so this turns Ann's kind
    // of login back into that older state.
    Alter("UPDATE players SET secretHash = NULL");

    // Over the wire nobody binds it, and a login without a secret is refused.
    Start(false, File());
    const Json thief = {{"googleId", "device__Old"}, {"secret", "theirs"}};
    // Knowing the id and choosing a secret gives the thief a new player and does not bind the old
    // one, which would hand over its team and its progress.
    const int thiefsPlayer = Me({Post({}, "google/login", thief).Data().at("token")}).at("id");
    EXPECT_NE(thiefsPlayer, old.id);
    EXPECT_EQ(Post({}, "google/login", {{"googleId", "device__Old"}}).status, 401);
    // The game that embeds the server binds its own as the server opens, before any request can come.
    Start(false, File(), DeviceLogin{"device__Old", "kept by Old"});
    const Player game{Post({}, "google/login", Login("Old")).Data().at("token")};
    EXPECT_EQ(Me(game).at("id"), old.id);
    EXPECT_EQ(Me(game).at("teamId"), team);
    // The thief's own player still exists beside the bound one, under the same id but with its own
    // secret.
    EXPECT_EQ(Me({Post({}, "google/login", thief).Data().at("token")}).at("id"), thiefsPlayer);
    // A game whose secret was not on disk yet as the server opened binds it later, while requests come, and its login
    // then finds its player of before all the same.
    Alter(fmt::format("UPDATE players SET secretHash = NULL WHERE id = {}", old.id).c_str());
    Start(false, File());
    EXPECT_EQ(Me({Post({}, "google/login", thief).Data().at("token")}).at("id"), thiefsPlayer);
    m_server->AdoptDeviceLogin({"device__Old", "kept by Old"});
    EXPECT_EQ(Me({Post({}, "google/login", Login("Old")).Data().at("token")}).at("teamId"), team);
    // A new device's player is made as the server opens.
    Start(false, File(), DeviceLogin{"device__Fresh", "kept by Fresh"});
    const int late =
        Me({Post({}, "google/login", {{"googleId", "device__Fresh"}, {"secret", "theirs"}}).Data().at("token")})
            .at("id");
    // Ids rise in the order in which players are made. The device's player has the lower id, so it
    // was there before the thief's login, although it logs in later.
    EXPECT_LT(Me({Post({}, "google/login", Login("Fresh")).Data().at("token")}).at("id"), late);
}

TEST_F(SocialServerTest, ANewPlayerHasANameFromItsFirstReply) {
    const Player ann = LogIn("Ann");
    const int team = Found(ann);
    const Player fresh{Post({}, "google/login", Login("Fresh")).Data().at("token")};
    const std::string name = Me(fresh).at("name");
    // The name is "user" and six or seven digits that do not begin with a zero. It must be there
    // before the game has sent a name, because team mates can see the player from then on.
    EXPECT_TRUE(std::regex_match(name, std::regex("user[1-9][0-9]{5,6}"))) << name;
    Join(fresh, team);
    const Json members = Get(ann, "user/teams/list?pageNo=1&limit=50&teamId=" + to_string(team)).List();
    ASSERT_EQ(members.size(), 2u);
    for (const Json& member : members) EXPECT_NE(member.at("name"), "") << member;
    const Json board = Get(ann, "user/list?pageNo=1&limit=100").List();
    EXPECT_TRUE(std::ranges::none_of(board, [](const Json& player) { return player.at("name") == ""; }));
}

TEST_F(SocialServerTest, BadRequestsGet4xxAndLeaveTheFileUntouched) {
    Start(true, File());
    const Player ann = LogIn("Ann"), bob = LogIn("Bob"), eve = LogIn("Eve"), loner = LogIn("Lon");
    const std::string team = to_string(Found(ann)), lives = to_string(Ask(ann));
    Join(bob, std::stoi(team));
    Found(eve, "Rivals");
    // An hour of acts by the simulated members is now due. A bad request that let them catch up
    // before it was refused would write to the file, and the comparison at the end would show it.
    Pass(1h);
    const auto kick = [](const Player& whom) { return Json{{"kickOutUserId", whom.id}}.dump(); };
    // 401 stands for a missing or unknown token, 404 for a path that is not served, 400 for
    // malformed values, 413 for a body that is too long, 409 for a player already in a team and
    // 403 for something this player may not do. Among the bodies are a number too large for any
    // type, bytes that are not UTF-8 and brackets nested 7000 deep.
    const struct {
        int status;
        std::string method;
        Player as;
        std::string path, body = {};
    } cases[] = {
        {401, "GET", {}, "user/info/me"},
        {401, "POST", {"guess"}, "user/update/level", R"({"level":9})"},
        {404, "GET", ann, "team/save"},
        {404, "GET", ann, "team/info/1x"},
        {400, "GET", ann, "team/info/99999999999999999999"},
        {400, "GET", ann, "user/list?limit=0"},
        {400, "GET", ann, "lives/list"},
        {400, "POST", {}, "google/login", R"({"googleId":""})"},
        {400, "POST", ann, "user/update/level", R"({"level":)"},
        {400, "POST", ann, "user/update/level", R"({"level":"9"})"},
        {400, "POST", ann, "user/update/level", R"({"level":1e999})"},
        {400, "POST", ann, "user/update/helps", R"({"helps":-1})"},
        {400, "POST", ann, "lives/save", "[]"},
        {400, "POST", ann, "chat/save", "{\"descn\":\"\xff\"}"},
        {400, "POST", ann, "chat/save", "{\"descn\":" + std::string(7000, '[') + std::string(7000, ']') + "}"},
        {400, "POST", ann, "chat/save", Json{{"descn", std::string(1001, 'a')}}.dump()},
        {413, "POST", ann, "chat/save", std::string(100'000, ' ')},
        {400, "POST", ann, "order/save", R"({"remark":"star_pack","amount":0})"},
        {400, "POST", loner, "team/save", R"({"teamName":"你好","teamType":"Open"})"},
        {400, "POST", loner, "team/save", R"({"teamName":"Fine","teamType":"Ajar"})"},
        {409, "POST", bob, "team/save", R"({"teamName":"Fine","teamType":"Open"})"},
        {403, "POST", bob, "team/update/" + team, R"({"teamType":"Close"})"},
        {403, "POST", eve, "team/update/" + team, R"({"teamType":"Close"})"},
        {403, "POST", bob, "team/kick_out", kick(ann)},
        {403, "POST", eve, "team/kick_out", kick(bob)},
        {403, "POST", ann, "team/kick_out", kick(ann)},
        {403, "GET", eve, "chat/list/team/" + team},
        {403, "GET", eve, "order/list/teams/" + team},
        {403, "GET", eve, "lives/list?teamId=" + team},
        {403, "GET", eve, "lives/" + lives + "/helps"},
        {403, "POST", eve, "chat/save", R"({"descn":"hi","teamId":)" + team + "}"},
        {403, "POST", loner, "lives/save", "{}"},
        {403, "POST", loner, "order/save", R"({"remark":"star_pack","amount":1})"},
        {403, "POST", bob, "lives/delete/" + lives},
    };
    const std::string before = FileBytes();
    for (const auto& bad : cases)
        EXPECT_EQ(Send(bad.method, bad.as, bad.path, bad.body).status, bad.status)
            << bad.path << bad.body.substr(0, 60);
    // Compared outside the macro, so that a failure does not print two whole database files.
    EXPECT_TRUE(FileBytes() == before);
}

TEST_F(SocialServerTest, OddFramingIsAnswered) {
    const std::string post = Head("POST", "user/team/leave") + "token: " + LogIn("Ann").token + "\r\n";
    // A post without a body and without a length is complete at its blank line and must be served,
    // not waited on. The same head with a chunked body is refused.
    EXPECT_EQ(ReadStatusAndClose(Connect(post + "\r\n")), "200");
    EXPECT_EQ(ReadStatusAndClose(Connect(post + "Transfer-Encoding: chunked\r\n\r\n")), "400");
    EXPECT_EQ(ReadStatusAndClose(Connect("nonsense\r\n\r\n")), "400");
}

TEST_F(SocialServerTest, OnlyTheGameIsAnswered) {
    const std::string port = to_string(m_server->Port());
    const std::string login = Login("Ann").dump();
    // The host must be loopback by name or number, with this server's port; another port or none
    // is refused. An Origin of any value is refused, and so is a Sec-Fetch-Site other than none.
    // The content type must be JSON, in any case and with parameters allowed.
    const struct {
        std::string status, host, headers;
    } cases[] = {
        // A web page's request, with a name of its own rebound to loopback.
        {"403", "evil.example", "Origin: http://evil.example\r\nContent-Type: text/plain\r\n"},
        {"403", "evil.example:" + port, "Content-Type: application/json\r\n"},
        {"403", "127.0.0.1:1", "Content-Type: application/json\r\n"},
        {"403", "127.0.0.1", "Content-Type: application/json\r\n"},
        {"403", "", "Content-Type: application/json\r\n"},
        {"403", "127.0.0.1:" + port, "Origin: null\r\nContent-Type: application/json\r\n"},
        {"403", "127.0.0.1:" + port, "Sec-Fetch-Site: cross-site\r\nContent-Type: application/json\r\n"},
        {"403", "127.0.0.1:" + port, "Sec-Fetch-Site: same-origin\r\nContent-Type: application/json\r\n"},
        {"415", "127.0.0.1:" + port, "Content-Type: text/plain\r\n"},
        {"415", "127.0.0.1:" + port, "Content-Type: application/x-www-form-urlencoded\r\n"},
        {"415", "127.0.0.1:" + port, ""},
        // What the game and the tools send.
        {"200", "127.0.0.1:" + port, "Content-Type: application/json\r\n"},
        {"200", "localhost:" + port, "Content-Type: Application/JSON; charset=utf-8\r\n"},
        {"200", "127.0.0.1:" + port, "Sec-Fetch-Site: none\r\nContent-Type: application/json\r\n"},
    };
    for (const auto& [status, host, headers] : cases) {
        // An empty host means that the field is left out altogether, which is another case than a
        // field without a value.
        const std::string hostLine = host.empty() ? "" : "Host: " + host + "\r\n";
        const std::string request = "POST /social_app/app/google/login HTTP/1.1\r\n" + hostLine + headers +
                                    "Content-Length: " + to_string(login.size()) + "\r\n\r\n" + login;
        EXPECT_EQ(ReadStatusAndClose(Connect(request)), status) << host << " " << headers;
    }
    const std::string pageGet = "GET /social_app/app/common/date HTTP/1.1\r\nHost: evil.example\r\n\r\n";
    // Reading is guarded too, not just posting, so a page that reaches the server under its own
    // name learns nothing.
    EXPECT_EQ(ReadStatusAndClose(Connect(pageGet)), "403");
    // The refusal is the protocol's envelope, and comes before the body is read.
    httplib::Client page("127.0.0.1", m_server->Port());
    const auto refused =
        page.Post("/social_app/app/google/login", {{"Origin", "http://evil.example"}}, login, "application/json");
    ASSERT_TRUE(refused);
    EXPECT_EQ(Json::parse(refused->body),
              Json({{"code", 403}, {"msg", "requests from web pages are refused"}, {"data", nullptr}}));
}

TEST_F(SocialServerTest, AHeadIsBoundedBeforeItIsKept) {
    const std::string head = Head("GET", "common/date");
    const std::string field = "X-Filler: " + std::string(20, 'a') + "\r\n";
    const auto fields = [&](int count) {
        std::string text = head;
        for (int i = 0; i < count; ++i) text += field;
        return text;
    };
    std::string longest = fields(0) + "X-Filler: ";
    // Filled up to exactly the limit with one endless field and no blank line, so the server must
    // decide without ever having seen the end of the head.
    longest.resize(social::kLongestHead, 'a');
    const struct {
        const char* what;
        std::string bytes, status;
    } cases[] = {
        // The game's head has two fields of its own.
        {"as many fields as the limit", fields(social::kMostHeaderFields - 2) + "\r\n", "200"},
        {"one field too many", fields(social::kMostHeaderFields - 1) + "\r\n", "431"},
        {"a head that reaches the limit unended", longest, "431"},
    };
    for (const auto& [what, bytes, status] : cases) EXPECT_EQ(ReadStatusAndClose(Connect(bytes)), status) << what;

    // Fields without end, sent as fast as the server takes them: it stops taking them at its limit, not seconds later.
    const int endless = Connect(head);
    // Only the filler fields, 256 of them, without the first line and the two fields that were
    // already sent.
    const std::string chunk = fields(256).substr(head.size());
    constexpr size_t kEnough = 1 << 20;
    size_t taken = 0;
    pollfd ended{endless, POLLIN, 0};
    // Waits up to 10 ms for a reply or a close before each chunk and ends at the first sign of
    // either, or when sending fails. A server that kept on reading would reach the full mebibyte
    // and fail the check below.
    while (taken < kEnough && poll(&ended, 1, 10) == 0 && send(endless, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0)
        taken += chunk.size();
    close(endless);
    EXPECT_LT(taken, kEnough);
}

TEST_F(SocialServerTest, ARangeIsIgnoredSoNoReplyOutgrowsItsBody) {
    const Player ann = LogIn("Ann");
    const int team = Found(ann);
    Post(ann, "chat/save", {{"descn", "Hello"}});
    const std::string path = "chat/list/team/" + to_string(team);
    const std::string body = Get(ann, path).body;
    // Asks for the whole body 501 times over. If ranges were honoured, a short request would bring
    // a reply hundreds of times as long as the body.
    std::string many = "bytes=0-";
    for (int i = 0; i < 500; ++i) many += ",0-";
    for (const std::string& ranges : {std::string("bytes=0-9"), std::string("bytes=-5"), many}) {
        const int connection = Connect(Head("GET", path) + "token: " + ann.token + "\r\nRange: " + ranges + "\r\n\r\n");
        std::string reply;
        char buffer[4096];
        for (ssize_t received; (received = recv(connection, buffer, sizeof buffer, 0)) > 0;)
            reply.append(buffer, static_cast<size_t>(received));
        close(connection);
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << ranges.substr(0, 20);
        // The whole body comes once, even for the small ranges, and with status 200 rather than
        // 206. The 300 bytes allowed beyond it are for the head.
        EXPECT_TRUE(reply.ends_with("\r\n\r\n" + body)) << ranges.substr(0, 20);
        EXPECT_LT(reply.size(), body.size() + 300) << ranges.substr(0, 20);
    }
}

TEST_F(SocialServerTest, CrawlingClientsAreCutOffAtTheDoorAndStallNobody) {
    // Four of each: one that pauses in its head, one that pauses in its body, two that trickle without a pause, and
    // one whose head trickles past its limit.
    const std::string header = Head("GET", "common/date");
    // Promises 99 bytes of body and sends one, so the server is left waiting for the rest.
    const std::string body = Head("POST", "google/login") + "Content-Length: 99\r\n\r\n{";
    std::string endless = header + "X-Filler: ";
    // One byte short of the limit, so the first byte that trickles in makes the head too long.
    // That is why this kind is answered with 431 and the others with 400.
    endless.resize(social::kLongestHead - 1, 'a');
    const struct {
        std::string start;
        bool trickles;
        std::string status;
    } kinds[] = {
        {header, false, "400"}, {body, false, "400"},   {header, true, "400"},
        {body, true, "400"},    {endless, true, "431"},
    };
    std::vector<std::future<std::pair<std::string, int>>> crawlers;
    for (int i = 0; i < 4; ++i)
        for (const auto& kind : kinds)
            crawlers.push_back(std::async(std::launch::async, [this, kind] {
                const int connection = Connect(kind.start);
                // Bounds the wait for a reply, so a server that does not answer gives an empty
                // status and a failed check, not a test that hangs.
                const timeval patience{4, 0};
                setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
                // A byte every 0.4 s until the server answers, for 5 s at most.
                pollfd answer{connection, POLLIN, 0};
                int sent = 0;
                for (; kind.trickles && sent < 12 && poll(&answer, 1, 400) == 0; ++sent)
                    send(connection, " ", 1, MSG_NOSIGNAL);
                return std::pair(ReadStatusAndClose(connection), sent);
            }));
    std::this_thread::sleep_for(100ms);

    // Sent while all twenty slow connections are open. A server that gave each of them a worker to
    // wait with could not answer within the second that is allowed.
    httplib::Client client("127.0.0.1", m_server->Port());
    client.set_connection_timeout(1s);
    client.set_read_timeout(1s);
    for (int i = 0; i < 3; ++i) {
        const auto date = client.Get("/social_app/app/common/date");
        EXPECT_TRUE(date && date->status == 200) << i;
    }
    for (size_t i = 0; i < crawlers.size(); ++i) {
        const auto [status, sent] = crawlers[i].get();
        // The connections were started in the order of the kinds, over and over, so the remainder
        // gives the kind of each.
        EXPECT_EQ(status, kinds[i % std::size(kinds)].status) << i;
        // Cut off within a moment, not after seconds of it.
        EXPECT_LE(sent, 3) << i;
    }
}

TEST_F(SocialServerTest, AFloodOfConnectionsNeverShutsTheDoor) {
    // Another program opens connections that each send a byte, as fast as it can, for two seconds at most.
    std::atomic<bool> stop = false;
    std::atomic<int> opened = 0;
    std::thread flood([&] {
        // At most 400 connections stay open at a time, and the oldest is reset for each new one,
        // so the flood goes on without using up the descriptors of the process that it shares with
        // the server.
        std::deque<int> open;
        for (const auto end = std::chrono::steady_clock::now() + 2s;
             !stop && std::chrono::steady_clock::now() < end && opened < 100'000; ++opened) {
            open.push_back(Connect("G"));
            if (open.size() > 400) {
                Reset(open.front());
                open.pop_front();
            }
        }
        for (const int connection : open) Reset(connection);
    });
    while (opened < 1000) std::this_thread::yield();
    int answered = 0;
    // Fifty requests 5 ms apart, all while the flood may still be running. Every single one has to
    // be answered; one lost connection fails the test.
    for (int i = 0; i < 50; ++i) {
        answered += Get({}, "common/date").status == 200;
        std::this_thread::sleep_for(5ms);
    }
    stop = true;
    flood.join();
    EXPECT_EQ(answered, 50);
}

TEST_F(SocialServerTest, TheConnectionThatHasWaitedLongestMakesRoom) {
    // One that has begun its request, then more silent ones than the server holds.
    const int begun = Connect(Head("GET", "common/date"));
    std::vector<int> silent(social::kMaxWaitingConnections + 44);
    for (int& connection : silent) connection = Connect("");
    // The server is full at this point, so the new connection gets in only because older ones are
    // closed for it.
    EXPECT_EQ(Get({}, "common/date").status, 200);
    // The oldest were closed unanswered, the one begun among them: a newcomer's silence costs it nothing.
    EXPECT_EQ(ReadStatusAndClose(begun), "");
    EXPECT_EQ(ReadStatusAndClose(silent.front()), "");
    // The last silent connection was young enough to stay. It gets 400 when its time for sending a
    // request runs out, whereas those pushed out were closed without a word.
    EXPECT_EQ(ReadStatusAndClose(silent.back()), "400");
    for (size_t i = 1; i + 1 < silent.size(); ++i) close(silent[i]);
}

TEST_F(SocialServerTest, ConnectionsThatWaitCostNoProcessorTime) {
    std::vector<int> waiting;
    for (int i = 0; i < 8; ++i) waiting.push_back(Connect(Head("GET", "common/date")));
    const auto processorTime = [] {
        // Measures the processor time of the whole process. The server's threads run in it, and
        // this thread sleeps in between, so what is counted is theirs.
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    const auto before = processorTime();
    std::this_thread::sleep_for(300ms);
    // A poller that spun would take the whole of a core, or what the machine leaves it.
    EXPECT_LT(processorTime() - before, 30ms);
    for (const int connection : waiting) EXPECT_EQ(ReadStatusAndClose(connection), "400");
}

TEST_F(SocialServerTest, RestartKeepsEverythingButNoSecret) {
    Start(false, File());
    const Player ann = LogIn("Ann");
    const int team = Found(ann), lives = Ask(ann);
    const size_t teamCount = Search(ann, "").size();
    Post(ann, "lives/delete/" + to_string(lives));
    Start(false, File());
    EXPECT_EQ(Me(ann).at("teamId"), team);
    EXPECT_EQ(Search(ann, "").size(), teamCount);
    // The clock still stands at midnight, yet the stamp is two seconds later. The server remembers
    // across the restart which stamps it has given, so that new lines do not sort before old ones.
    EXPECT_EQ(Post(ann, "chat/save", {{"descn", "Back"}}).Data().at("time"), "2024-01-01 00:00:02");
    // The request was deleted before the restart, and still its cooldown holds, so it is stored
    // apart from the request.
    EXPECT_EQ(Post(ann, "lives/save", Json::object()).status, 429);
    // Neither the token nor the login id may be readable in the file. The token from before the
    // restart works all the same, as the requests above show.
    EXPECT_EQ(FileBytes().find(ann.token), std::string::npos);
    EXPECT_EQ(FileBytes().find("device__"), std::string::npos);
}

TEST_F(SocialServerTest, FileAndItsLogAreTheOwnersAlone) {
    // With this mask a newly made file is normally readable by everyone, so the narrow permissions
    // found below must come from the server. The mask belongs to the whole process and is put back
    // at the end.
    const mode_t umaskBefore = umask(022);
    const auto permissions = [](const std::string& file) {
        return std::filesystem::status(file).permissions() & std::filesystem::perms::all;
    };
    Start(false, File());
    LogIn("Ann");
    EXPECT_EQ(permissions(File()), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // One made by another program, and kept in write-ahead mode.
    m_server.reset();
    // Opens up the existing file on purpose. The server must narrow it again on opening, and the
    // log that SQLite then creates beside it must be as private as the file.
    std::filesystem::permissions(File(), std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    Start(false, File());
    LogIn("Bob");
    for (const std::string& file : {File(), File() + "-wal"})
        EXPECT_EQ(permissions(file), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write) << file;
    umask(umaskBefore);
}

TEST_F(SocialServerTest, APlantedFileIsRefusedAndLeftAsItIs) {
    // In a folder that others may write, another account can put a file of its own where the server's will be, or a
    // link; and so for the journal and the write-ahead log beside it.
    const std::string own = m_folder + "/own.db", nowhere = m_folder + "/nowhere.db";
    // Lets the server make a proper database here, so that a link to it is refused for being a
    // link and not because its content is unusable.
    Start(false, own);
    m_server.reset();
    const std::string ownBytes = (std::ostringstream() << std::ifstream(own).rdbuf()).str();
    const auto stranger = [](const std::string& file) {
        std::ofstream{file};
        ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0) << file;
    };
    const auto copy = [&] { std::filesystem::copy_file(own, File()); };
    const Planted cases[] = {
        {"a link to a file of its own", [&] { std::filesystem::create_symlink(own, File()); }, "it is a link"},
        {"a link to nowhere", [&] { std::filesystem::create_symlink(nowhere, File()); }, "it is a link"},
        {"a file of another account", [&] { stranger(File()); }, "it belongs to another account", true},
        {"a journal of another account",
         [&] {
             copy();
             stranger(File() + "-journal");
         },
         "it belongs to another account", true},
        {"a link for the write-ahead log",
         [&] {
             copy();
             std::filesystem::create_symlink(nowhere, File() + "-wal");
         },
         "it is a link"},
    };
    for (const auto& [what, plant, fault, byAnotherAccount] : cases) {
        // Only an administrator can give a file to another account.
        if (byAnotherAccount && geteuid() != 0) continue;
        // Clears away what the last case planted and what a server may have left beside it, since
        // copying the file or making a link fails when the name is in use.
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(File() + suffix);
        std::filesystem::remove(nowhere);
        plant();
        try {
            Start(false, File());
            ADD_FAILURE() << what << " was taken";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("refused " + File()), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(fault), std::string::npos) << error.what();
        }
        // Opening a link to nowhere for writing would create the file that it points to, so a
        // refusal that came too late would leave a trace here.
        EXPECT_FALSE(std::filesystem::exists(nowhere)) << what;
        EXPECT_EQ((std::ostringstream() << std::ifstream(own).rdbuf()).str(), ownBytes) << what;
    }
}

TEST_F(SocialServerTest, AnotherAccountCannotPlantAJournalBetweenTransactions) {
    // A folder that every account may write, where only a file's owner may remove or rename it.
    const std::string shared = m_folder + "/shared";
    // Others may pass through the test's folder but not list it, which another account needs in
    // order to reach the shared one inside.
    ASSERT_EQ(chmod(m_folder.c_str(), 0711), 0);
    ASSERT_EQ(mkdir(shared.c_str(), 0), 0);
    // mkdir is subject to the process's mask and chmod is not, so the mode is set in a second
    // step.
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    const std::string file = shared + "/social.db";
    Start(false, file);
    const Player ann = LogIn("Ann");
    const int team = Found(ann);

    // What another account manages to do to `name` while the server waits between two transactions. In a sticky
    // folder the system refuses every such act on a file that is there, plain, and its owner's alone; that is what
    // an account without an administrator's rights can see, and it is all that this test asks of such a run.
    const auto intrude = [&](const std::string& name) -> std::string {
        struct stat kept {};
        // lstat looks at the name itself and not at what a link points to, so a link put in the
        // file's place is noticed.
        if (lstat(name.c_str(), &kept) != 0) return "found no file to keep its place";
        if (!S_ISREG(kept.st_mode)) return "found no plain file in its place";
        if (kept.st_uid != geteuid()) return "found a file of another account";
        if ((kept.st_mode & 07777) != (S_IRUSR | S_IWUSR)) return "found a file that others may open";
        // Only an administrator can act as another account, and then the acts themselves are tried.
        if (geteuid() != 0) return "";
        const std::string own = name + ".own";
        const pid_t child = fork();
        if (child == 0) {
            // The group is given up first: once the process is no longer the administrator, it
            // could not change its group any more.
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
            // With O_EXCL this succeeds only when the name is free. The right outcome is a failure
            // with EEXIST; any other error means that the attempt proved nothing, and it is
            // reported as such.
            const int planted = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
            if (planted >= 0) _exit(2);
            if (errno != EEXIST) _exit(1);
            if (open(name.c_str(), O_WRONLY | O_NOFOLLOW) >= 0) _exit(3);
            if (unlink(name.c_str()) == 0) _exit(4);
            if (close(open(own.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666)) != 0) _exit(1);
            // Renaming a file of its own onto the name would replace the server's without opening
            // it. The sticky folder must refuse this, because the file in the way belongs to
            // another account.
            const bool replaced = rename(own.c_str(), name.c_str()) == 0;
            unlink(own.c_str());
            // The child leaves with _exit so that it does not run the test program's own cleanup.
            // Its exit code is the index into the outcomes below.
            _exit(replaced ? 5 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        constexpr const char* kOutcomes[] = {"",           "could not try", "planted one of its own",
                                             "wrote ours", "removed ours",  "put its own in the place of ours"};
        return WIFEXITED(status) && WEXITSTATUS(status) < std::ssize(kOutcomes) ? kOutcomes[WEXITSTATUS(status)]
                                                                                : "failed";
    };
    for (const char* suffix : {"-journal", "-wal", "-shm"}) EXPECT_EQ(intrude(file + suffix), "") << suffix;
    EXPECT_EQ(Me(ann).at("teamId"), team);
    EXPECT_EQ(Post(ann, "chat/save", {{"descn", "Still here"}}).status, 200);

    // Between runs each name is still held, so that no file of another account there can stop the next start, and
    // the server starts again on what it kept.
    m_server.reset();
    // The names must still be held when no server runs. If a stop deleted them, another account
    // could create them before the next start.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) EXPECT_EQ(intrude(file + suffix), "") << suffix;
    Start(false, file);
    EXPECT_EQ(Me(ann).at("teamId"), team);
}

TEST_F(SocialServerTest, BetweenRunsTheJournalAndTheLogAreEmptyAndTheFileHoldsAll) {
    Start(false, File());
    const Player ann = LogIn("Ann");
    const int team = Found(ann);
    ASSERT_EQ(Post(ann, "chat/save", {{"descn", "Before the stop"}}).status, 200);
    m_server.reset();
    for (const char* suffix : {"-journal", "-wal"})
        EXPECT_EQ(std::filesystem::file_size(File() + suffix), 0u) << suffix;
    EXPECT_TRUE(std::filesystem::exists(File() + "-shm"));

    // The file alone, without what lies beside it, holds all that was done.
    const std::string alone = m_folder + "/alone.db";
    // Copied under another name, so SQLite finds no journal or log beside it. The chat line can
    // then come from the main file alone.
    std::filesystem::copy_file(File(), alone);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(alone.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM chat WHERE descn = 'Before the stop'", -1, &count, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 1);
    sqlite3_finalize(count);
    sqlite3_close(db);

    // The empty ones left in place are taken for no data, and the server goes on from the file.
    Start(false, File());
    EXPECT_EQ(Me(ann).at("teamId"), team);
    EXPECT_EQ(Chat(ann, team).at(0).at("descn"), "Before the stop");
    EXPECT_EQ(Post(ann, "chat/save", {{"descn", "After"}}).status, 200);
    // Restarts once more, so that a line written after the first restart is seen to last as well.
    Start(false, File());
    EXPECT_EQ(Chat(ann, team).size(), 2u);
}

TEST_F(SocialServerTest, FileOfTheFirstVersionIsUpgraded) {
    Start(false, File());
    const Player ann = LogIn("Ann"), played = LogIn("Played");
    // This player only logs in and does nothing else, unlike Played, who has a name and a level.
    // After the upgrade the two must be told apart from what the old file holds.
    const Player idle{Post({}, "google/login", Login("Idle")).Data().at("token")};
    const int team = Found(ann);
    // Takes the file back to version 1 by removing what later versions added. Indexes, triggers
    // and the view go before the columns that they use, because SQLite refuses to drop a column
    // that is still needed.
    Alter(
        "DROP INDEX chatByTeam; DROP INDEX chatByPlayer; DROP INDEX livesByTeam; DROP INDEX livesByPlayer; "
        "DROP INDEX helpsByPlayer; DROP INDEX ordersByTeam; DROP INDEX ordersByPlayer; DROP INDEX tokensByPlayer; "
        "DROP INDEX idlePlayers; ALTER TABLE players DROP COLUMN seenAt; ALTER TABLE players DROP COLUMN acted; "
        "DROP INDEX leftTeams; ALTER TABLE teams DROP COLUMN leftSince; "
        "DROP TRIGGER scoreFollowsMembers; DROP TRIGGER scoreOfNewMember; "
        "DROP TRIGGER nameOfNewTeam; DROP TRIGGER nameOfDeletedTeam; DROP TABLE teamNames; "
        "DROP VIEW TeamData; DROP INDEX teamsByScore; ALTER TABLE teams DROP COLUMN score; "
        "DROP INDEX playersByLevel; DROP INDEX playersByLoginAndSecret; "
        "CREATE UNIQUE INDEX playersByLogin ON players (loginHash) WHERE loginHash IS NOT NULL; "
        "DROP INDEX teamsByNameKey; ALTER TABLE teams DROP COLUMN nameKey; "
        "ALTER TABLE players DROP COLUMN secretHash; "
        "ALTER TABLE players DROP COLUMN askedAt; ALTER TABLE tokens DROP COLUMN serial; "
        "PRAGMA user_version = 1;"
        // A name that the policy of then let through.
        "INSERT INTO teams (teamName, teamDescribe, teamType, requiredLevel, image, activity, country, joinedAt) "
        "VALUES ('Team 7\uFE0F', '', 'Open', 0, '', '', '', 0);");

    // The game binds its login from before secrets as the server opens.
    Start(false, File(), DeviceLogin{"device__Ann", "kept by Ann"});
    EXPECT_EQ(Me(ann).at("teamId"), team);
    Ask(ann);
    // Both the cooldown and the order of the tokens, tested next, rest on columns that were
    // dropped above, so these requests work only if the upgrade has added them again.
    EXPECT_EQ(Post(ann, "lives/save", Json::object()).status, 429);
    for (int i = 0; i < 5; ++i) LogIn("Ann");
    // Five newer logins push out the token from before the upgrade, so old tokens are counted as
    // older than new ones.
    EXPECT_EQ(Get(ann, "user/info/me").status, 401);
    // The login keeps its secret, and the team from before is known by its look.
    EXPECT_EQ(Post({}, "google/login", {{"googleId", "device__Ann"}}).status, 401);
    const Player bob = LogIn("Bob");
    // A full-width T makes the first name look like Testers, and the second is the stored name
    // without its invisible mark. Both are taken only if the upgrade has worked out keys for teams
    // that had none.
    for (const std::string name : {"\uFF34esters", "Team 7"})
        EXPECT_EQ(Post(bob, "team/save", {{"teamName", name}, {"teamType", "Open"}}).Member("msg"),
                  "A team with this name already exists.")
            << name;
    // What was stored then reads as it was, and is found by a search.
    EXPECT_EQ(Search(bob, "Team%207").at(0).at("teamName"), "Team 7\uFE0F");
    // A player of then that had played stays; one that had done nothing goes a day later.
    Pass(24h);
    // The login of a new player is what clears the idle ones away; the day alone does not do it.
    ASSERT_TRUE(Post({}, "google/login", Login("Late")).Succeeded());
    EXPECT_EQ(Get(played, "user/info/me").status, 200);
    EXPECT_EQ(Get(idle, "user/info/me").status, 401);
}

TEST_F(SocialServerTest, DamagedFileIsMovedAside) {
    std::ofstream(File()) << std::string(5000, 'x');
    Start(false, File());
    // Takes the one expected error out of the list, so that TearDown finds it empty.
    EXPECT_EQ(std::exchange(m_errors, {}).size(), 1u);
    // The damaged file keeps all its bytes under the new name, so nothing that might still be
    // recovered is lost, and the server starts on a new, seeded one.
    EXPECT_EQ(std::filesystem::file_size(File() + ".damaged"), 5000u);
    EXPECT_FALSE(Search(LogIn("Ann"), "").empty());
}

TEST_F(SocialServerTest, FileWithAVersionThatNoneHadIsMovedAside) {
    Start(false, File());
    const Player ann = LogIn("Ann");
    Alter("PRAGMA user_version = -1");
    Start(false, File());
    EXPECT_EQ(std::exchange(m_errors, {}).size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(File() + ".damaged"));
    // The server now works on a new file, so the old token is unknown to it, although the old data
    // was readable but for its version.
    EXPECT_EQ(Get(ann, "user/info/me").status, 401);
    EXPECT_FALSE(Search(LogIn("Ann"), "").empty());
}

TEST_F(SocialServerTest, TakenPortIsAnError) {
    SocialServerOptions options;
    options.port = m_server->Port();
    // The fixture's server still holds the port, so the constructor has to throw and must not go
    // on without a listener.
    EXPECT_THROW(SocialServer{options}, std::runtime_error);
}

TEST_F(SocialServerTest, OnASocketItsOwnAccountAloneIsAnswered) {
    // The fixture's server listens on loopback, and the helper sees its port.
    EXPECT_EQ(ListeningPorts(), std::set{m_server->Port()});
    const std::string file = m_folder + "/social.sock";
    Start(false, {}, {}, file);
    // With a socket file the server opens no TCP port at all, so other accounts have no second way
    // in over loopback.
    EXPECT_EQ(ListeningPorts(), std::set<int>());
    EXPECT_EQ(m_server->SocketFile(), file);
    EXPECT_EQ(m_server->Address(), "http://localhost/social_app");
    struct stat status {};
    ASSERT_EQ(lstat(file.c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_uid, geteuid());
    EXPECT_EQ(status.st_mode & 07777, S_IRUSR | S_IWUSR);

    // The door's rules hold on the socket as on loopback: the game names its host without a port.
    const struct {
        std::string status, headers;
    } cases[] = {
        {"200", "Host: localhost\r\n"},
        {"403", "Host: localhost:80\r\n"},
        {"403", "Host: 127.0.0.1:0\r\n"},
        {"403", "Host: evil.example\r\n"},
        {"403", "Host: localhost\r\nOrigin: null\r\n"},
    };
    for (const auto& [status, headers] : cases)
        EXPECT_EQ(AskOnSocket(file, "GET /social_app/app/common/date HTTP/1.1\r\n" + headers + "\r\n"), status)
            << headers;
    const Player ann = LogIn("Ann");
    const int team = Found(ann);

    // Another account's program, with the token of a player that it has read somewhere, tries each way in as it is
    // opened in turn: the folder, then the socket's own mode. Past both, the server still closes it unread.
    // Without an administrator's rights no other account can be acted as, and what keeps one out is the folder's mode
    // and the socket's, as the server leaves them.
    struct stat folderStatus {
    }, socketStatus{};
    ASSERT_EQ(stat(m_folder.c_str(), &folderStatus), 0);
    ASSERT_EQ(lstat(file.c_str(), &socketStatus), 0);
    EXPECT_EQ(folderStatus.st_mode & 07777, S_IRWXU);
    EXPECT_EQ(socketStatus.st_mode & 07777, S_IRUSR | S_IWUSR);
    EXPECT_EQ(socketStatus.st_uid, geteuid());
    // The modes and the owner have been checked above. The rest needs a process under another
    // account, which only an administrator can start.
    if (geteuid() != 0) {
        EXPECT_EQ(Post(ann, "chat/save", {{"descn", "Mine"}}).status, 200);
        return;
    }
    const std::string body = Json({{"descn", "Sent by another account"}}).dump();
    const std::string post = "POST /social_app/app/chat/save HTTP/1.1\r\nHost: localhost\r\ntoken: " + ann.token +
                             "\r\nContent-Type: application/json\r\nContent-Length: " + to_string(body.size()) +
                             "\r\n\r\n" + body;
    const auto asAnotherAccount = [&] {
        const pid_t child = fork();
        if (child == 0) {
            if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(1);
            const int connection = ConnectToSocket(file);
            // Being kept out shows as EACCES. Any other error means that the connection was not
            // really tried and must not pass for a refusal.
            if (connection < 0) _exit(errno == EACCES ? 0 : 1);
            std::array<char, 16> reply{};
            const bool sent = send(connection, post.data(), post.size(), MSG_NOSIGNAL) == std::ssize(post);
            // A reply of any kind counts as answered, even a refusal, because the server should
            // close such a connection without reading it.
            _exit(sent && recv(connection, reply.data(), reply.size(), 0) > 0 ? 3 : 2);
        }
        int outcome = 0;
        waitpid(child, &outcome, 0);
        constexpr const char* kOutcomes[] = {"not let in", "could not try", "closed unanswered", "answered"};
        return WIFEXITED(outcome) && WEXITSTATUS(outcome) < 4 ? kOutcomes[WEXITSTATUS(outcome)] : "failed";
    };
    const struct {
        const char* what;
        mode_t folder, socket;
        std::string outcome;
    } ways[] = {
        {"as the server leaves them", 0700, 0600, "not let in"},
        {"through a folder that all may enter", 0711, 0600, "not let in"},
        {"to a socket that all may write", 0711, 0666, "closed unanswered"},
    };
    // Each way removes one more barrier. In the last one the other account does connect, with a
    // valid token and a well-formed request, so what turns it away is the server's look at who is
    // on the other end.
    for (const auto& [what, folder, socket, outcome] : ways) {
        ASSERT_EQ(chmod(m_folder.c_str(), folder), 0);
        ASSERT_EQ(chmod(file.c_str(), socket), 0);
        EXPECT_EQ(asAnotherAccount(), outcome) << what;
    }
    // The request was not carried out without an answer either: the team's chat has no line from
    // it. The server's own account is served as before.
    EXPECT_TRUE(Chat(ann, team).empty());
    EXPECT_EQ(Post(ann, "chat/save", {{"descn", "Mine"}}).status, 200);
}

TEST_F(SocialServerTest, ASocketLeftByAKilledRunMakesWayAndAnythingElseIsRefused) {
    const std::string file = m_folder + "/social.sock", other = m_folder + "/other.sock";
    const std::string game = "GET /social_app/app/common/date HTTP/1.1\r\nHost: localhost\r\n\r\n";
    const Planted cases[] = {
        {"a socket left by a run that was killed", [&] { LeaveStaleSocket(file); }, ""},
        {"a plain file", [&] { std::ofstream(file) << "kept"; }, "it is not a socket"},
        {"a link to a socket",
         [&] {
             LeaveStaleSocket(other);
             std::filesystem::create_symlink(other, file);
         },
         "it is not a socket"},
        {"a socket of another account",
         [&] {
             LeaveStaleSocket(file);
             ASSERT_EQ(lchown(file.c_str(), kNobody, kNobody), 0);
         },
         "it belongs to another account", true},
    };
    for (const auto& [what, plant, fault, byAnotherAccount] : cases) {
        // Only an administrator can give a file to another account.
        if (byAnotherAccount && geteuid() != 0) continue;
        m_server.reset();
        std::filesystem::remove(file);
        std::filesystem::remove(other);
        plant();
        try {
            Start(false, {}, {}, file);
            // Gets here only when the server started. That is right for the socket nobody answers
            // on, whose fault is empty; any other case fails with what was taken.
            EXPECT_EQ(fault, "") << what << " was taken";
            EXPECT_EQ(AskOnSocket(file, game), "200") << what;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), fmt::format("refused {}: {}", file, fault)) << what;
            struct stat left {};
            // What was refused must still be there: the server may clear away a dead socket of its
            // own account, but nothing else.
            EXPECT_EQ(lstat(file.c_str(), &left), 0) << what;
        }
    }

    // A server that answers on it keeps it, and a clean stop leaves the name free.
    std::filesystem::remove(file);
    Start(false, {}, {}, file);
    try {
        SocialServer second(Options(false, {}, {}, file));
        ADD_FAILURE() << "a second server took the socket";
    } catch (const std::runtime_error& error) {
        // The name leads to a live server this time, so it is not taken for a leftover. The first
        // server goes on answering, which shows that the attempt did not remove its socket.
        EXPECT_EQ(error.what(), "refused " + file + ": a server answers on it");
    }
    EXPECT_EQ(AskOnSocket(file, game), "200");
    m_server.reset();
    // Looks at the name itself, so that a link to nowhere would count as something left behind.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
}

TEST_F(SocialServerTest, ASocketWhoseNameIsTooLongIsReachedThroughItsFolder) {
    // The folder's name alone fills the whole space that a socket address has for a path, so the
    // full path cannot fit.
    const std::string folder = m_folder + "/" + std::string(sizeof(sockaddr_un::sun_path), 'f');
    const std::string file = folder + "/social.sock";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    Start(false, {}, {}, file);
    // The server gives a shorter path that leads to the same socket, and that is the one clients
    // must use. Send does so, and the login below goes through it.
    EXPECT_NE(m_server->SocketFile(), file);
    EXPECT_TRUE(std::filesystem::is_socket(file));
    const Player ann = LogIn("Ann");
    EXPECT_EQ(Me(ann).at("name"), "Ann");
    m_server.reset();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SocialServerTest, FaultsChangeNothing) {
    const Player ann = LogIn("Ann");
    const int team = Seeded(ann, "Sunny");
    m_server->SetFault(SocialFault::Refuse);
    EXPECT_TRUE(Join(ann, team).RefusedPolitely());
    EXPECT_TRUE(Help(ann, 1).RefusedPolitely());
    EXPECT_EQ(Get(ann, "user/info/me").status, 403);
    m_server->SetFault(SocialFault::Rubbish);
    const Answer rubbish = Join(ann, team);
    EXPECT_EQ(rubbish.status, 200);
    EXPECT_FALSE(Json::accept(rubbish.body));
    // This fault is limited to requests whose path contains the given text. Joining posts to
    // user/team/save and fails, while the request for the player in the next check works again.
    m_server->SetFault(SocialFault::HttpFailure, "team/save");
    EXPECT_EQ(Join(ann, team).status, 503);
    // Three attempts to join were made under three faults, and none has taken effect: a fault
    // stops the request before it changes anything.
    EXPECT_EQ(Me(ann).at("teamId"), 0);
}

TEST_F(SocialServerTest, DelayHoldsRequestsUntilLiftedOrStopped) {
    const std::string request = Head("GET", "common/date") + "\r\n";
    m_server->SetDelay(1h);
    // The connection is made on this thread before the other one starts, so the request is already
    // on its way when the wait begins.
    auto held = std::async(std::launch::async, ReadStatusAndClose, Connect(request));
    EXPECT_EQ(held.wait_for(30ms), std::future_status::timeout);
    m_server->SetDelay(0ms);
    EXPECT_EQ(held.get(), "200");

    m_server->SetDelay(1h);
    const int delayed = Connect(request), silent = Connect("");
    // Stopping must end the held request as well, not wait out its hour. The delayed client gets
    // no successful reply, and the silent one is closed without any.
    m_server->Stop();
    EXPECT_NE(ReadStatusAndClose(delayed), "200");
    EXPECT_EQ(ReadStatusAndClose(silent), "");
    EXPECT_EQ(Get({}, "common/date").status, 0);
}

TEST_F(SocialServerTest, TeamMatesJoinAFoundedTeamAndFillItsRequest) {
    Start(true);
    const Player ann = LogIn("Ann"), hermit = LogIn("Bob");
    // Three things to compare: an open team, a closed one that simulated players must not enter,
    // and a request for lives that they should fill.
    const int team = Found(ann), closed = Found(hermit, "Private", "Close"), lives = Ask(ann);
    EXPECT_EQ(Team(ann, team).at("capacity"), 1);
    Pass(2min);
    EXPECT_EQ(Helps(ann, lives).size(), 2u);
    EXPECT_EQ(Chat(ann, team).size(), 1u);
    Pass(3min);
    EXPECT_EQ(Helps(ann, lives).size(), 5u);
    Pass(1000h);
    // However much time passes, a request ends at five helps and the team at seven members, which
    // are Ann and six simulated ones. The closed team still has its founder alone.
    EXPECT_EQ(Helps(ann, lives).size(), 5u);
    EXPECT_EQ(Team(ann, team).at("capacity"), 7);
    EXPECT_EQ(Team(hermit, closed).at("capacity"), 1);
}

TEST_F(SocialServerTest, TeamMatesAskAndChatAtTheClocksPace) {
    Start(true);
    const Player ann = LogIn("Ann");
    const int team = Seeded(ann, "Sunny");
    Join(ann, team);
    const int first = Lives(ann, team).at(0).at("id");
    EXPECT_TRUE(Help(ann, first).Succeeded());
    // Ann's help does not finish the request, so the same one is still shown.
    EXPECT_EQ(Lives(ann, team).at(0).at("id"), first);
    Pass(10min);
    const Json open = Lives(ann, team);
    ASSERT_EQ(open.size(), 1u);
    // A member can help a request once, so this succeeds only because a new request has taken the
    // place of the first during the ten minutes.
    EXPECT_TRUE(Help(ann, open[0].at("id")).Succeeded());

    Post(ann, "chat/save", {{"descn", "Hello"}});
    // Ann's line and one that was there before it. A reply follows within two minutes and then
    // nothing more for another two, so the simulated members do not answer each other without end.
    EXPECT_EQ(Chat(ann, team).size(), 2u);
    Pass(2min);
    EXPECT_EQ(Chat(ann, team).size(), 3u);
    Pass(2min);
    EXPECT_EQ(Chat(ann, team).size(), 3u);
    Pass(3h);
    EXPECT_EQ(Chat(ann, team).size(), 4u);

    const int lives = Ask(ann);
    // Turns the clock back ten days while a request is open. No helps come yet, and four minutes
    // later all five are there: the pace is counted from where the clock now stands, and the
    // helpers do not wait for the old time to come round again.
    Pass(-240h);
    EXPECT_TRUE(Helps(ann, lives).empty());
    Pass(4min);
    EXPECT_EQ(Helps(ann, lives).size(), 5u);
}

}  // namespace
}  // namespace vireo
