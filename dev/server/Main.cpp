/*
 * Runs the social server as a process of its own until it is interrupted. The command line fills
 * Arguments, which then set up the server, its delay and its fault before the address is printed,
 * so whoever waits for that line finds everything in place. Errors go to stderr, apart from the
 * address on stdout.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "standins/social/SocialServer.h"

namespace vireo {
namespace {

constexpr int kDefaultPort = 8080;

struct Arguments {
    SocialServerOptions options;
    int delayMs = 0;
    std::string fault = "none";
    std::string faultPath;
};

// The options write straight into `arguments`, which must therefore outlive the parsing.
void Declare(CLI::App& app, Arguments& arguments) {
    // CLI11 takes an empty text as approval and any other as the error to report.
    const auto checkFault = [](const std::string& name) { return ParseSocialFault(name) ? "" : "unknown fault"; };
    // Must come before the option is added, which captures the value as the default shown in the
    // help.
    arguments.options.port = kDefaultPort;
    app.add_option("--port", arguments.options.port, "Loopback port; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--db", arguments.options.databaseFile, "Database file; without it nothing is kept");
    app.add_option("--delay", arguments.delayMs, "Milliseconds to hold each request")->check(CLI::NonNegativeNumber);
    app.add_option("--fault", arguments.fault, "none, refuse, rubbish or fail")->check(checkFault);
    app.add_option("--fault-path", arguments.faultPath, "Limits the fault to paths that contain this text");
    // The leading "!" turns the flag round: giving it sets teamMatesAct to false.
    app.add_flag("!--idle-team-mates", arguments.options.teamMatesAct, "Simulated players never act");
}

void PrintError(const std::string& error) {
    fmt::print(stderr, "vireo-server: {}\n", error);
}

void ServeUntilInterrupted(Arguments arguments) {
    // Blocked before any thread starts, so that the signals reach sigwait alone.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit the mask of the thread that starts them, hence the block before the server
    // is made.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    arguments.options.onError = PrintError;
    SocialServer server(arguments.options);
    server.SetDelay(std::chrono::milliseconds(arguments.delayMs));
    const auto fault = ParseSocialFault(arguments.fault);
    if (!fault) throw std::invalid_argument("unknown fault " + arguments.fault);
    server.SetFault(*fault, arguments.faultPath);
    fmt::print("{}\n", server.Address());
    // Into a pipe the line would otherwise sit in the buffer for as long as sigwait waits.
    std::fflush(stdout);

    int received = 0;
    // After either signal the function returns normally, so the server is destroyed and the
    // process ends with success.
    sigwait(&signals, &received);
}

}  // namespace
}  // namespace vireo

int main(int argc, char** argv) try {
    CLI::App app("Runs Vireo's stand-in social server alone and prints its address.", "vireo-server");
    vireo::Arguments arguments;
    vireo::Declare(app, arguments);
    CLI11_PARSE(app, argc, argv);
    vireo::ServeUntilInterrupted(arguments);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    vireo::PrintError(error.what());
    return EXIT_FAILURE;
}
