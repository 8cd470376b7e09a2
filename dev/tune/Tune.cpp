// A level is played with moves to spare, and its budget is the number that was enough for the wanted share of attempts.

#include <set>

#include "bot/Attempt.h"
#include "engine/base/Strings.h"
#include "tune/Trials.h"
#include "tune/WorkerPool.h"

namespace vireo::levels {
namespace {

using Result = bot::Attempt::Result;

/// The shares of won attempts that a level is meant to lie between.
struct Band {
    float low, high;
};

struct Aim {
    float winRate;
    /// A band of a hundred has only ten hard and ten super-hard levels, so each must be measured more closely. Twelve
    /// attempts judged some normal levels twice as easy as they are, so those get forty.
    int attempts;
    Band band;
};
/// By `LevelDifficulty`. The rates lie a little below the middle of their ranges: whole moves round them upwards.
constexpr Array<Aim, 3> kAims{{{0.65f, 40, {0.55f, 0.8f}}, {0.38f, 100, {0.3f, 0.5f}}, {0.235f, 100, {0.15f, 0.35f}}}};
constexpr int kHandMadeAttempts = 40;
/// A level that introduces a kind is meant to be easy. A third of the first hundred do, so the others make up for them.
constexpr float kLessonWinRate = 0.8f, kOpeningWinRate = 0.58f;
constexpr Band kLessonBand{0.7f, 0.9f};
constexpr int kSpareMoves = kMaxMoves + 4;
/// After this many attempts that all miss the limits, the seed is given up.
constexpr int kFirstLook = 3;
constexpr int kMaxSeeds = 40;
constexpr int kLevelsPerSave = 50;
/// Far above the seeds that `play` uses, so that tuning and measuring never share one.
constexpr uint64_t kFirstSeed = 1ull << 60;

/// The budget with which the wanted share of future attempts wins: of n sorted tries, the k-th beats k / (n + 1).
int Quantile(List<int> needed, float share) {
    std::ranges::sort(needed);
    const float place = std::clamp(share * (needed.Count() + 1) - 1, 0.f, needed.Count() - 1.f);
    const int below = FloorToInt(place), above = std::min(below + 1, needed.Count() - 1);
    // Rounded down, since a budget also wins the attempts that need exactly that many.
    return FloorToInt(Lerp<float>(needed[below], needed[above], place - below));
}

bool IsLesson(const Level& level) {
    return !level.guide.stepList.empty();
}

float WantedWinRate(const Level& level) {
    if (IsLesson(level)) return kLessonWinRate;
    const float rate = kAims[level.map.difficulty].winRate;
    return level.draft.number <= kLastOpeningLevel ? std::min(rate, kOpeningWinRate) : rate;
}

Band AimedBand(const Level& level) {
    return IsLesson(level) ? kLessonBand : kAims[level.map.difficulty].band;
}

/// The moves that each attempt needed, one more than it had for a loss. Throws on a stall or error.
List<int> MeasureNeeds(const Level& level, bool isHandMade) {
    const Aim aim = kAims[level.map.difficulty];
    bot::Attempt attempt{.level = level.draft.number, .map = level.map, .throughBonusPhase = false};
    attempt.map->move = isHandMade ? 2 * kMaxMoves : kSpareMoves;
    List<int> needed;
    while (needed.Count() < (std::max(aim.attempts, isHandMade ? kHandMadeAttempts : 0))) {
        attempt.seed = kFirstSeed + attempt.level * 1000 + needed.Count();
        attempt.Play();
        if (!attempt.fault.empty()) throw Error("{}", attempt.fault);
        needed.push_back(attempt.result == Result::Won ? attempt.movesMade : attempt.map->move + 1);
        const auto [fewest, most] = std::ranges::minmax(needed);
        const bool isHopeless = fewest > kSpareMoves || most < kMinMoves - 2;
        if (!isHandMade && needed.Count() == kFirstLook && isHopeless) break;
    }
    return needed;
}

std::string Joined(const List<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += fmt::format("{}{}", text.empty() ? "" : " ", number);
    return text;
}

List<int> ParseNeeds(std::string_view text) {
    List<int> needed;
    for (const std::string& number : Split(text, ' ')) needed.push_back(ParseInt(number));
    return needed;
}

/// The share of the attempts that a budget of `moves` would have won.
float ShareWon(const List<int>& needed, int moves) {
    return static_cast<float>(std::ranges::count_if(needed, [moves](int need) { return need <= moves; })) /
           static_cast<float>(needed.Count());
}

class Tuner {
public:
    Tuner(LevelSet& levels, int workers) : m_levels(levels), m_pool(workers) {}

    bool Run(LevelRange range) {
        for (int number = std::max(range.first, kLastTutorialLevel + 1); number <= range.last; ++number) {
            // A coin level cannot be lost.
            if (m_levels.Make(number).map.targets[0].type == Code(Goal::Coin)) continue;
            m_open.insert(number);
            m_pool.Add(Work(number), Done(number, 1));
        }
        m_pool.Run();
        m_levels.SaveTable();
        return m_sound;
    }

private:
    WorkerPool::Work Work(int number) const {
        return [this, number] { return Joined(MeasureNeeds(m_levels.Make(number), m_levels.IsHandMade(number))); };
    }

    WorkerPool::Done Done(int number, int seedsTried) {
        return [=, this](const std::optional<std::string>& answer) {
            if (!answer) {
                fmt::print(stderr, "level {}: not tuned\n", number);
                m_sound = false;
                return Close(number);
            }
            const Level level = m_levels.Make(number);
            const List<int> needed = ParseNeeds(*answer);
            const int budget = Quantile(needed, WantedWinRate(level)),
                      allowed = std::clamp(budget, kMinMoves, kMaxMoves);
            if (budget != allowed && !m_levels.IsHandMade(number) && seedsTried < kMaxSeeds) {
                m_levels.Reseed(number);
                return m_pool.AddFirst(Work(number), Done(number, seedsTried + 1));
            }
            const bool isLesson = IsLesson(level);
            if (budget > allowed || (budget < allowed && !isLesson))
                fmt::print(stderr, "level {} wants {} moves: redraw it\n", number, budget);
            // A lesson whose budget is raised to the fewest moves allowed may win nearly every attempt.
            const Band band = AimedBand(level);
            if (const float share = ShareWon(needed, allowed); share < band.low || share > band.high) {
                fmt::print(
                    stderr,
                    "level {}: the bot wins {} % of its attempts with {} moves, outside the {}-{} % that {} aims for\n",
                    number, RoundToInt(100 * share), allowed, RoundToInt(100 * band.low), RoundToInt(100 * band.high),
                    isLesson ? "a lesson" : "its difficulty");
            }
            m_levels.SetMoves(number, allowed);
            Close(number);
        };
    }

    void Close(int number) {
        m_open.erase(number);
        if (m_open.empty() || m_open.size() % kLevelsPerSave != 0) return;
        m_levels.SaveTable();
        fmt::print(stderr, "saved; if stopped, go on with: tune {}-{}\n", *m_open.begin(), *m_open.rbegin());
    }

    LevelSet& m_levels;
    WorkerPool m_pool;
    std::set<int> m_open;
    bool m_sound = true;
};

}  // namespace

bool TuneLevels(LevelSet& levels, LevelRange range, int workers) {
    WarmUp();
    return Tuner(levels, workers).Run(range);
}

}  // namespace vireo::levels
