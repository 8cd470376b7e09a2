/*
 * Reads the command line, runs the game in a window and turns the outcome into an exit code. main
 * fills the options and hands them to Play, whose false becomes 1, as does a standard exception
 * that reaches main.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/App.h"
#include "app/Terminal.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Version.h"
#include "engine/io/DataFolder.h"

namespace vireo {
namespace {

/// False when the quit left progress unsaved, which the terminal is told.
bool Play(const AppOptions& options) {
    Log::SetConsoleLevel(Log::Level::Off);
    // Stands before the app so that warnings logged while it is built, or torn down, still reach
    // the terminal.
    const TerminalReporter reporter(stderr);
    App app(options);
    // The path is known only once App has opened the data folder.
    Log::SetFile(DataFolder::Path("vireo.log"));
    Audio::Open();
    app.Boot();
    app.RunWindow("Vireo", Sprite::Load("app_icon"));
    return QuitTelling(app, stderr);
}

}  // namespace
}  // namespace vireo

int main(int argc, char** argv) try {
    vireo::AppOptions options{.dataFolder = vireo::DataFolder::Default(), .seed = std::random_device()()};
    std::string screen = "720x1440";
    CLI::App cli("Vireo, a match-3 game.", "vireo");
    cli.set_version_flag("--version", fmt::format("Vireo {}", vireo::GameVersion()));
    cli.add_option("--data-dir", options.dataFolder, "Where saves and settings are kept")->capture_default_str();
    cli.add_option("--screen", screen, "The screen's size, WIDTHxHEIGHT")->capture_default_str();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Requests for help or the version arrive as exceptions too; real parse errors pass on to
        // the outer handler.
        return cli.exit(request);
    }
    options.SetScreen(screen);
    return vireo::Play(options) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "vireo: {}\n", error.what());
    return 1;
}
