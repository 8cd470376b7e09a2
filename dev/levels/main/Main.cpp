/*
 * A command-line tool that builds, checks, shows or reseeds levels. Run parses the arguments,
 * opens the level sources and hands them to the one chosen subcommand, with a range of levels
 * where it takes one. The exit code tells a script whether it went well: errors end in main, and
 * faults found by a check count as failure too.
 */
#include <CLI/CLI.hpp>

#include "levels/LevelSet.h"
#include "levels/LevelText.h"

namespace vireo::levels {
namespace {

int Check(const LevelSet& levels, LevelRange range) {
    const auto faults = levels.Check(range);
    for (const auto& [level, reason] : faults) fmt::print("level {}: {}\n", level, reason);
    // Both ends of the range belong to it: 5-8 makes 4 levels.
    fmt::print("{} levels checked, {} faults\n", range.last - range.first + 1, faults.size());
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

void Show(const LevelSet& levels, LevelRange range) {
    for (int number = range.first; number <= range.last; ++number) {
        Level level = levels.Make(number);
        // The counts come from the finished map, whose targets must stand in the order of the
        // draft's goals and be no fewer.
        for (size_t i = 0; i < level.draft.goals.size(); ++i) level.draft.goals[i].count = level.map.targets[i].num;
        fmt::print("{}{}", number == range.first ? "" : "\n", FormatDraft(level.draft));
    }
}

void Seed(LevelSet& levels, LevelRange range) {
    for (int number = range.first; number <= range.last; ++number) levels.Reseed(number);
    // Saved once, after the whole range; an exception on the way leaves this step out.
    levels.SaveTable();
}

int Run(int argc, char** argv) {
    CLI::App app("Builds, checks and shows Vireo's levels.");
    // Set before the subcommands are added, because they inherit the fallthrough, which lets
    // --source also stand after a subcommand's name.
    app.require_subcommand(1)->fallthrough();
    std::string source = LevelSet::DefaultFolder(), out, range = fmt::format("1-{}", kLevelCount);
    app.add_option("--source", source, "The folder of level sources");

    auto* build = app.add_subcommand("build", "Write every level file and tutorial record");
    build->add_option("SOURCE_DIR", source)->required();
    build->add_option("OUT_DIR", out)->required();
    auto* check = app.add_subcommand("check", "Check that levels are sound and can be won");
    check->add_option("LEVELS", range, "N or A-B; all by default");
    auto* show = app.add_subcommand("show", "Print levels in their text form");
    show->add_option("LEVELS", range, "N or A-B")->required();
    auto* seed = app.add_subcommand("seed", "Give levels their next good seed and an estimated move budget");
    seed->add_option("LEVELS", range, "N or A-B")->required();
    // Returns from Run on a wrong argument or a call for help, before any level source is opened.
    CLI11_PARSE(app, argc, argv);

    LevelSet levels(source);
    if (*check) return Check(levels, LevelRange::Parse(range));
    if (*build) levels.WriteFiles(out);
    if (*show) Show(levels, LevelRange::Parse(range));
    if (*seed) Seed(levels, LevelRange::Parse(range));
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
