/*
 * Reads the options, runs one script through a `Driver` and turns the outcome into an exit code.
 * The options must be complete before the driver is built, since it takes them in its constructor.
 * Whatever is thrown on the way, by the script too, ends in the handler below `main` as one line
 * and exit code 1.
 */
#include <CLI/CLI.hpp>

#include "drive/Driver.h"

int main(int argc, char** argv) try {
    vireo::AppOptions options;
    std::string script, now, screen = "720x1440";
    bool verbose = false;
    CLI::App cli("Plays Vireo without a window, one command a line. See docs/driver.md.", "vireo-drive");
    cli.add_option("script", script, "The script's file, or - for standard input")->required();
    cli.add_option("--data-dir", options.dataFolder, "Where saves are kept; a fresh folder by default");
    cli.add_option("--seed", options.seed, "Of the random sources");
    cli.add_option("--now", now, "The wall clock at the start, \"YYYY-MM-DD HH:MM:SS\"");
    cli.add_option("--screen", screen, "WIDTHxHEIGHT")->capture_default_str();
    cli.add_flag("-v,--verbose", verbose, "Show the whole log, not only warnings and errors");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // A call for help arrives as an exception too; `exit` prints the text and gives 0. Real
        // parse errors go on to the outer handler.
        return cli.exit(request);
    }
    options.SetScreen(screen);
    if (!now.empty()) options.now = vireo::DateTime::Parse(now);
    if (verbose) vireo::Log::SetConsoleLevel(vireo::Log::Level::Info);

    vireo::Driver driver(options);
    const bool piped = script == "-";
    driver.Run(piped ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : vireo::Files::Read(script),
               piped ? "stdin" : script);
    // A script may have quit the app itself.
    if (driver.IsRunning()) driver.Quit();
    return 0;
} catch (const std::exception& error) {
    // Answers still in the buffer come out before the error that followed them.
    std::fflush(stdout);
    fmt::print(stderr, "vireo-drive: {}\n", error.what());
    return 1;
}
