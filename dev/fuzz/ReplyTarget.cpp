// The handling of the social server's replies, by the real screens over real HTTP. An input is the name of a visit, a
// line break, and a JSON object that gives the reply for each path; a reply that is a text is sent bare.

#include "core/Core.h"
#include "drive/Targets.h"
#include "engine/assets/Templates.h"
#include "engine/base/Strings.h"
#include "fuzz/FuzzTarget.h"
#include "scripted/ScriptedServer.h"
#include "team/TeamManager.h"

namespace vireo::fuzz {
namespace {

// The level is above the 50 that `kTeam` requires.
constexpr int kLevel = 120, kCoins = 500;
constexpr double kSecondsPerStep = 0.4;

constexpr const char* kTeam = R"({"id":3,"teamName":"Larks","teamType":"Open","image":"teamlogo_owl","capacity":2,
    "requiredLevel":50,"score":900,"teamDescribe":"Early birds","activity":"High","country":"FR"})";
// The same user 7 and team 3 appear in the other answers, so that the replies of a visit agree
// with each other.
constexpr const char* kLeader = R"({"id":7,"teamId":3,"isLeader":1,"name":"Me","helps":3,"joinTeamTime":"10:00"})";
constexpr const char* kPlayers = R"({"list":[{"id":7,"name":"Me","level":120,"isLeader":1,"helps":30},
    {"id":8,"name":"Ada","level":90,"helps":4,"teamId":3,"isGoldenPass":1,"teamName":"Larks","teamImage":"teamlogo_owl"}]})";

/// A short stay on a page. A step is a driver command or, as one word, something to tap if the replies have let it
/// show.
struct Visit {
    // The first line of an input, by which `Run` finds the visit.
    std::string_view name;
    const char* page;
    const char* steps;
    /// The "data" of each sound reply.
    List<std::pair<const char*, std::string>> answers;
};

// Each visit pairs the steps with the paths they should make the game ask for. `Run` accepts an
// input only if all of these were requested, so a new step that causes a request needs its path
// here, and a path that no step leads to would make the seed fail. Doubled braces are `fmt`'s way
// to write single ones.
List<Visit> Visits() {
    const std::string teams = fmt::format(R"({{"list":[{}]}})", kTeam);
    // Team 0 instead of 3, for the visits that start without a team.
    const char* const loner = R"({"id":7,"teamId":0,"name":"Me"})";
    return {
        {"feed",
         "team/TeamPage",
         "helpBtn;requestBtn;claimBtn;messageBtn;type hi;key enter",
         {{"user/info/me", kLeader},
          {"team/info/3", kTeam},
          {"chat/list/team/3", R"({"list":[{"id":1,"userId":8,"userName":"Ada","time":"10:01","descn":"hi"}]})"},
          {"lives/list", R"({"list":[{"id":1,"userId":8,"time":"10:02","helpCount":3},
                                     {"id":2,"userId":7,"time":"10:03","helpCount":1,"isUsed":0}]})"},
          {"order/list/teams/3", R"({"list":[{"id":1,"userId":8,"createTime":"10:04","remark":"super_pack"}]})"},
          {"lives/2/helps", R"([{"id":1,"livesId":2,"helpUserId":8,"userName":"Ada"}])"},
          {"lives/1/help", "{}"},
          {"lives/save", R"({"id":5,"time":"10:05"})"},
          {"chat/save", R"({"id":6,"time":"10:06"})"}}},
        {"manage",
         "team/TeamPage",
         "infoBtn;EditBtn;lvRightBtn;saveBtn;levelBtn;yesBtn",
         {{"user/info/me", kLeader},
          {"team/info/3", kTeam},
          {"user/teams/list", kPlayers},
          {"team/update/3", "{}"},
          {"user/team/leave", "{}"}}},
        {"join",
         "team/TeamPage",
         "topBar/searchBtn;showBtn;nameInput;type Larks;key enter;\"View\";JoinBtn",
         {{"user/info/me", loner},
          {"team/random/less/fifty", fmt::format("[{}]", kTeam)},
          {"team/list", teams},
          {"team/info/3", kTeam},
          {"user/teams/list", kPlayers},
          {"user/team/save", kLeader}}},
        {"found",
         "team/TeamPage",
         "nameInput;type Larks;createBtn",
         {{"user/info/me", loner}, {"team/save", kTeam}, {"team/info/3", kTeam}}},
        {"boards",
         "team/BoardPage",
         "teamsBtn;playerBtn;\"Ada\";\"View*Team\"",
         {{"user/list", kPlayers}, {"team/list", teams}, {"team/info/3", kTeam}, {"user/teams/list", kPlayers}}},
    };
}

// Wraps the data in the envelope of a reply that went well. `data` must be valid JSON, or the
// parser throws.
Json Success(std::string_view data) {
    return Json::Object({{"code", 0}, {"msg", "success"}, {"data", Json::Parse(data)}});
}

/// The page alone, without the map, which would cost most of each run.
void OpenPage(Driver& driver, const char* page) {
    // The scene holds little but the two roots, which are handed to `Global()` by hand below.
    // Roots, level and coins are all set before the page is created, so it finds them when it
    // starts.
    Templates::Override("scenes/Bare", R"(
        <Node><Node name="Canvas" stretch="both">
          <Node name="UIRoot" stretch="both"/><Node name="UIRoot2" stretch="both"/>
        </Node></Node>)");
    Scene::Load("Bare");
    driver.Step();
    Global().UIRoot = Scene::Find("Canvas/UIRoot");
    Global().UIRoot2 = Scene::Find("Canvas/UIRoot2");
    Global().curLevel = SaveManager::GetWalletData().curLevel = kLevel;
    SaveManager::GetWalletData().coin = kCoins;
    TeamManager::ContinueNet();
    Instantiate(page, Global().UIRoot);
    driver.Wait(kSecondsPerStep);
}

// A space marks a driver command, so a target to tap must not contain one: "View*Team" has a star
// for that reason. A target that is not there is passed over without an error, since a changed
// reply may have kept it from showing. The wait follows either way.
void Take(Driver& driver, const std::string& step) {
    if (step.find(' ') != step.npos) {
        driver.Run(step);
    } else if (const auto point = TapPoint(Word{Replace(step, "\"", ""), step.starts_with('"')})) {
        driver.Tap(*point);
    }
    driver.Wait(kSecondsPerStep);
}

class ReplyTarget : public Target {
public:
    List<std::string> Seeds() override {
        List<std::string> seeds;
        for (const Visit& visit : m_visits) {
            // The login is answered in every seed but is not among a visit's answers, so `Run`
            // does not insist that it was asked for.
            Json replies = Json::Object({{"google/login", Success(R"({"expire":1,"token":"t"})")}});
            for (const auto& [path, data] : visit.answers) replies.Set(path, Success(data));
            seeds.push_back(fmt::format("{}\n{}", visit.name, replies.Dump()));
        }
        return seeds;
    }

    bool Run(std::string_view input) override {
        const Labelled script(input);
        const auto visit = std::ranges::find(m_visits, script.label, &Visit::name);
        const std::optional<Json> replies = TryParse(script.body);
        // An unknown visit or a body that is no JSON object is turned down before any server or
        // app is started.
        if (visit == m_visits.end() || !replies || !replies->IsObject()) return false;

        // Declared before the driver, so it is destroyed after it and the app has a server to the
        // end.
        ScriptedServer server;
        for (int i = 0; i < replies->Count(); ++i) {
            const Json& reply = (*replies)[i];
            // A text goes out without its JSON quotes, so a mutation that puts a text in place of
            // a reply can send something that is no JSON at all.
            server.Answer(replies->KeyAt(i), reply.IsString() ? reply.AsString() : reply.Dump());
        }
        Driver driver;
        // Allowed before the launch, as otherwise the first refused reply would make a frame throw
        // and be taken for a fault.
        driver.Errors().Allow(kRefusal);
        driver.LaunchBare();
        // Has to come before the page opens, so that its requests go to the scripted server.
        driver.Run("setting server.address " + server.Address());
        OpenPage(driver, visit->page);
        for (const std::string& step : Split(visit->steps, ';')) Take(driver, step);
        // The visit starts with `kCoins`, and no reply may bring the wallet below zero.
        if (SaveManager::GetWalletData().coin < 0) throw Error("the wallet is overdrawn");
        driver.Quit();
        const auto wasAsked = [&](const auto& answer) { return !server.Received(answer.first).empty(); };
        // `Saw` also searches the allowed errors, so a refusal that did not throw still makes the
        // result false. So does a path of the visit that was never requested, for example because
        // a button did not show.
        return !driver.Errors().Saw(kRefusal) && std::ranges::all_of(visit->answers, wasAsked);
    }

    std::string Mutate(std::string_view input, RandomSource& random) override {
        const Labelled script(input);
        std::optional<Json> replies = TryParse(script.body);
        if (!replies || random.Range(0, 4) == 0) return "";
        // One to four changes, each made to the result of the one before. One of them may replace
        // the whole object, which `Run` then turns down. The label is kept, so the variant still
        // finds its visit.
        for (int changes = random.Range(1, 5); changes > 0; --changes) replies = MutateJson(*replies, random);
        return fmt::format("{}\n{}", script.label, replies->Dump());
    }

private:
    // Used both to allow the error and to look for it afterwards, so it must match what the game
    // logs.
    static constexpr const char* kRefusal = "Unreadable reply";

    const List<Visit> m_visits = Visits();
};

}  // namespace

std::unique_ptr<Target> MakeReplyTarget() {
    return std::make_unique<ReplyTarget>();
}

}  // namespace vireo::fuzz
