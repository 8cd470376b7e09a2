/*
 * Turns a command line into one Options object, runs the subcommand that it names, prints the
 * figures and makes the exit status from the number of findings. The life and monkey commands go
 * through PlayRuns, which queues one job for each seed in a worker pool. Each job takes a Player
 * through its run and answers with JSON text, which is parsed and added to the totals. The other
 * commands call a function that gives its Figures directly. An exception that escapes a command is
 * printed by main and ends in failure.
 */
#include <CLI/CLI.hpp>

#include "engine/io/Json.h"
#include "soak/Runs.h"
#include "tune/WorkerPool.h"

namespace vireo::soak {
namespace {

// The initial values are the command line's defaults: an option that is not given leaves its field
// as it is here.
struct Options {
    uint64_t seed = 1;
    int runs = 1, jobs = 1;
    /// 0 lets each run's seed choose.
    int level = 0;
    int days = 90, taps = 1000, kills = 1000;
    SweepPlan sweep;
    FaultPlan faults;
    std::string pictures = ".";
    bool trace = false;
};

using Tally = std::map<std::string, int64_t>;

Json AsJson(const Tally& tally) {
    Json json = Json::Object();
    for (const auto& [name, count] : tally) json.Add(name, count);
    return json;
}

void AddUp(Tally& tally, const Json& more) {
    // A name not seen before starts at zero, so runs need not share their counters: a 2 plus a 1,
    // b 4 gives a 3, b 4.
    for (int i = 0; i < more.Count(); ++i) tally[more.KeyAt(i)] += more[i].AsLong();
}

void Print(const Figures& figures) {
    for (const auto& [name, count] : figures.counts) fmt::print("{:>9} {}\n", count, name);
    if (figures.popups.empty()) return;
    fmt::print("{:>9} different popups:", figures.popups.size());
    for (const auto& [name, count] : figures.popups) fmt::print(" {}", name);
    fmt::print("\n");
}

/// Prints a finding, and gives the figures as JSON.
std::string PlayRun(const Options& options, uint64_t seed, bool isLife) {
    // The player's own dice start from the seed itself. The complement gives the date and level a
    // different seed, so that they do not repeat the draws behind the player's first choices.
    RandomSource dice(~seed);
    // The date is drawn before the level, so giving --level does not change the date that a seed
    // leads to.
    const DateTime start = isLife ? StartOfLife(seed) : AnyDate(dice);
    Player player(seed, start, options.level > 0 ? options.level : AnyLevel(dice), options.trace);
    Figures& figures = player.GetFigures();
    try {
        isLife ? Live(player, options.days) : Monkey(player, options.taps);
        // Quitting is inside the try, so an error on the way out is a finding of this run too.
        player.Quit();
    } catch (const std::exception& error) {
        // The exception ends here, so a run with a finding still answers with the figures that it
        // gathered up to then.
        ++figures.counts["findings"];
        const std::string picture = fmt::format("{}/soak-{}.png", options.pictures, seed);
        fmt::print("FINDING with --seed {}: {}\n{}\n", seed, error.what(), player.DescribeScene(picture));
        // Without the flush, a finding still in the buffer would be lost if the process died
        // later.
        std::fflush(stdout);
    }
    return Json::Object({{"counts", AsJson(figures.counts)}, {"popups", AsJson(figures.popups)}}).Dump();
}

Figures PlayRuns(const Options& options, bool isLife) {
    // Findings start at an explicit zero so that they are printed even when there are none.
    Figures total{.counts = {{"findings", 0}, {"runs", options.runs}}};
    levels::WorkerPool pool(options.jobs);
    // Seed 5 with 3 runs plays seeds 5, 6 and 7, so a finding can be played again alone by its own
    // seed.
    for (uint64_t seed = options.seed; seed < options.seed + options.runs; ++seed) {
        const auto addUp = [&total, seed](const std::optional<std::string>& answer) {
            // Without an answer the run's figures are lost, and only the finding itself can be
            // counted.
            if (!answer) {
                ++total.counts["findings"];
                return fmt::print("FINDING with --seed {}: a crash or a hang; --trace shows the way there\n", seed);
            }
            const Json figures = Json::Parse(*answer);
            AddUp(total.counts, figures["counts"]);
            AddUp(total.popups, figures["popups"]);
        };
        // The seed is copied because the loop goes on before the job runs. The options and the
        // total are held by reference, so the jobs must be over before this function returns.
        pool.Add([&options, seed, isLife] { return PlayRun(options, seed, isLife); }, addUp);
    }
    pool.Run();
    return total;
}

int Main(int argc, char** argv) {
    Options options;
    CLI::App cli("Plays Vireo long and carelessly, and reports what breaks. See docs/robustness.md.", "vireo-soak");
    // These settings come first because options and subcommands take them over when they are
    // created. The fallthrough lets a common option follow the subcommand, as in "monkey --seed
    // 7".
    cli.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
    cli.add_option("--seed", options.seed, "Of the first run; the next has the next");
    cli.add_option("--runs", options.runs, "Each has a fresh data folder")->check(CLI::PositiveNumber);
    cli.add_option("--jobs", options.jobs, "Runs at a time; 0 for one on each core");
    cli.add_option("--level", options.level, "To start from; 0 lets the seed choose");
    cli.add_option("--pictures", options.pictures, "The folder for pictures of findings");
    cli.add_flag("--trace", options.trace, "Print every action");
    CLI::App* life = cli.add_subcommand("life", "A player who comes back every day, from mid-November on");
    life->add_option("--days", options.days, "Of each run");
    cli.add_subcommand("monkey", "Random taps and drags")->add_option("--taps", options.taps, "Of each run");
    CLI::App* kill = cli.add_subcommand("kill", "SIGKILLs during saving");
    kill->add_option("--kills", options.kills, "How many");
    CLI::App* disk = cli.add_subcommand("disk", "Counts the disk's calls of each frame over a short play-through");
    double slowerFlushes = 0;
    disk->add_option("--slower-flushes", slowerFlushes, "Seconds that each fsync takes longer")
        ->check(CLI::NonNegativeNumber);
    CLI::App* sweep = cli.add_subcommand("sweep", "Kills each flow at a spread of frames, and compares the saves");
    sweep->add_option("--flow", options.sweep.flows, "A name in dev/soak/flows, NAME@slow, or a file; all if none");
    sweep->add_option("--points", options.sweep.points, "Kill points of each flow")->check(CLI::PositiveNumber);
    sweep->add_option("--at", options.sweep.at, "A frame of the window, to play one kill again");
    sweep->add_flag("--quit", options.sweep.isQuit, "With --at, a clean quit there instead of a kill");
    sweep
        ->add_option("--writes", options.sweep.writes,
                     "With --at, a kill there with only this many steps of the commits since the frame before on disk")
        ->check(CLI::PositiveNumber);
    sweep->add_flag("--alone", options.sweep.isAloneOnly, "Only the runs left alone: does each flow run on this seed");
    sweep->add_flag("--spread-only", options.sweep.isSpreadOnly, "No kill points at the frames that write a file");
    CLI::App* faults = cli.add_subcommand("faults", "Fails each disk call of each flow, or cuts the power there");
    faults->add_option("--flow", options.faults.flows, "As the sweep's");
    // Both lists start full, so leaving out --error or --after means all of its values.
    List<std::string> errors{"ENOSPC", "EIO"}, endings{"heal", "quit", "kill", "cut"};
    faults->add_option("--error", errors, "ENOSPC, EIO")->check(CLI::IsMember({"ENOSPC", "EIO"}));
    faults->add_option("--after", endings, "heal, quit, kill, cut")
        ->check(CLI::IsMember({"heal", "quit", "kill", "cut"}));
    faults->add_option("--points", options.faults.points, "A spread of the disk calls of each flow; 0 for every one");
    faults->add_option("--call", options.faults.call, "One call of the window, to play a finding again");
    faults->add_option("--loss", options.faults.loss, "With a cut: one kind of loss, 0 to 3")->check(CLI::Range(0, 3));
    faults->add_flag("--alone", options.faults.isAloneOnly, "Only the runs left alone, with their disk calls");
    // On a parse error or a request for help, the macro returns from Main, and nothing below it
    // runs.
    CLI11_PARSE(cli, argc, argv);
    // IsMember has already refused other names, so what is not EIO must be ENOSPC. A name added to
    // the check needs a case here as well, or it would count as ENOSPC; the endings fall back to
    // Cut in the same way.
    for (const std::string& error : errors) options.faults.errors.push_back(error == "EIO" ? EIO : ENOSPC);
    for (const std::string& ending : endings)
        options.faults.endings.push_back(ending == "heal"   ? AfterFault::Heal
                                         : ending == "quit" ? AfterFault::Quit
                                         : ending == "kill" ? AfterFault::Kill
                                                            : AfterFault::Cut);
    Log::SetConsoleLevel(options.trace ? Log::Level::Warning : Log::Level::Off);

    // Each plan carries its own copy of the common options, which can be filled in only after
    // parsing and must be before the command runs.
    options.sweep.seed = options.seed;
    options.sweep.jobs = options.jobs;
    options.sweep.trace = options.trace;
    options.faults.seed = options.seed;
    options.faults.jobs = options.jobs;
    options.faults.trace = options.trace;
    // A subcommand is true once it was parsed, and exactly one is required, so the last branch is
    // left with life or monkey.
    Figures figures = *kill     ? KillWhileSaving(options.seed, options.kills)
                      : *disk   ? MeasureDisk(options.trace, slowerFlushes)
                      : *sweep  ? Sweep(options.sweep)
                      : *faults ? SweepFaults(options.faults)
                                : PlayRuns(options, life->parsed());
    Print(figures);
    // A command that never set this counter gets a zero here, and so succeeds.
    return figures.counts["findings"] == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace vireo::soak

int main(int argc, char** argv) try { return vireo::soak::Main(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "vireo-soak: {}\n", error.what());
    return EXIT_FAILURE;
}
