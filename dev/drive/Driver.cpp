/*
 * Runs scripts line by line against an app that the driver owns. A line is split into words, its
 * command is looked up and run, and an error that the game logged meanwhile fails the line. Taps,
 * drags and waits all come down to Step, which runs frames and checks for errors after each. The
 * options and the preparations outlive the app, so the clock, the data folder and the overrides
 * carry over from one launch to the next.
 */
#include "drive/Driver.h"

#include "engine/base/Required.h"
#include "engine/base/Strings.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Input.h"

namespace vireo {
namespace {

// A fixed start, so that a run does not depend on the day it is made.
constexpr const char* kDefaultDate = "2026-03-04 10:00:00";

// Commands register during static initialisation, whose order across source files is not fixed. A
// map inside a function exists by the time the first of them asks for it.
std::map<std::string, const DriverCommand*>& Commands() {
    static std::map<std::string, const DriverCommand*> commands;
    return commands;
}

// A # starts a comment only where a word could begin, so a#b stays one word.
Words SplitLine(std::string_view line) {
    Words words;
    while (!(line = Trim(line)).empty() && line[0] != '#') {
        const bool quoted = line[0] == '"';
        const size_t end = quoted ? line.find('"', 1) : std::min(line.find_first_of(" \t"), line.size());
        // Only a missing quote gets here, as an unquoted word's end is capped at the line's size.
        if (end == line.npos) throw Error("a closing quote is missing");
        // The flag counts as 0 or 1 to skip the opening quote: for "Level 3" in quotes, end is 8
        // and the seven characters from 1 on are taken.
        words.push_back({Replace(line.substr(quoted, end - quoted), "\\n", "\n"), quoted});
        line.remove_prefix(end + quoted);
    }
    return words;
}

}  // namespace

DriverCommand::DriverCommand(const char* name, int minArguments, int maxArguments, Function run)
    : minArguments(minArguments), maxArguments(maxArguments), run(run) {
    Commands()[name] = this;
}

Driver::Driver(AppOptions options) : m_options(std::move(options)) {
    print = [](std::string_view line) { fmt::print("{}\n", line); };
    if (m_options.dataFolder.empty()) {
        // The temporary folder belongs to the driver, so saves survive a relaunch but not the
        // driver.
        m_options.dataFolder = m_tempFolder.emplace().Path();
        m_options.durable = false;
    }
    if (!m_options.now) m_options.now = DateTime::Parse(kDefaultDate);
    // Captures this, so the driver must stay at its address. The list is read at launch and
    // includes what was added since.
    m_options.prepare = [this] {
        for (const auto& prepare : m_preparations) prepare();
    };
}

Driver::~Driver() = default;

void Driver::Run(std::string_view script, std::string_view scriptName, int firstLine) {
    int number = firstLine - 1;
    for (const std::string& line : Split(script, '\n')) {
        ++number;
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            throw Error("{}:{}: {}: {}", scriptName, number, Trim(line), error.what());
        }
    }
}

void Driver::RunLine(std::string_view line) {
    Words words = SplitLine(line);
    if (words.empty()) return;
    const auto found = Commands().find(words[0].text);
    if (found == Commands().end()) throw Error("unknown command");
    words.RemoveAt(0);
    const DriverCommand& command = *found->second;
    if (words.Count() < command.minArguments || words.Count() > command.maxArguments)
        throw Error("wrong number of arguments");
    command.run(*this, words);
    // Catches errors from commands that ran no frame.
    ThrowOnErrors();
}

void Driver::ThrowOnErrors() {
    const auto errors = m_errors.Take();
    if (!errors.empty()) throw Error("the game logged: {}", Join(errors, "; "));
}

void Driver::Launch() {
    if (m_app) throw Error("the app is running already");
    LaunchBare();
    m_app->Boot();
    Until("the boot to end", [&] { return !m_app->IsBooting(); });
    Step(2);
}

void Driver::LaunchBare() {
    if (!m_app) m_app = std::make_unique<App>(m_options);
}

void Driver::Quit() {
    GetApp().Quit();
    Kill();
    // Checked last, to include what was logged while the app was shutting down.
    ThrowOnErrors();
}

void Driver::Kill() {
    GetApp();
    // Read while the app still runs, so the next launch goes on from this moment.
    m_options.now = WallClock::Now();
    m_app.reset();
}

App& Driver::GetApp() {
    if (!m_app) throw Error("the app is not running");
    return *m_app;
}

// A temporary app is not booted, and is quit only if the work did not throw.
void Driver::WithApp(const std::function<void()>& work) {
    if (m_app) return work();
    App app(m_options);
    work();
    app.Quit();
}

void Driver::AtEveryLaunch(std::function<void()> prepare) {
    // Runs first, so a preparation that throws now is not kept. They are replayed in the order
    // added, and a later one can override an earlier one.
    if (m_app) prepare();
    m_preparations.push_back(std::move(prepare));
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        runFrame(GetApp());
        ThrowOnErrors();
    }
}

void Driver::Wait(double seconds) {
    // Counts game time, not real time. Less than half a step rounds to no frame.
    Step(RoundToInt(seconds / Runtime::kFixedStep));
}

void Driver::Until(std::string_view what, const std::function<bool()>& isDone, double limit) {
    GetApp();
    // The condition is tested before the first frame, so one that already holds costs none.
    for (int frames = 0; !isDone(); ++frames) {
        if (frames * Runtime::kFixedStep >= limit) throw Error("gave up waiting for {}", what);
        Step();
    }
}

void Driver::Tap(Vec2 position) {
    Drag(position, position, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    GetApp();
    Input::Post({InputEvent::Press, from});
    Step();
    for (int i = 1; i <= frames; ++i) {
        // With two frames the pointer is halfway after the first and at the end after the second;
        // with none, as for a tap, this is skipped.
        Input::Post({InputEvent::Move, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames))});
        Step();
    }
    Input::Post({InputEvent::Release, to});
    // The second frame starts what the release created.
    Step(2);
}

DateTime Driver::Now() const {
    return m_app ? WallClock::Now() : Required(m_options.now, "the time");
}

void Driver::SetClock(DateTime moment) {
    // Kept in the options as well, for a launch still to come.
    m_options.now = moment;
    if (m_app) WallClock::Set(moment);
}

}  // namespace vireo
