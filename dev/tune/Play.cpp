/*
 * Plays built levels with the bot and prints a CSV row for each. PlayLevels queues a job per
 * level, whose PlayOne runs in a worker process and hands back its counts as text. The parent
 * sorts the rows by level and judges the run by how they end.
 */
#include "bot/Attempt.h"
#include "engine/base/AppLocal.h"
#include "engine/io/Resources.h"
#include "tune/Trials.h"
#include "tune/WorkerPool.h"

namespace vireo::levels {
namespace {

using Result = bot::Attempt::Result;

constexpr Array<const char*, 3> kDifficultyNames{"normal", "hard", "superhard"};

int DifficultyOf(int level) {
    const AppScope scope;
    return Resources::LoadTable<MapData>(fmt::format("maps/map{}", level)).difficulty;
}

/// "attempts,wins,stalls,errors"
std::string PlayOne(int level, int attempts, const PlayOptions& options) {
    Array<int, 4> counts;
    int made = 0;
    // With 10 attempts and untilWon 30, a level without a win after ten goes on to its first win
    // or to 30.
    for (; made < attempts || (made < options.untilWon && counts[Code(Result::Won)] == 0); ++made) {
        // Seed 1 and level 25 start at 10,025,000; seeds stay distinct while levels are below
        // 10,000 and attempts at most 1,000.
        bot::Attempt attempt{.level = level, .seed = (options.seed * 10'000 + level) * 1000 + made};
        attempt.Play();
        ++counts[Code(attempt.result)];
        if (!attempt.fault.empty()) fmt::print(stderr, "\r{}\n", attempt.fault);
    }
    return fmt::format("{},{},{},{}", made, counts[Code(Result::Won)], counts[Code(Result::Stalled)],
                       counts[Code(Result::Failed)]);
}

}  // namespace

void WarmUp() {
    bot::Attempt{.level = kLastOpeningLevel - 1}.Play();
}

bool PlayLevels(const PlayOptions& options) {
    WarmUp();
    WorkerPool pool(options.workers);
    std::map<int, std::string> rows;
    int total = 0;
    for (int level = options.range.first; level <= options.range.last; level += options.every, ++total) {
        const int difficulty = DifficultyOf(level);
        const int attempts = difficulty > 0 && options.hardAttempts > 0 ? options.hardAttempts : options.attempts;
        // Level and options are captured by value, since the jobs run in pool.Run(), after the
        // loop.
        pool.Add([=] { return PlayOne(level, attempts, options); },
                 [&, level, difficulty](std::optional<std::string> counts) {
                     if (!counts) fmt::print(stderr, "\rlevel {}: the game crashed\n", level);
                     // A crash counts as one attempt with one error, so its row fails the test
                     // below.
                     rows[level] =
                         fmt::format("{},{},{}", level, kDifficultyNames[difficulty], counts.value_or("1,0,0,1"));
                     fmt::print(stderr, "\r{} of {} levels played", rows.size(), total);
                 });
    }
    pool.Run();
    fmt::print(stderr, "\n");

    fmt::print("level,difficulty,attempts,wins,stalls,errors\n");
    for (const auto& [level, row] : rows) fmt::print("{}\n", row);
    // The leading comma matters: ten stalls end in ",10,0", which does not match.
    return std::ranges::all_of(rows, [](const auto& row) { return row.second.ends_with(",0,0"); });
}

}  // namespace vireo::levels
