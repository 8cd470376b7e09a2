#pragma once

#include "app/App.h"
#include "drive/ErrorWatch.h"
#include "engine/io/Files.h"

namespace vireo {

/// One word of a script's line; a text in double quotes is one word.
struct Word {
    std::string text;
    bool quoted = false;
};
using Words = List<Word>;

/// Plays the real game without a window, from a script or from C++. docs/driver.md lists the commands.
class Driver {
public:
    /// Without a data folder it uses a fresh one; without a date, a fixed Wednesday morning.
    explicit Driver(AppOptions options = {});
    ~Driver();

    /// Throws, naming the line, when a command fails or the game logs an unexpected error. A part of a longer script
    /// names its lines from `firstLine` on.
    void Run(std::string_view script, std::string_view scriptName = "script", int firstLine = 1);

    /// Starts the app and runs to the first scene after the boot.
    void Launch();
    /// Starts the app with no scene, unless it is running.
    void LaunchBare();
    void Quit();
    void Kill();
    bool IsRunning() const { return m_app != nullptr; }
    /// Throws when it is not running.
    App& GetApp();
    /// Runs `work` in the running app, or else in one that is started for it alone.
    void WithApp(const std::function<void()>& work);
    /// Runs now if the app is running, and at every later launch.
    void AtEveryLaunch(std::function<void()> prepare);

    /// Each frame throws when the game has logged an unexpected error.
    void Step(int frames = 1);
    void Wait(double seconds);
    /// Throws "gave up waiting for <what>" after `limit` seconds.
    void Until(std::string_view what, const std::function<bool()>& isDone, double limit = 60);

    /// In screen pixels from the bottom left, through real hit testing.
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int frames = 12);

    DateTime Now() const;
    void SetClock(DateTime moment);
    const std::string& DataFolderPath() const { return m_options.dataFolder; }
    ErrorWatch& Errors() { return m_errors; }
    /// Where answers go; standard output unless changed.
    std::function<void(std::string_view line)> print;
    /// What a frame is; a benchmark draws and times it as well.
    std::function<void(App&)> runFrame = &App::Step;

private:
    void RunLine(std::string_view line);
    void ThrowOnErrors();

    ErrorWatch m_errors;
    std::optional<TempFolder> m_tempFolder;
    AppOptions m_options;
    List<std::function<void()>> m_preparations;
    std::unique_ptr<App> m_app;
};

/// Declared as a constant anywhere under dev/, it adds a command:
///
///     const DriverCommand kSettle{"settle", 0, 0, [](Driver& driver, const Words&) { … }};
struct DriverCommand {
    using Function = void (*)(Driver&, const Words& arguments);
    DriverCommand(const char* name, int minArguments, int maxArguments, Function run);

    int minArguments, maxArguments;
    Function run;
};

}  // namespace vireo
