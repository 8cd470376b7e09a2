/*
 * Parses the command line of a level tool and hands the chosen subcommand to a function. Run binds
 * the options to local variables, which hold their final values once CLI11_PARSE has passed. The
 * names command needs no range and play no level sources, so both return before the LevelSet is
 * opened; the others work on that set. Failures become the exit status, and main turns exceptions
 * into a message and a failure.
 */
#include <CLI/CLI.hpp>

#include <map>

#include "board/level/KindTable.h"
#include "engine/base/Log.h"
#include "levels/LevelText.h"
#include "tune/Trials.h"

namespace vireo::levels {
namespace {

int Check(const LevelSet& levels, LevelRange range) {
    const auto faults = levels.Check(range);
    for (const auto& [level, reason] : faults) fmt::print("level {}: {}\n", level, reason);
    fmt::print("{} levels checked, {} faults\n", range.last - range.first + 1, faults.size());
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

void Show(const LevelSet& levels, LevelRange range) {
    for (int number = range.first; number <= range.last; ++number) {
        Level level = levels.Make(number);
        // The printed counts are those of the made map, matched to the goals by position, so
        // targets needs at least as many entries as goals.
        for (size_t i = 0; i < level.draft.goals.size(); ++i) level.draft.goals[i].count = level.map.targets[i].num;
        fmt::print("{}{}", number == range.first ? "" : "\n", FormatDraft(level.draft));
    }
}

/// Every name of the level text, kind or goal: a new row's must be none of them.
void Names() {
    std::map<std::string_view, std::string> uses;
    for (const Thing& thing : AllThings()) uses[thing.name] = "kind";
    for (const GoalRow& goal : AllGoals()) {
        // Kinds were entered first, so a name used for both reads like "kind, goal 7".
        std::string& use = uses[goal.name];
        use += fmt::format("{}goal {}", use.empty() ? "" : ", ", Code(goal.id));
    }
    for (const auto& [name, use] : uses) fmt::print("{:<14} {}\n", name, use);
}

void Seed(LevelSet& levels, LevelRange range) {
    // The table is saved once, after the last level; an exception on the way skips that save.
    for (int number = range.first; number <= range.last; ++number) levels.Reseed(number);
    levels.SaveTable();
}

int Run(int argc, char** argv) {
    CLI::App app("Checks, shows, plays and tunes Vireo's levels.");
    // Subcommands inherit fallthrough when they are added, so it is set first; it lets "tune 1-50
    // --workers 4" reach the app's own option.
    app.require_subcommand(1)->fallthrough();
    std::string source = LevelSet::DefaultFolder(), range = fmt::format("1-{}", kLevelCount);
    app.add_option("--source", source, "The folder of level sources");

    PlayOptions options;
    app.add_option("--workers", options.workers, "Levels played at once; one for each core by default");
    auto* play = app.add_subcommand("play", "Have the bot play the built levels; prints CSV");
    play->add_option("LEVELS", range, "N or A-B")->required();
    // At most 1,000 keeps the attempt number, which counts from 0, within the three digits that
    // PlayOne's seed leaves for it.
    play->add_option("--attempts", options.attempts, "For each level")->check(CLI::Range(1, 1000));
    play->add_option("--hard-attempts", options.hardAttempts, "For each hard or super-hard level")
        ->check(CLI::Range(1, 1000));
    play->add_option("--until-won", options.untilWon, "Up to this many until a level is won")
        ->check(CLI::Range(1, 1000));
    // Zero would keep the loop in PlayLevels on its first level for ever.
    play->add_option("--every", options.every, "Only every N-th level")->check(CLI::PositiveNumber);
    // Even 1,000,000 gives attempt seeds near 10^13, far below the 2^60 where those of tuning
    // start.
    play->add_option("--seed", options.seed, "Of the attempts")->check(CLI::Range(0, 1'000'000));
    auto* tune = app.add_subcommand("tune", "Set move budgets from the bot's play; rewrites the table");
    tune->add_option("LEVELS", range, "N or A-B")->required();
    auto* check = app.add_subcommand("check", "Check that levels are sound and can be won");
    check->add_option("LEVELS", range, "N or A-B; all by default");
    auto* show = app.add_subcommand("show", "Print levels in their text form");
    show->add_option("LEVELS", range, "N or A-B")->required();
    auto* names = app.add_subcommand("names", "Print the names of the kinds and goals, which new ones must not take");
    auto* seed = app.add_subcommand("seed", "Give levels their next good seed and an estimated move budget");
    seed->add_option("LEVELS", range, "N or A-B")->required();
    CLI11_PARSE(app, argc, argv);

    if (*names) return Names(), EXIT_SUCCESS;
    options.range = LevelRange::Parse(range);
    // The bot reports the errors that matter, with their level and seed.
    Log::SetConsoleLevel(Log::Level::Off);
    if (*play) return PlayLevels(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    LevelSet levels(source);
    if (*check) return Check(levels, options.range);
    if (*tune) return TuneLevels(levels, options.range, options.workers) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (*show) Show(levels, options.range);
    if (*seed) Seed(levels, options.range);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace vireo::levels

int main(int argc, char** argv) {
    try {
        return vireo::levels::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vireo-levels: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
