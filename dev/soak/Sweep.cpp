// A flow is played once left alone, then again killed at each of a spread of frames of its window and at the frames in
// which the run left alone wrote a file, and after each step of the commits that it made from one frame to the next
// (a journal, each file put in place) but the last. Each
// killed run is launched again and finished as a player would, and its
// saves, and the popups of the queue that it showed, are compared with those of the run left alone; a kill in the
// bonus phase or while a rewarded video plays is compared with the same run skipped there, since a kill counts as the
// player's skip.

#include <atomic>
#include <set>

#include "board/GameControl.h"
#include "core/base/Global.h"
#include "core/popup/BaseUI.h"
#include "core/popup/UIManager.h"
#include "core/popup/UIPopManager.h"
#include "drive/Dismiss.h"
#include "drive/Targets.h"
#include "engine/base/Strings.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/SaveFile.h"
#include "engine/ui/Input.h"
#include "soak/Runs.h"
#include "support/disk/FaultyDisk.h"
#include "support/disk/PowerCutDisk.h"
#include "tune/WorkerPool.h"

namespace vireo::soak {
namespace {

/// The line of a flow after which kills may fall; with "slow" the flow is also swept with a slow network, and with
/// "quit" each kill point is also a clean quit.
constexpr std::string_view kWindowMark = "sweep";
/// The queue's record of the popups that it still owes.
constexpr std::string_view kOwedPopupsFile = "OwedPopups.save";
/// The line after which a flow says how a player goes back to what they were doing once the game is launched again.
constexpr std::string_view kFinishMark = "finish";
/// A booking that spans two files, or two frames, is lost only by a kill between its writes: besides its spread, the
/// sweep kills in each frame in which the run left alone wrote a file, and this many frames on either side.
constexpr int kFramesAroundWrites = 1;
/// What `dismiss` prints for each popup that it closes.
constexpr std::string_view kClosedMark = "closed ";
/// A line `shown TEMPLATE` requires that `dismiss` has closed that popup since the window began: a flow whose popup
/// shows only at a later launch says so, since the run left alone, which every other run is compared with, would
/// otherwise lose it unseen. A run cut off is held to that run's popups instead, and may show it a launch later.
constexpr std::string_view kShownMark = "shown";
/// Of a finding; the rest are counted.
constexpr int kMostMembersShown = 16;
/// As slow as the soak makes it: a reply comes long after its request, so that a kill falls in between.
constexpr double kSlowNetworkSeconds = 2.5;
/// From the end of the run left alone to the launch after a kill. Every run, the one left alone too, is launched again
/// at the same moment, so that nothing that a launch writes (its counts, the day's login, timers, analytics) tells the
/// runs apart, and no member needs to be left out of the comparison.
constexpr int kRelaunchSeconds = 60;
/// The game writes a save when something changes; so much time after the last frame, nothing is left to write.
constexpr double kSettleSeconds = 2;
/// The start of a period, in seconds or as a moment, that a reward opens when it is paid, or that the map's entry opens
/// when it first finds the period begun. Paid, or entered, only at the relaunch after a kill, the period starts later
/// than the one left alone, and lasts as long (its length is compared as it stands, or is the calendar's): the player
/// loses none of it. A start later by at most this is no finding; an earlier one, or a much later one, is.
struct LateStart {
    std::string_view path;
    int64_t mostSeconds;
};
constexpr LateStart kLateStarts[] = {
    {"GameConfig.singleData.unlimitTime", 300},
    // The rescue's week, marked by the entry that resets its board; only the week counts.
    {"AnimalsConfigs.animal_day", 300},
    // The starter pack's day-long window, opened by the entry that first offers it.
    {"VideoConfig.starterPackData.dateTime", 300},
};

/// A count of seconds, or a moment as the saves write it, in seconds.
int64_t SecondsOf(const std::string& value) {
    if (!value.starts_with('"')) return ParseLong(value);
    return DateTime::Parse(Json::Parse(value).AsString()).Ticks() / TimeSpan::kTicksPerSecond;
}

/// Whether `killed` only starts a period later than `alone`, as a payment or an entry at the relaunch does.
bool StartsLater(std::string_view path, const std::string& alone, const std::string& killed) {
    const auto* found = std::ranges::find(kLateStarts, path, &LateStart::path);
    if (found == std::end(kLateStarts)) return false;
    if (alone.empty() || killed.empty()) return false;
    const int64_t from = SecondsOf(alone), to = SecondsOf(killed);
    return from > 0 && to > from && to - from <= found->mostSeconds;
}

/// The analytics' count of launches and of the seconds played, which the main save keeps. A run cut in the first
/// frames of a launch has one launch fewer, since that launch had not yet counted itself, and a run quit there has its
/// few seconds more: either is what the player did, and owes them nothing.
struct LaunchCount {
    std::string_view path;
    /// How far below and above the reference the cut run may be.
    int fewest, most;
};

constexpr LaunchCount kLaunchCounts[] = {
    {"GameConfig.singleData.total_login_num", -1, 0},
    {"GameConfig.singleData.total_login_time", 0, 5},
};

/// Whether `killed` differs from `alone` only by what a cut launch adds or takes away.
bool IsOneLaunchApart(std::string_view path, const std::string& alone, const std::string& killed) {
    const auto* found = std::ranges::find(kLaunchCounts, path, &LaunchCount::path);
    if (found == std::end(kLaunchCounts) || alone.empty() || killed.empty()) return false;
    const int64_t apart = ParseLong(killed) - ParseLong(alone);
    return apart >= found->fewest && apart <= found->most;
}

/// A member that a popup's first showing changes, beside the popup (a path ending in "." stands for every member
/// below it). A run whose queue still owes that popup as its saves are read has not shown it yet, and keeps the member
/// as it was until it does: a cut run's member is then compared as it stands after the launch once more, where the
/// popup has had its turn, and whether it showed is the popups' comparison.
struct ShownBy {
    std::string_view path;
    std::string_view popup;
};

constexpr ShownBy kShownBy[] = {
    {"GameConfig.gameProgress.piggy_first", "UI/piggy/PiggyBank"},
    // The pass's start leads to its screen, whose guide gives the first free reward.
    {"GameConfig.vireoData.passFreeClaimList.", "UI/vireopass/VireoStart"},
    {"GameConfig.walletData.tool_bring_2.num", "UI/vireopass/VireoStart"},
    {"pref.guide_pass_first", "UI/vireopass/VireoStart"},
    // What the season's end paid, and that it ended, stay to be shown until its finish takes them.
    {"SeasonEnd.rewards.", "UI/vireopass/VireoFinish"},
    {"pref.pass_end_unseen", "UI/vireopass/VireoFinish"},
    // A duel that a win decided waits for its result's popup, whose Claim pays the prize (coins, as the rescue counts
    // them, and unlimited lives) and closes the duel; names that the cut launch left may take its turn at the relaunch.
    {"BoxingDuelConfig.", "UI/BoxingDuel/BoxingDuelStart"},
    {"GameConfig.walletData.coin", "UI/BoxingDuel/BoxingDuelStart"},
    {"GameConfig.singleData.unlimitNum", "UI/BoxingDuel/BoxingDuelStart"},
    {"AnimalsConfigs.stepLists.", "UI/BoxingDuel/BoxingDuelStart"},
    // The bingo's first screen runs its tutorial, which gives a card and flips it for its coins, which the rescue's
    // coin task counts, in whichever of its steps has it; one that opens on a past period's card plays it out, and
    // its way out gives the card up and lets the next period begin.
    {"GameConfig.gameProgress.bingoGuide", "UI/LuckyBingo/LuckyBingo"},
    {"GameConfig.gameProgress.bingoCardNum", "UI/LuckyBingo/LuckyBingo"},
    {"GameConfig.gameProgress.bingo_finish", "UI/LuckyBingo/LuckyBingo"},
    {"GameConfig.walletData.coin", "UI/LuckyBingo/LuckyBingo"},
    {"AnimalsConfigs.stepLists.", "UI/LuckyBingo/LuckyBingo"},
};

/// A one-time marker that the building of a level's first board writes, for a change that only the building of a
/// board makes or reads: the difficulty's reset of an old negative setting. A run killed in a level's opening, before
/// its board, and that has built none since, has both still to come: its next board writes the marker and makes the
/// change, as the run left alone did at its first. A run that has built a board must have it.
constexpr std::string_view kWrittenByABoard[] = {"pref.dda_reset"};

/// Whether `killed` lacks only what its first board, not built yet, will write.
bool WaitsForItsBoard(std::string_view path, const std::string& killed, bool hasBuiltABoard) {
    return !hasBuiltABoard && killed.empty() && std::ranges::find(kWrittenByABoard, path) != std::end(kWrittenByABoard);
}

bool IsStillOwed(const Json& owed, std::string_view popup) {
    return std::ranges::any_of(owed, [popup](const Json& stem) { return popup.starts_with(stem.AsString()); });
}

/// Whether `path` differs only because the killed run still owes the popup whose showing changes it.
bool WaitsForItsPopup(std::string_view path, const Json& owed) {
    return std::ranges::any_of(kShownBy, [&](const ShownBy& shown) {
        const bool isBelow = shown.path.ends_with('.') ? path.starts_with(shown.path) : path == shown.path;
        return isBelow && IsStillOwed(owed, shown.popup);
    });
}

/// The welcome-back gift grows with the days away, which its launch counts from the last launch that took the
/// server's date. A kill before the window's launch has taken it leaves them to be counted at the relaunch, a minute or
/// so later, and a return on the edge of a tier then gets the next one: what a player who came back at that moment is
/// owed. A killed run given the gift of another tier than the run left alone is compared instead with that player's
/// run, the flow left alone with its window's launch at the moment of the relaunch, so that a gift paid twice or of a
/// tier that no return then is owed is still found.
constexpr std::string_view kWelcomeGift = "UI/layer/WelcomeGift";

/// The tiers of the welcome-back gifts that a run showed differ from those of the run left alone.
bool IsGiftOfAnotherTier(const Json& alone, const Json& killed) {
    if (!alone.Has("gifts") || !killed.Has("gifts")) return false;
    const Json &left = alone["gifts"], &cut = killed["gifts"];
    return left.Count() > 0 && cut.Count() > 0 && left.Dump() != cut.Dump();
}

struct Flow {
    std::string name;
    List<std::string> lines;
    /// Played after the relaunch of every run, the one left alone too, where no kill falls; numbered from `finishLine`.
    List<std::string> finish;
    int finishLine = 0;
    /// Of the first line that a kill may interrupt, and of the command before it, which starts what is swept.
    int window = 0, start = 0;
    double networkDelay = 0;
    bool isQuitToo = false;
};

enum class Ending { Alone, Kill, Quit, Skip };

bool IsBonusPhase() {
    const Ref<GameControl> board = GameControl::Current();
    return board && board->m_isComplete && !board->m_isShow;
}

/// The close button of a rewarded video as it plays; the game pays its reward only at its end.
constexpr std::string_view kVideoSkip = "VideoAd/skipBtn";

bool IsVideoPlaying() {
    return TapPoint(Word{std::string(kVideoSkip)}).has_value();
}

/// What a kill can cut short that the player could have skipped at that frame. A kill there counts as the player's
/// skip, and is compared with the same run skipped there, which then plays the rest of the flow and the same relaunch.
/// The bonus phase is skipped by a tap on the board, which pays each move not yet converted as a skip pays it; a video
/// by its close button, unfinished and unpaid: until it ends, the player has earned nothing.
struct Skippable {
    /// As the answer of a run and the grouping of findings name it.
    std::string_view name;
    /// Of the kill points, as the figures count them; of a finding, as it is reported.
    std::string_view counted, reported;
    bool (*isOn)();
    /// Where the player taps to skip it.
    std::string_view skip;
    /// Whether the tap is pressed and released in the frame of the kill, so that it lands before that frame can end
    /// what it skips; a video that ends by itself in that frame would pay.
    bool isAtOnce = false;
};
constexpr Skippable kSkippables[] = {
    {"bonus", "kill points in the bonus phase", "in the bonus phase, against a skip there", IsBonusPhase, "TouchPanel"},
    {"video", "kill points while a video plays", "while a video played, against closing it there", IsVideoPlaying,
     kVideoSkip, true},
};

/// What the player could skip now, if anything.
const Skippable* SkippableNow() {
    const auto* found = std::ranges::find_if(kSkippables, [](const Skippable& each) { return each.isOn(); });
    return found == std::end(kSkippables) ? nullptr : found;
}

/// The revive offer, to which a video closed early returns. Its way out refuses the revive and books the level's loss,
/// a choice that a player killed in its video never made: a kill anywhere in a level books no loss, on the board, under
/// the banner or in this offer, since the life was spent at Play and the streak and the failure count wait for the
/// player's own end of the level. The run that closes the video is therefore left in the offer, as the killed one was,
/// and the `dismiss` after the flow does not close it.
constexpr std::string_view kReviveOffer = "UI/layer/FuhuoLayer";

/// Of a run's answer, which names it; nothing for a kill that cut nothing skippable short.
const Skippable* SkippedIn(const Json& answer) {
    if (!answer.Has("skippable")) return nullptr;
    const auto* found = std::ranges::find(kSkippables, answer["skippable"].AsString(), &Skippable::name);
    return found == std::end(kSkippables) ? nullptr : found;
}

/// A disk call of the folder that fails, or before which the power goes, counted from the window's start; and what
/// follows it. A run with one plays on a disk of its own that takes every step of a commit in its frame, flushes and
/// all, and so does the run left alone that it is compared with.
struct Fault {
    int64_t call = 0;
    /// The errno of a failed call; none for a power cut.
    int code = 0;
    AfterFault after = AfterFault::Heal;
    PowerCutDisk::Loss loss;
};

struct Run {
    Ending ending = Ending::Alone;
    /// Counted from the window's start.
    int frame = -1;
    /// Of a kill inside a commit: how many steps of the commits since the frame before `frame` reach the disk.
    int writes = -1;
    std::optional<DateTime> relaunchAt;
    /// Of a run left alone whose window starts at this moment: a player who came back then.
    std::optional<DateTime> returnAt;
    /// On a disk of its own, which fails or loses power at `fault`.
    bool isOnItsDisk = false;
    std::optional<Fault> fault;
};

struct KilledHere {};

/// Notes the template of each popup on screen now that another one opened in its place (`BaseUI::preObj`), as a tap
/// inside that one does, such as the pass screen's Activate opening its buy screen. The queue opens none that way.
void NoteOpenedInPlace(std::set<std::string>& paths) {
    for (const Ref<Object>& root : {Global().UIRoot, Global().UIRoot2}) {
        for (const Ref<Object>& popup : root ? root->Children() : List<Ref<Object>>()) {
            const Ref<BaseUI> ui = popup->GetComponent<BaseUI>();
            if (popup->IsActive() && ui && ui->preObj) paths.insert(PopupTemplate(popup->Name()));
        }
    }
}

/// Notes the name of each popup on screen now.
void NoteShownPopups(std::set<std::string>& names) {
    for (const Ref<Object>& root : {Global().UIRoot, Global().UIRoot2}) {
        for (const Ref<Object>& popup : root ? root->Children() : List<Ref<Object>>())
            if (popup->IsActive()) names.insert(popup->Name());
    }
}

std::string FlowsFolder() {
    return Files::ExecutableFolder() + "/../sweep-flows";
}

List<Flow> ReadFlow(const std::string& path) {
    const std::string file = path.substr(path.rfind('/') + 1);
    Flow flow{.name = file.substr(0, file.rfind('.')), .lines = Split(Files::Read(path), '\n')};
    bool isSlowToo = false;
    for (; flow.window < flow.lines.Count(); ++flow.window) {
        const List<std::string> words = SplitWords(flow.lines[flow.window]);
        if (words.empty() || words[0] != kWindowMark) continue;
        isSlowToo = std::ranges::find(words, "slow") != words.end();
        flow.isQuitToo = std::ranges::find(words, "quit") != words.end();
        flow.lines[flow.window++] = "";
        break;
    }
    if (flow.window >= flow.lines.Count()) throw Error("{} has no line \"{}\"", path, kWindowMark);
    for (int line = flow.window; line < flow.lines.Count(); ++line) {
        if (Trim(flow.lines[line]) != kFinishMark) continue;
        flow.finish.assign(flow.lines.begin() + line + 1, flow.lines.end());
        flow.finishLine = line + 2;
        flow.lines.resize(line);
        break;
    }
    for (flow.start = flow.window - 2; flow.start > 0 && Trim(flow.lines[flow.start]).empty();) --flow.start;
    if (!isSlowToo) return {flow};
    Flow slow = flow;
    slow.name += "@slow";
    slow.networkDelay = kSlowNetworkSeconds;
    return {flow, slow};
}

/// A name is a file of the flows' folder, with its slow variant; NAME@slow is that one alone; a path is a file.
List<Flow> ReadFlows(const List<std::string>& names) {
    List<Flow> flows;
    const auto add = [&](const std::string& path, const std::string& only) {
        for (Flow& flow : ReadFlow(path))
            if (only.empty() || flow.name == only) flows.push_back(std::move(flow));
    };
    if (names.empty()) {
        for (const std::string& file : Files::List(FlowsFolder()))
            if (file.ends_with(".flow")) add(FlowsFolder() + "/" + file, "");
    }
    for (const std::string& name : names) {
        if (name.find('/') != name.npos) {
            add(name, "");
            continue;
        }
        const std::string file = name.substr(0, name.find('@'));
        add(fmt::format("{}/{}.flow", FlowsFolder(), file), name.find('@') == name.npos ? "" : name);
    }
    if (flows.empty()) throw Error("no flow to sweep");
    return flows;
}

/// The player's tap that skips it, once it takes one.
bool TapSkip(App& app, const Skippable& skippable) {
    const auto point = TapPoint(Word{std::string(skippable.skip)});
    if (!point) return false;
    Input::Post({InputEvent::Press, *point});
    if (!skippable.isAtOnce) app.Step();
    Input::Post({InputEvent::Release, *point});
    app.Step();
    return true;
}

void Flatten(const Json& json, const std::string& path, std::map<std::string, std::string>& members) {
    if (json.IsObject()) {
        for (int i = 0; i < json.Count(); ++i) Flatten(json[i], path + "." + json.KeyAt(i), members);
    } else if (json.IsArray()) {
        for (int i = 0; i < json.Count(); ++i) Flatten(json[i], fmt::format("{}.{}", path, i), members);
        // An empty list still differs from one that has lost its items.
        members[path + ".length"] = std::to_string(json.Count());
    } else {
        members[path] = json.Dump();
    }
}

/// With `only`, of those files alone.
Json ReadSaves(Driver& driver, const std::set<std::string>* only = nullptr) {
    std::map<std::string, std::string> members;
    driver.WithApp([&] {
        for (const AnySaveFile* file : AnySaveFile::All()) {
            const std::string& name = file->FileName();
            // The popups still owed wait for their turns: a killed run that owes more of them has shown them later,
            // and lost none.
            if (name == kOwedPopupsFile || (only && !only->contains(name))) continue;
            Flatten(WriteJson(file->Root()), name.substr(0, name.rfind('.')), members);
        }
        // As the game holds them, which a failed commit has not yet put on disk.
        Flatten(Json::Parse(Prefs::Bytes()), "pref", members);
    });
    Json json = Json::Object();
    for (const auto& [path, value] : members) json.Add(path, value);
    return json;
}

/// Each member of the saves on disk that none of the frames' ends held, as "path: before B, after A, on disk D" with
/// the first of them and the last, together with those that they changed; nothing when the disk holds one of them
/// whole. A save that the game had not read by a frame's end (its launch was later) may hold anything there.
List<std::string> TornMembers(const List<Json>& frames, const Json& onDisk) {
    std::set<std::string> paths;
    for (const Json& saves : frames)
        for (int i = 0; i < saves.Count(); ++i) paths.insert(saves.KeyAt(i));
    for (int i = 0; i < onDisk.Count(); ++i) paths.insert(onDisk.KeyAt(i));
    const auto valueIn = [](const Json& saves, const std::string& path) {
        return saves.Has(path) ? saves[path].AsString() : std::string("absent");
    };
    const auto isHeldWhole = [&](const Json& frame) {
        std::set<std::string> read;
        for (int i = 0; i < frame.Count(); ++i) read.insert(frame.KeyAt(i).substr(0, frame.KeyAt(i).find('.')));
        return std::ranges::all_of(paths, [&](const std::string& path) {
            return !read.contains(path.substr(0, path.find('.'))) || valueIn(onDisk, path) == valueIn(frame, path);
        });
    };
    if (frames.empty() || std::ranges::any_of(frames, isHeldWhole)) return {};
    List<std::string> lines;
    for (const std::string& path : paths) {
        const std::string old = valueIn(frames.front(), path), now = valueIn(frames.back(), path);
        const std::string disk = valueIn(onDisk, path);
        if (old != now || (disk != old && disk != now))
            lines.push_back(fmt::format("{}: before {}, after {}, on disk {}", path, old, now, disk));
    }
    return lines;
}

/// The saves that the running game has read: a look at the others would read them sooner than the game does.
std::set<std::string> LoadedSaves() {
    std::set<std::string> names;
    for (const AnySaveFile* file : AnySaveFile::All())
        if (file->IsLoaded()) names.insert(file->FileName());
    return names;
}

bool IsShownLine(std::string_view line) {
    const List<std::string> words = SplitWords(line);
    return !words.empty() && words[0] == kShownMark;
}

/// A driver script that comes near the kill, for a report: a kill inside a `wait` is exact.
std::string ScriptTo(const Flow& flow, int line, int framesIntoLine, DateTime relaunchAt, bool isQuit) {
    List<std::string> lines;
    for (int i = 0; i < line && i < flow.lines.Count(); ++i)
        if (!Trim(flow.lines[i]).empty() && !IsShownLine(flow.lines[i]))
            lines.push_back(std::string(Trim(flow.lines[i])));
    const bool isWait = line < flow.lines.Count() && SplitWords(flow.lines[line]).Count() == 2 &&
                        SplitWords(flow.lines[line])[0] == "wait";
    if (line >= flow.lines.Count()) {
        lines.push_back("dismiss  # killed in it, after about:");
        lines.push_back(fmt::format("wait {:.2f}", framesIntoLine * Runtime::kFixedStep));
    } else if (isWait) {
        lines.push_back(fmt::format("wait {:.4f}", framesIntoLine * Runtime::kFixedStep));
    } else {
        lines.push_back(fmt::format("# killed {} frames into: {}", framesIntoLine, Trim(flow.lines[line])));
    }
    for (const std::string& step :
         {std::string(isQuit ? "quit" : "kill"), fmt::format("clock \"{}\"", relaunchAt.ToString()),
          std::string("launch"), std::string("dismiss")})
        lines.push_back(step);
    for (const std::string& step : flow.finish)
        if (!Trim(step).empty() && !IsShownLine(step)) lines.push_back(std::string(Trim(step)));
    return Join(lines, "\n");
}

/// The templates of the popups that the queue of the running game still owes.
Json OwedNow() {
    Json owed = Json::Array();
    for (const std::string& path : UIPopManager::OwedTemplates()) owed.Add(path);
    return owed;
}

/// Forwards every call until a kill is due: then the next write reaches the disk half done, as a kill in the middle of
/// it leaves it, and nothing after it changes the disk, though every call seems to.
class KilledMidWrite final : public Disk {
public:
    explicit KilledMidWrite(Disk& inner) : m_inner(inner) {}

    void KillAtTheNextWrite() { m_isDue = true; }
    bool HasKilled() const { return m_isDead; }
    /// For the relaunch.
    void Revive() { m_isDue = m_isDead = false; }

    void Write(const std::string& path, std::string_view bytes) override {
        if (m_isDead) return;
        m_isDead = m_isDue.load();
        m_inner.Write(path, m_isDead ? bytes.substr(0, bytes.size() / 2) : bytes);
    }
    void WriteOver(const std::string& path, std::string_view bytes) override {
        if (m_isDead) return;
        m_isDead = m_isDue.load();
        m_inner.WriteOver(path, m_isDead ? bytes.substr(0, bytes.size() / 2) : bytes);
    }
    void Flush(const std::string& path) override {
        if (!m_isDead) m_inner.Flush(path);
    }
    void FlushFolder(const std::string& path) override {
        if (!m_isDead) m_inner.FlushFolder(path);
    }
    void Rename(const std::string& from, const std::string& to) override {
        if (!m_isDead) m_inner.Rename(from, to);
    }
    void Remove(const std::string& path) override {
        if (!m_isDead) m_inner.Remove(path);
    }
    void MakeFolders(const std::string& path) override {
        if (!m_isDead) m_inner.MakeFolders(path);
    }
    DiskEntry Look(const std::string& path) override { return m_inner.Look(path); }
    std::string Read(const std::string& path) override { return m_inner.Read(path); }
    List<std::string> Names(const std::string& folder) override { return m_inner.Names(folder); }

private:
    Disk& m_inner;
    std::atomic<bool> m_isDue = false, m_isDead = false;
};

/// A data folder on a disk of its own, which fails a call, loses its power or sees the process killed where a run asks,
/// and outlives each launch.
struct OwnDisk {
    TempFolder folder;
    FaultyDisk faulty;
    KilledMidWrite killer{faulty};
    PowerCutDisk power{folder.Path(), killer};

    /// Counted from now on.
    void Arm(const Fault& fault) {
        if (fault.after == AfterFault::Cut) return power.CutAfter(fault.call);
        faulty.FailAfter(fault.call, fault.code, fault.after == AfterFault::Quit);
    }
    bool HasStruck() const { return faulty.HasFailed() || power.IsOff(); }
    /// The disk as the fault left it, with the power back, healed, for the next launch.
    void Restore(const Fault& fault) {
        if (fault.after == AfterFault::Cut) power.Cut(fault.loss);
        faulty.Heal();
        killer.Revive();
    }
};

/// Plays the flow, ends it as the run asks, launches it again and gives what the saves hold, as JSON.
std::string PlayFlow(const Flow& flow, const Run& run, uint64_t seed, bool trace) {
    const std::unique_ptr<OwnDisk> disk = run.isOnItsDisk ? std::make_unique<OwnDisk>() : nullptr;
    Driver driver(
        disk ? AppOptions{.dataFolder = disk->folder.Path(), .seed = seed, .stepsInTurn = true, .disk = &disk->power}
             : AppOptions{.seed = seed});
    // The game logs a commit that fails, and tells the player.
    if (run.fault && run.fault->code) driver.Errors().Allow(std::strerror(run.fault->code));
    // The popups of the queue that the player was shown: left alone, those that `dismiss` closed from the window on;
    // cut off, any that came on screen, though another covered it before the cut or no `dismiss` saw it.
    Json shown = Json::Array();
    std::set<std::string> onScreen, closed;
    // The tier of each welcome-back gift that the player was shown.
    Json gifts = Json::Array();
    // A popup of a row's template that another popup opened in its place was never asked of the queue, which owes the
    // player none of it: a cut run that leaves the other popup's tap undone has lost nothing. Left out, by its
    // template, of what a run left alone was shown.
    std::set<std::string> openedInPlace;
    const bool isCut = run.ending == Ending::Kill || run.ending == Ending::Quit;
    bool isInWindow = false;
    driver.print = [&](std::string_view text) {
        if (trace) fmt::print(stderr, "{}\n", text);
        if (!isInWindow || !text.starts_with(kClosedMark)) return;
        const std::string path(text.substr(kClosedMark.size()));
        closed.insert(path);
        if (UIPopManager::Opens(path) && (isCut || !openedInPlace.contains(path))) shown.Add(path);
        if (path == kWelcomeGift) gifts.Add(Global().WelcomeType);
    };
    // A flow's line, or the sweep's own `shown`.
    const auto play = [&](const std::string& text, const std::string& where, int number) {
        if (!IsShownLine(text)) return driver.Run(text, where, number);
        const List<std::string> words = SplitWords(text);
        if (words.Count() != 2) throw Error("{} line {}: {} takes one template", where, number, kShownMark);
        if (!isCut && !closed.contains(words[1]))
            throw Error("{} line {}: {} was never shown", where, number, words[1]);
    };
    // Otherwise each data folder makes a device of its own, and the team's records tell the runs apart.
    driver.Run("set pref.standin_device_id sweep");
    // The same for the secret that the game makes at its first login from the system's random source.
    driver.Run("set team-login.secret 5377656570");
    if (flow.networkDelay > 0) driver.Run(fmt::format("setting network.delay {}", flow.networkDelay));
    Json answer = Json::Object();
    // The frames before which the run left alone has written a file since the frame before.
    Json writes = Json::Array();
    int64_t writesMade = 0;
    // Of those, each before which its commits took two steps or more, with their count: [frame, steps].
    Json splits = Json::Array();
    int64_t writesAtFrame = 0;
    const bool isBetween = run.ending == Ending::Kill && run.writes >= 0;
    int counted = -1, line = 0, lineStart = 0;
    bool isArmed = false;
    // The folder's disk calls before the starting command, and whether the fault has struck. Until it does, a run that
    // ends with it keeps what its saves held at the end of the last frame that called the disk, and at the end of the
    // one before: once it strikes, those are what it held before and after the frame that it struck in, and the disk
    // must hold one of them, or for a kill, one of what they held at the end of each frame since.
    int64_t callsBefore = 0, callsAtSnapshot = -1;
    bool hasStruck = false, isFlowDone = false;
    Json older, newer;
    List<Json> wholeFrames;
    std::set<std::string> snapshotFiles;
    const Skippable* skipDue = nullptr;
    bool hasBuiltABoard = false;
    // Between frames, as a driver's `set` does, or in one.
    const auto noteWrites = [&] {
        const bool isNew = writes.Count() == 0 || writes[writes.Count() - 1].AsInt() != counted;
        if (counted >= 0 && run.ending == Ending::Alone && DataFolder::WritesMade() != writesMade && isNew)
            writes.Add(counted);
        writesMade = DataFolder::WritesMade();
    };
    // From the frame before the kill on (-1 the window's start, whose first line may write before its first frame),
    // as if killed after that many of its writes.
    const auto stopBetween = [&](int frame) {
        if (isBetween && frame == run.frame - 1) DataFolder::StopWritingAfterWrites(run.writes);
    };
    const auto note = [&](std::string_view what) {
        if (trace) fmt::print(stderr, "{} {}\n", driver.Now().ToString(), what);
    };
    driver.runFrame = [&](App& app) {
        noteWrites();
        if (counted >= 0 && run.ending == Ending::Alone) {
            if (const int64_t made = DataFolder::WritesMade() - writesAtFrame; made > 1)
                splits.Add(Json::Array({counted, made}));
            writesAtFrame = DataFolder::WritesMade();
        }
        if (counted >= 0) stopBetween(counted);
        // A fault ends the run at the next frame, but for a kill, which comes in the middle of the next write; a disk
        // that heals at once lets the run go on.
        if (disk && run.fault && isArmed && run.fault->after != AfterFault::Heal) {
            const bool strikes = !hasStruck && disk->HasStruck();
            // A kill comes with the next write, which may be frames later, after a failed read: until then the saves
            // are followed as before the fault.
            const bool isFollowed = !hasStruck || run.fault->after == AfterFault::Kill;
            if (!isFlowDone && (strikes || (isFollowed && disk->faulty.Calls() != callsAtSnapshot))) {
                // Of the files that the game has read so far, the only ones that a frame can change.
                snapshotFiles = LoadedSaves();
                older = std::exchange(newer, ReadSaves(driver, &snapshotFiles));
                callsAtSnapshot = disk->faulty.Calls();
                if (hasStruck) wholeFrames.push_back(newer);
            }
            if (strikes) {
                wholeFrames = {older, newer};
                hasStruck = true;
                answer.Set("faultFrame", counted);
                note(run.fault->after == AfterFault::Cut ? "the power has gone" : "the disk call has failed");
                if (run.fault->after != AfterFault::Kill) throw KilledHere();
                disk->killer.KillAtTheNextWrite();
            }
            if (!isFlowDone && disk->killer.HasKilled()) throw KilledHere();
        }
        if (counted >= 0 && counted++ == run.frame) {
            skipDue = SkippableNow();
            if (skipDue) answer.Set("skippable", std::string(skipDue->name));
            if (isCut) throw KilledHere();
        }
        if (skipDue && (!skipDue->isOn() || TapSkip(app, *skipDue))) skipDue = nullptr;
        app.Step();
        noteWrites();
        if (isCut) {
            NoteShownPopups(onScreen);
        } else {
            NoteOpenedInPlace(openedInPlace);
        }
        if (GameControl::Current()) hasBuiltABoard = true;
    };
    try {
        for (; line < flow.lines.Count(); ++line) {
            if (line == flow.window) {
                if (run.returnAt) driver.SetClock(*run.returnAt);
                counted = 0;
                isInWindow = true;
                writesMade = writesAtFrame = DataFolder::WritesMade();
                stopBetween(-1);
            }
            // What the starting command and the window change, so that a flow that books nothing shows. Read from a
            // stopped game, the saves would go through a launch of their own.
            if (line == flow.start && (run.ending == Ending::Alone || disk) && driver.IsRunning())
                answer.Set("before", ReadSaves(driver));
            // The calls of the starting command count: a tap's booking is committed in the frame of the tap.
            if (line == flow.start && disk) {
                callsBefore = disk->faulty.Calls();
                if (run.fault) disk->Arm(*run.fault);
                isArmed = true;
            }
            lineStart = std::max(counted, 0);
            if (!Trim(flow.lines[line]).empty()) note(Trim(flow.lines[line]));
            play(flow.lines[line], flow.name, line + 1);
        }
        lineStart = counted;
        // A video closed early may have left the player in the revive offer, where a kill leaves them.
        bool isLeftInTheOffer = false;
        if (const Skippable* skipped = SkippedIn(answer); skipped && skipped->skip == kVideoSkip)
            driver.WithApp([&] { isLeftInTheOffer = static_cast<bool>(UIManager::FindOpen(kReviveOffer)); });
        note(isLeftInTheOffer ? "left in the revive offer" : "dismiss");
        if (!isLeftInTheOffer) driver.Run("dismiss", flow.name + " after its end");
        driver.Wait(kSettleSeconds);
        answer.Set("frames", counted);
        if (disk) answer.Set("calls", disk->faulty.Calls() - callsBefore);
        answer.Set("writes", writes);
        answer.Set("splits", splits);
        counted = -1;
        if (answer.Has("before")) answer.Set("after", ReadSaves(driver));
        isFlowDone = true;
        driver.Quit();
        // Killed in the middle of the quit's commit.
        if (run.fault && disk->killer.HasKilled()) throw KilledHere();
    } catch (const KilledHere&) {
        if (run.fault) {
            note(fmt::format("{} after the fault", run.ending == Ending::Quit ? "quit" : "end"));
            if (driver.IsRunning()) run.ending == Ending::Quit ? driver.Quit() : driver.Kill();
        } else if (run.ending == Ending::Quit) {
            note(fmt::format("quit at frame {}", run.frame));
            driver.Quit();
        } else {
            note(isBetween ? fmt::format("kill at frame {}, {} steps of the commits after the frame before", run.frame,
                                         run.writes)
                           : fmt::format("kill at frame {}", run.frame));
            driver.Kill();
        }
    } catch (const std::exception& error) {
        answer.Set("error", error.what());
        return answer.Dump();
    }
    // The disk comes back whole for the relaunch: as the power left it, or healed. What the launch finds there is what
    // was saved, which must be a frame whole.
    if (run.fault && hasStruck && run.fault->after != AfterFault::Heal) {
        answer.Set("where", line < flow.lines.Count() ? fmt::format("line {}: {}", line + 1, Trim(flow.lines[line]))
                                                      : std::string("the dismiss after the flow's end"));
        try {
            disk->Restore(*run.fault);
            note("launch on the disk as the fault left it");
            Json torn = Json::Array();
            for (const std::string& member : TornMembers(wholeFrames, ReadSaves(driver, &snapshotFiles)))
                torn.Add(member);
            answer.Set("torn", torn);
        } catch (const std::exception& error) {
            answer.Set("error", error.what());
        }
        return answer.Dump();
    }
    if (run.ending == Ending::Quit) answer.Set("quit", true);
    const int frameInLine = run.frame - lineStart;
    answer.Set("where", line < flow.lines.Count() ? fmt::format("line {}: {}", line + 1, Trim(flow.lines[line]))
                                                  : std::string("the dismiss after the flow's end"));
    // Whole seconds, as the other runs read it.
    const DateTime relaunchAt =
        run.relaunchAt.value_or(DateTime::Parse(driver.Now().AddSeconds(kRelaunchSeconds).ToString()));
    answer.Set("relaunch", relaunchAt.ToString());
    if (isCut) answer.Set("script", ScriptTo(flow, line, frameInLine, relaunchAt, run.ending == Ending::Quit));
    try {
        if (driver.Now() > relaunchAt) throw Error("the run outlasted the one left alone");
        driver.SetClock(relaunchAt);
        note("launch");
        driver.Launch();
        note("dismiss");
        driver.Run("dismiss", "the launch after the flow");
        for (int i = 0; i < flow.finish.Count(); ++i) {
            if (!Trim(flow.finish[i]).empty()) note(Trim(flow.finish[i]));
            play(flow.finish[i], flow.name, flow.finishLine + i);
        }
        driver.Wait(kSettleSeconds);
        // Beside the saves: a popup that the queue's limit of four leaves to the launch once more is still owed here,
        // though it has shown, and left the queue, by the end.
        answer.Set("owedWithSaves", OwedNow());
        driver.Quit();
        answer.Set("saves", ReadSaves(driver));
        answer.Set("board", hasBuiltABoard);
        // A popup owed to the launch after the kill may be left to the next one by the queue's limit of four. The run
        // left alone, whose queue may owe its popups in another order, is launched once more too, for the members that
        // such a popup changes; what it shows there is not what the killed runs must show.
        driver.SetClock(driver.Now().AddSeconds(kRelaunchSeconds));
        note("launch once more");
        isInWindow = isCut;
        driver.Launch();
        driver.Run("dismiss", "the second launch after the flow");
        // Still owed, such as one that only a return from a level opens: the queue's file keeps it for its turn.
        if (isCut) answer.Set("owed", OwedNow());
        driver.Quit();
        answer.Set("later", ReadSaves(driver));
        for (const std::string& name : onScreen) {
            const std::string path = PopupTemplate(name);
            if (UIPopManager::Opens(path)) shown.Add(path);
        }
        answer.Set("shown", shown);
        answer.Set("gifts", gifts);
    } catch (const std::exception& error) {
        answer.Set("error", error.what());
    }
    return answer.Dump();
}

/// A run's saves as they stood at the end of its finish, what its queue then still owed, and its saves after its launch
/// once more.
struct RunSaves {
    const Json& saves;
    const Json& owed;
    const Json& later;
    bool hasBuiltABoard = true;

    explicit RunSaves(const Json& run)
        : saves(run["saves"]), owed(run["owedWithSaves"]), later(run["later"]), hasBuiltABoard(run["board"].AsBool()) {}
    /// Saves alone, as a window's start and end.
    static RunSaves Of(const Json& saves) {
        static const Json kNone;
        return RunSaves(saves, kNone);
    }

    /// A member as it stands once the popup whose first showing changes it has had its turn; nothing when the run
    /// still owed that popup and has no launch after.
    std::optional<std::string> AfterItsPopup(const std::string& path) const {
        const Json& at = WaitsForItsPopup(path, owed) ? later : saves;
        if (!at.IsObject()) return std::nullopt;
        return at.Has(path) ? at[path].AsString() : std::string();
    }

private:
    RunSaves(const Json& saves, const Json& none) : saves(saves), owed(none), later(none) {}
};

/// Each member that differs, as "path: alone A, killed K".
List<std::string> Differences(const RunSaves& alone, const RunSaves& killed) {
    std::map<std::string, std::pair<std::string, std::string>> values;
    for (int i = 0; i < alone.saves.Count(); ++i) values[alone.saves.KeyAt(i)].first = alone.saves[i].AsString();
    for (int i = 0; i < killed.saves.Count(); ++i) values[killed.saves.KeyAt(i)].second = killed.saves[i].AsString();
    const auto shown = [](const std::string& value) { return value.empty() ? std::string("absent") : value; };
    List<std::string> lines;
    for (const auto& [path, pair] : values) {
        if (pair.first == pair.second || StartsLater(path, pair.first, pair.second) ||
            IsOneLaunchApart(path, pair.first, pair.second) ||
            WaitsForItsBoard(path, pair.second, killed.hasBuiltABoard))
            continue;
        if (WaitsForItsPopup(path, alone.owed) || WaitsForItsPopup(path, killed.owed)) {
            const std::optional<std::string> first = alone.AfterItsPopup(path), second = killed.AfterItsPopup(path);
            if (!first || !second || *first == *second) continue;
            lines.push_back(fmt::format("{}: alone {}, killed {}; after its popup's turn alone {}, killed {}", path,
                                        shown(pair.first), shown(pair.second), shown(*first), shown(*second)));
            continue;
        }
        lines.push_back(fmt::format("{}: alone {}, killed {}", path, shown(pair.first), shown(pair.second)));
    }
    return lines;
}

/// Each popup of the queue that the run left alone showed and the killed run neither showed nor still owes, as
/// "popup PATH: ...".
List<std::string> NeverShown(const Json& alone, const Json& killed, const Json& owed) {
    std::set<std::string> seen, missing;
    for (const Json& path : killed) seen.insert(path.AsString());
    for (const Json& path : alone)
        if (!seen.contains(path.AsString()) && !IsStillOwed(owed, path.AsString())) missing.insert(path.AsString());
    List<std::string> lines;
    for (const std::string& path : missing)
        lines.push_back(fmt::format("popup {}: shown alone, never by the second launch after, nor owed", path));
    return lines;
}

/// Kill points spread over the window, one in each of `points` equal stretches, where the seed puts it; with
/// `writes`, also each frame before which the run left alone wrote a file, and those around it.
List<int> KillPoints(int frames, int points, uint64_t seed, const Json& writes) {
    RandomSource dice(seed);
    std::set<int> chosen;
    if (frames <= points) {
        for (int frame = 0; frame < frames; ++frame) chosen.insert(frame);
    } else {
        const double stretch = static_cast<double>(frames) / points;
        for (int i = 0; i < points; ++i) {
            chosen.insert(std::min(frames - 1, static_cast<int>((i + dice.Value()) * stretch)));
        }
    }
    // The write lands in the frame before this one: a kill at that frame comes just before it, one here just after.
    for (const Json& frame : writes) {
        for (int near = frame.AsInt() - 1 - kFramesAroundWrites; near <= frame.AsInt() + kFramesAroundWrites; ++near)
            if (near >= 0 && near < frames) chosen.insert(near);
    }
    return List<int>(chosen.begin(), chosen.end());
}

/// The kill points between writes of the run left alone: for each frame before which it has made two writes or more
/// since the frame before, a kill at that frame with only the first of them on disk, the first two, and so on.
List<Run> KillsBetweenWrites(const Json& splits, const Run& kill) {
    List<Run> runs;
    for (const Json& split : splits) {
        for (int writes = 1; writes < split[1].AsInt(); ++writes) {
            Run at = kill;
            at.frame = split[0].AsInt();
            at.writes = writes;
            runs.push_back(at);
        }
    }
    return runs;
}

/// Kill points whose saves differ in the same members.
struct Finding {
    /// Each kill point's frame, and the writes let through of a point between writes.
    List<std::pair<int, int>> points;
    /// Of the first kill point.
    List<std::string> differences;
    std::string where, script;
    /// What the kill points cut short, and were compared with the skip of.
    const Skippable* skipped = nullptr;
    /// Whether they were compared with a player who came back at the relaunch.
    bool isReturn = false;
    /// Whether they were clean quits.
    bool isQuit = false;
    /// Whether they fell between writes.
    bool isBetween = false;
};

struct Swept {
    Flow flow;
    Json alone;
    int points = 0, quits = 0, findings = 0;
    /// Of the kill points between writes.
    int betweens = 0, betweenFindings = 0;
    /// Runs not yet compared.
    int pending = 0;
    std::map<std::string, Finding> findingsByMembers;
};

/// Of the kill and quit points compared with a player who came back at the relaunch, as the figures count them and as a
/// finding is reported.
constexpr std::string_view kReturnsCounted = "points against a return at the relaunch";
constexpr std::string_view kReturnReported = "against a return at the relaunch";
/// Of the kill points between two writes of the run left alone, as the figures count them.
constexpr std::string_view kBetweensCounted = "kill points between writes";

std::string MembersOf(const List<std::string>& differences, const Skippable* skipped, bool isReturn, bool isQuit,
                      bool isBetween) {
    List<std::string> paths;
    for (const std::string& line : differences) paths.push_back(line.substr(0, line.find(": ")));
    return Join(paths, " ") + (skipped ? " " + std::string(skipped->name) : "") + (isReturn ? " return" : "") +
           (isQuit ? " quit" : "") + (isBetween ? " between" : "");
}

/// Of a finding's first point: where it was cut, and the members that differ, the first few of them.
void PrintDifferences(const std::string& where, const List<std::string>& differences) {
    fmt::print("  first in {}\n", where);
    const int shown = std::min(differences.Count(), kMostMembersShown);
    for (int i = 0; i < shown; ++i) fmt::print("  {}\n", differences[i]);
    if (shown < differences.Count()) fmt::print("  and {} more members\n", differences.Count() - shown);
}

void PrintFindings(const Swept& sweep, const SweepPlan& plan) {
    for (const auto& [members, finding] : sweep.findingsByMembers) {
        List<std::pair<int, int>> sorted = finding.points;
        std::ranges::sort(sorted);
        // A point between writes as FRAME/WRITES: killed at that frame, with that many of the writes since the frame
        // before on disk.
        List<std::string> frames;
        for (const auto& [frame, writes] : sorted)
            frames.push_back(finding.isBetween ? fmt::format("{}/{}", frame, writes) : std::to_string(frame));
        fmt::print("FINDING in {} at {} of {} {}, frames {} of {}{}:\n", sweep.flow.name, finding.points.Count(),
                   finding.isBetween ? sweep.betweens
                   : finding.isQuit  ? sweep.quits
                                     : sweep.points,
                   finding.isBetween ? kBetweensCounted
                   : finding.isQuit  ? "quit points"
                                     : "kill points",
                   Join(frames, ", "), sweep.alone["frames"].AsInt(),
                   finding.skipped    ? ", " + std::string(finding.skipped->reported)
                   : finding.isReturn ? ", " + std::string(kReturnReported)
                                      : "");
        PrintDifferences(finding.where, finding.differences);
        const auto [frame, writes] = finding.points[0];
        fmt::print("  again: vireo-soak sweep --flow {} --seed {} --at {}{}{} --trace\n", sweep.flow.name, plan.seed,
                   frame, finding.isQuit ? " --quit" : "",
                   finding.isBetween ? fmt::format(" --writes {}", writes) : "");
        // No driver script drops a frame's later writes.
        if (plan.at && !finding.script.empty() && !finding.isBetween)
            fmt::print("  near it, as a driver script:\n    {}\n", Replace(finding.script, "\n", "\n    "));
    }
    std::fflush(stdout);
}

}  // namespace

Figures Sweep(const SweepPlan& plan) {
    List<Swept> swept;
    for (Flow& flow : ReadFlows(plan.flows)) swept.push_back({.flow = std::move(flow)});
    Figures figures{.counts = {{"findings", 0}, {"flows", swept.Count()}, {"kill points", 0}, {"runs", 0}}};
    levels::WorkerPool pool(plan.jobs);
    const auto play = [&plan](const Flow& flow, Run run) {
        return [&plan, &flow, run] { return PlayFlow(flow, run, plan.seed, plan.trace); };
    };
    const auto report = [&](Swept& sweep, const Run& at, const Json& killed, const List<std::string>& differences,
                            bool isReturn) {
        const bool isBetween = at.writes >= 0;
        ++(isBetween ? sweep.betweenFindings : sweep.findings);
        ++figures.counts["findings"];
        const Skippable* skipped = SkippedIn(killed);
        const bool isQuit = killed["quit"].IsNull() ? false : killed["quit"].AsBool();
        Finding& finding = sweep.findingsByMembers[MembersOf(differences, skipped, isReturn, isQuit, isBetween)];
        finding.points.push_back({at.frame, at.writes});
        if (finding.points.Count() > 1) return;
        finding.differences = differences;
        finding.skipped = skipped;
        finding.isReturn = isReturn;
        finding.isQuit = isQuit;
        finding.isBetween = isBetween;
        finding.where = killed.Has("where") ? killed["where"].AsString() : "an unknown line";
        if (killed.Has("script")) finding.script = killed["script"].AsString();
    };
    const auto compare = [&](Swept& sweep, const Run& at, const Json& reference,
                             const std::optional<std::string>& answer, bool isReturn = false) {
        ++figures.counts["runs"];
        const Json killed = answer ? Json::Parse(*answer) : Json::Object();
        const auto found = [&](const List<std::string>& differences) {
            report(sweep, at, killed, differences, isReturn);
        };
        if (!answer) {
            found({"a crash or a hang; --trace shows the way there"});
        } else if (killed.Has("error")) {
            found({killed["error"].AsString()});
        } else if (reference.Has("error")) {
            found({(isReturn ? "the return: " : "the skip: ") + reference["error"].AsString()});
        } else if (List<std::string> differences = Differences(RunSaves(reference), RunSaves(killed));
                   !differences.empty() || !NeverShown(reference["shown"], killed["shown"], killed["owed"]).empty()) {
            for (std::string& line : NeverShown(reference["shown"], killed["shown"], killed["owed"]))
                differences.push_back(line);
            found(differences);
        }
        if (--sweep.pending == 0) PrintFindings(sweep, plan);
    };
    for (Swept& sweep : swept) {
        pool.Add(play(sweep.flow, {}), [&](const std::optional<std::string>& answer) {
            ++figures.counts["runs"];
            sweep.alone = answer ? Json::Parse(*answer) : Json::Object({{"error", "a crash or a hang"}});
            if (sweep.alone.Has("error")) {
                ++figures.counts["flows that do not run"];
                ++figures.counts["findings"];
                return fmt::print("FLOW {} DOES NOT RUN: {}\n", sweep.flow.name, sweep.alone["error"].AsString());
            }
            const Run kill{.ending = Ending::Kill, .relaunchAt = DateTime::Parse(sweep.alone["relaunch"].AsString())};
            const List<int> frames = plan.isAloneOnly ? List<int>{}
                                     : plan.at        ? List<int>{*plan.at}
                                               : KillPoints(sweep.alone["frames"].AsInt(), plan.points, plan.seed,
                                                            plan.isSpreadOnly ? Json::Array() : sweep.alone["writes"]);
            List<Run> runs;
            for (const int frame : plan.writes ? List<int>{} : frames) {
                Run at = kill;
                at.frame = frame;
                if (!plan.at || !plan.isQuit) runs.push_back(at);
                at.ending = Ending::Quit;
                if (sweep.flow.isQuitToo && (!plan.at || plan.isQuit)) runs.push_back(at);
            }
            if (plan.at && plan.writes) {
                Run at = kill;
                at.frame = *plan.at;
                at.writes = *plan.writes;
                runs.push_back(at);
            } else if (!plan.at && !plan.isAloneOnly && !plan.isSpreadOnly) {
                for (const Run& at : KillsBetweenWrites(sweep.alone["splits"], kill)) runs.push_back(at);
            }
            for (const Run& at : runs) {
                const bool isQuit = at.ending == Ending::Quit, isBetween = at.writes >= 0;
                ++(isBetween ? sweep.betweens : isQuit ? sweep.quits : sweep.points);
                ++sweep.pending;
                ++figures.counts[isBetween ? std::string(kBetweensCounted) : isQuit ? "quit points" : "kill points"];
                pool.Add(play(sweep.flow, at), [&, at](const std::optional<std::string>& answer) {
                    const Skippable* cutShort = answer ? SkippedIn(Json::Parse(*answer)) : nullptr;
                    if (!cutShort && answer && IsGiftOfAnotherTier(sweep.alone, Json::Parse(*answer))) {
                        ++figures.counts[std::string(kReturnsCounted)];
                        const Run back{.returnAt = at.relaunchAt};
                        return pool.AddFirst(
                            play(sweep.flow, back), [&, at, answer](const std::optional<std::string>& came) {
                                ++figures.counts["runs"];
                                const Json reference =
                                    came ? Json::Parse(*came) : Json::Object({{"error", "a crash or a hang"}});
                                compare(sweep, at, reference, answer, true);
                            });
                    }
                    if (!cutShort) return compare(sweep, at, sweep.alone, answer);
                    ++figures.counts[std::string(cutShort->counted)];
                    Run skip = at;
                    skip.ending = Ending::Skip;
                    pool.AddFirst(play(sweep.flow, skip), [&, at, answer](const std::optional<std::string>& skipped) {
                        ++figures.counts["runs"];
                        const Json reference =
                            skipped ? Json::Parse(*skipped) : Json::Object({{"error", "a crash or a hang"}});
                        compare(sweep, at, reference, answer);
                    });
                });
            }
        });
    }
    pool.Run();
    for (const Swept& sweep : swept) {
        if (!sweep.alone.Has("saves")) continue;
        // A window that changes no save cannot lose anything: the flow is wrong.
        const bool isKnown = sweep.alone.Has("before");
        const int changed =
            isKnown ? Differences(RunSaves::Of(sweep.alone["before"]), RunSaves::Of(sweep.alone["after"])).Count() : -1;
        if (changed == 0) ++figures.counts["flows whose window changes no save"];
        fmt::print(
            "{:>9} {}: {} frames ({} with writes, {} with two or more), {} members changed, {} kill points{}, {} of "
            "them with findings; {} {}, {} of them with findings\n",
            "", sweep.flow.name, sweep.alone["frames"].AsInt(), sweep.alone["writes"].Count(),
            sweep.alone["splits"].Count(), isKnown ? std::to_string(changed) : "?", sweep.points,
            sweep.quits ? fmt::format(" and {} quit points", sweep.quits) : "", sweep.findings, sweep.betweens,
            kBetweensCounted, sweep.betweenFindings);
    }
    return figures;
}

namespace {

constexpr std::string_view kAfterNames[] = {"heal", "quit", "kill", "cut"};
/// Of a fault point, as the figures count them.
constexpr std::string_view kAfterCounted[] = {
    "fault points healed at once",
    "fault points with the disk still failing and a quit",
    "fault points with a kill in the next write",
    "power cuts",
};

std::string_view NameOf(AfterFault after) {
    return kAfterNames[static_cast<int>(after)];
}

std::string ErrorName(int code) {
    return code == ENOSPC ? "ENOSPC" : code == EIO ? "EIO" : std::to_string(code);
}

/// What a fault point did, for a finding and for the command that plays it again.
std::string Describe(const Fault& fault) {
    if (fault.after != AfterFault::Cut) return fmt::format("{}, then {}", ErrorName(fault.code), NameOf(fault.after));
    return fmt::format("a power cut{}{}", fault.loss.namesUndone ? ", names undone" : "",
                       fault.loss.bytesTorn ? ", bytes torn" : "");
}

std::string Replay(const std::string& flow, uint64_t seed, const Fault& fault) {
    const List<PowerCutDisk::Loss> losses = PowerCutDisk::Losses();
    const auto loss = std::ranges::find_if(losses, [&](const PowerCutDisk::Loss& each) {
        return each.namesUndone == fault.loss.namesUndone && each.bytesTorn == fault.loss.bytesTorn;
    });
    return fmt::format("vireo-soak faults --flow {} --seed {} --call {} --after {}{} --trace", flow, seed, fault.call,
                       NameOf(fault.after),
                       fault.after == AfterFault::Cut ? fmt::format(" --loss {}", loss - losses.begin())
                                                      : fmt::format(" --error {}", ErrorName(fault.code)));
}

/// Fault points whose saves differ in the same members, after the same kind of fault.
struct FaultFinding {
    List<int64_t> calls;
    List<std::string> differences;
    std::string where, replay;
};

struct FaultSwept {
    Flow flow;
    Json alone;
    int points = 0, findings = 0, pending = 0;
    std::map<std::string, FaultFinding> findingsByMembers;
};

/// Each call of the window, or a spread of `points` of them where the seed puts each.
List<int64_t> FaultCalls(int64_t calls, int points, uint64_t seed) {
    List<int64_t> chosen;
    if (points <= 0 || calls <= points) {
        for (int64_t call = 0; call < calls; ++call) chosen.push_back(call);
        return chosen;
    }
    RandomSource dice(seed);
    const double stretch = static_cast<double>(calls) / points;
    for (int i = 0; i < points; ++i)
        chosen.push_back(std::min(calls - 1, static_cast<int64_t>((i + dice.Value()) * stretch)));
    return chosen;
}

/// The members that differ, and the popups never shown; nothing when the run is as `reference`.
List<std::string> DifferencesFrom(const Json& reference, const Json& run) {
    if (run.Has("error")) return {run["error"].AsString()};
    if (reference.Has("error")) return {"the run it is compared with: " + reference["error"].AsString()};
    List<std::string> differences = Differences(RunSaves(reference), RunSaves(run));
    for (std::string& line : NeverShown(reference["shown"], run["shown"], run["owed"])) differences.push_back(line);
    return differences;
}

void PrintFaultFindings(const FaultSwept& sweep) {
    for (const auto& [members, finding] : sweep.findingsByMembers) {
        List<int64_t> sorted = finding.calls;
        std::ranges::sort(sorted);
        List<std::string> calls;
        for (const int64_t call : sorted) calls.push_back(std::to_string(call));
        fmt::print("FINDING in {} at {} of {} fault points, {}, calls {} of {}:\n", sweep.flow.name,
                   finding.calls.Count(), sweep.points, members.substr(members.rfind('|') + 1), Join(calls, ", "),
                   sweep.alone["calls"].AsLong());
        PrintDifferences(finding.where, finding.differences);
        fmt::print("  again: {}\n", finding.replay);
    }
    std::fflush(stdout);
}

/// Of a flow whose run left alone is `alone`: each fault point, with each error, or each power cut's loss.
List<Run> FaultRuns(const FaultPlan& plan, const Json& alone) {
    const List<PowerCutDisk::Loss> losses = PowerCutDisk::Losses();
    List<Run> runs;
    const Run base{.relaunchAt = DateTime::Parse(alone["relaunch"].AsString())};
    const List<int64_t> calls =
        plan.call ? List<int64_t>{*plan.call} : FaultCalls(alone["calls"].AsLong(), plan.points, plan.seed);
    for (const int64_t call : calls) {
        for (const AfterFault after : plan.endings) {
            Run at = base;
            at.ending = after == AfterFault::Quit   ? Ending::Quit
                        : after == AfterFault::Heal ? Ending::Alone
                                                    : Ending::Kill;
            if (after != AfterFault::Cut) {
                for (const int code : plan.errors) {
                    at.fault = Fault{.call = call, .code = code, .after = after};
                    runs.push_back(at);
                }
                continue;
            }
            for (int i = 0; i < losses.Count(); ++i) {
                if (plan.loss && *plan.loss != i) continue;
                at.fault = Fault{.call = call, .after = after, .loss = losses[i]};
                runs.push_back(at);
            }
        }
    }
    return runs;
}

}  // namespace

Figures SweepFaults(const FaultPlan& plan) {
    List<FaultSwept> swept;
    for (Flow& flow : ReadFlows(plan.flows)) swept.push_back({.flow = std::move(flow)});
    Figures figures{.counts = {{"findings", 0}, {"flows", swept.Count()}, {"fault points", 0}, {"runs", 0}}};
    levels::WorkerPool pool(plan.jobs);
    const auto play = [&plan](const Flow& flow, Run run) {
        run.isOnItsDisk = true;
        return [&plan, &flow, run] { return PlayFlow(flow, run, plan.seed, plan.trace); };
    };
    const auto parsed = [](const std::optional<std::string>& answer) {
        return answer ? Json::Parse(*answer) : Json::Object({{"error", "a crash or a hang"}});
    };
    const auto report = [&](FaultSwept& sweep, const Run& at, const Json& run, const List<std::string>& differences) {
        ++sweep.findings;
        ++figures.counts["findings"];
        List<std::string> paths;
        for (const std::string& line : differences) paths.push_back(line.substr(0, line.find(": ")));
        FaultFinding& finding = sweep.findingsByMembers[Join(paths, " ") + "|" + Describe(*at.fault)];
        finding.calls.push_back(at.fault->call);
        if (finding.calls.Count() > 1) return;
        finding.differences = differences;
        finding.where = run.Has("where") ? run["where"].AsString() : "an unknown line";
        finding.replay = Replay(sweep.flow.name, plan.seed, *at.fault);
    };
    // A run whose disk healed at once must lose nothing; any other must find a frame whole on disk.
    const auto compare = [&](FaultSwept& sweep, const Run& at, const std::optional<std::string>& answer) {
        ++figures.counts["runs"];
        const Json run = parsed(answer);
        // A run with no torn members to tell is one whose disk healed, or in which no write came after the fault to
        // be killed in.
        List<std::string> differences;
        if (at.fault->after == AfterFault::Heal || run.Has("error") || !run.Has("torn")) {
            differences = DifferencesFrom(sweep.alone, run);
        } else {
            for (const Json& line : run["torn"]) differences.push_back(line.AsString());
        }
        if (!differences.empty()) report(sweep, at, run, differences);
        if (--sweep.pending == 0) PrintFaultFindings(sweep);
    };
    for (FaultSwept& sweep : swept) {
        pool.Add(play(sweep.flow, {}), [&](const std::optional<std::string>& answer) {
            ++figures.counts["runs"];
            sweep.alone = parsed(answer);
            if (sweep.alone.Has("error")) {
                ++figures.counts["flows that do not run"];
                ++figures.counts["findings"];
                return fmt::print("FLOW {} DOES NOT RUN: {}\n", sweep.flow.name, sweep.alone["error"].AsString());
            }
            figures.counts["disk calls in the windows"] += sweep.alone["calls"].AsLong();
            if (plan.isAloneOnly) return;
            const List<Run> runs = FaultRuns(plan, sweep.alone);
            for (const Run& at : runs) {
                ++sweep.points;
                ++sweep.pending;
                ++figures.counts["fault points"];
                ++figures.counts[std::string(kAfterCounted[static_cast<int>(at.fault->after)])];
                pool.Add(play(sweep.flow, at),
                         [&, at](const std::optional<std::string>& answer) { compare(sweep, at, answer); });
            }
        });
    }
    pool.Run();
    for (const FaultSwept& sweep : swept) {
        if (!sweep.alone.Has("calls")) continue;
        fmt::print("{:>9} {}: {} frames, {} disk calls in the window, {} fault points, {} of them with findings\n", "",
                   sweep.flow.name, sweep.alone["frames"].AsInt(), sweep.alone["calls"].AsLong(), sweep.points,
                   sweep.findings);
    }
    return figures;
}

}  // namespace vireo::soak
