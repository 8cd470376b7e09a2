/*
 * Turns a draft into a finished level and guesses how many moves it deserves. FinishLevel builds
 * the map, refuses a faulty one, and pins an opening move before the guide is built, so that the
 * guide sees the final lists. EstimateWork prices each kind of thing and each colour goal as a
 * task in moves, and EstimateBudget scales the result by difficulty and keeps it within the
 * limits.
 */
#include "levels/Level.h"

#include <algorithm>
#include <cmath>

#include "board/level/Footprints.h"
#include "board/level/LevelCheck.h"
#include "levels/Opening.h"

namespace vireo::levels {
namespace {

constexpr float kWarmUpMoves = 5;
constexpr float kMovesPerColourPiece = 0.28f;
constexpr float kPiecesClearedPerMove = 12;
constexpr float kSideTaskShare = 0.55f;  // Lesser tasks are partly done on the way to the largest.
// Measured with the bot: the moves that one unit of work takes.
constexpr float kFourColourPace = 0.5f, kFiveColourPace = 0.85f;
constexpr float kComfortableRoom = 45;
constexpr float kSlackByDifficulty[] = {1.15f, 1.f, 0.88f};
constexpr float kOpeningSlack = 1.15f;
constexpr int kMovesToLearn = 6;

// A window costs its effort once for each piece it wants. A levelled thing counts its levels even
// if it is a ruler or barrier, whose cells count otherwise.
float WorkOf(const Placed& placed) {
    const auto& [thing, entry] = placed;
    if (thing.form == Form::Window) {
        return thing.effort * static_cast<float>(WindowSpec::Parse(entry.specified).value_or(WindowSpec{}).count);
    }
    const bool byLength = thing.form == Form::Ruler || thing.form == Form::Barrier;
    const int units = byLength ? static_cast<int>(CellsOf(thing.layer, entry).size()) : 1;
    return thing.effort * static_cast<float>(thing.Has(kLevelled) ? entry.level : units);
}

/// The moves that pass before the refill has dropped `count` goal pieces.
float WaitForDrops(const MapData& map, float count) {
    int all = 0, goalPieces = 0;
    for (const Creator& creator : map.creators) {
        all += creator.v;
        if (creator.k > kColourCount) goalPieces += creator.v;
    }
    // With goal pieces weighing 10 of 100, six of them take 60 drops, or 5 moves at 12 pieces a
    // move. Without goal pieces among the creators there is nothing to divide by.
    return goalPieces == 0 ? 0
                           : count * static_cast<float>(all) / static_cast<float>(goalPieces) / kPiecesClearedPerMove;
}

float WorkOf(const Thing& thing, const Census& census) {
    const auto wanted = static_cast<float>(census.Wanted(thing.goal).value_or(0));
    if (thing.makes == Goal::Carpet) return thing.effort * static_cast<float>(census.Wanted(thing.makes).value_or(0));
    // More dispensers are easier to reach, but a move hits only so many.
    if (thing.yield == kEndless)
        return thing.effort * wanted / std::sqrt(2.5f * static_cast<float>(census.Count(thing.name)));

    float work = 0;
    for (const Placed& placed : census.Objects()) {
        if (&placed.thing == &thing) work += WorkOf(placed);
    }
    if (!thing.Has(kGoalPiece)) return work;
    const float toCome = std::max(0.f, wanted - static_cast<float>(census.Stock(thing.goal)));
    // Waiting for drops overlaps with the work, so the longer of the two counts, not their sum.
    return std::max(work + toCome * thing.effort, WaitForDrops(census.Map(), toCome));
}

}  // namespace

Level FinishLevel(LevelDraft draft) {
    MapData map = BuildMap(draft);
    if (const auto fault = FindLevelFault(map)) throw Error("{}", *fault);
    if (const Opening opening{Census(map)}; !opening.HasSureMove()) {
        constexpr unsigned kScatter = 7919;
        for (const ObjElement& piece : opening.PlanMove(draft.number * kScatter)) map.objBoxes.push_back(piece);
        // The pinned pieces were added at the end and have to be sorted into place.
        SortLists(map);
    }
    GuideConfig guide = BuildGuide(draft, map);
    return {std::move(draft), std::move(map), std::move(guide)};
}

LevelDifficulty DifficultyByNumber(int number) {
    if (number % 10 == 9) return LevelDifficulty::SuperHard;
    return number % 10 == 5 ? LevelDifficulty::Hard : LevelDifficulty::Normal;
}

float EstimateWork(const Census& census) {
    std::vector<float> tasks;
    for (const Thing* thing : census.Kinds()) tasks.push_back(WorkOf(*thing, census));
    for (const Target& target : census.Map().targets) {
        if (census.DropsColour(target.type) && target.type <= kColourCount) {
            tasks.push_back(kMovesPerColourPiece * static_cast<float>(target.num));
        }
    }
    float sum = 0, largest = 0;
    for (const float task : tasks) {
        sum += task;
        largest = std::max(largest, task);
    }
    const auto room = static_cast<float>(std::max(1, Opening(census).Room()));
    // Less room means slower play: 45 cells give 1, while 20 give 1.5, which is cut to 1.35.
    const float crowding = std::clamp(std::sqrt(kComfortableRoom / room), 0.9f, 1.35f);
    const float colours = census.ColourCount() == kColourCount ? kFiveColourPace : kFourColourPace;
    // Tasks of 10 and 4 with factors of 1 and 0.85 give (5 + 10 + 0.55 * 4) * 0.85, about 14.6
    // moves.
    return (kWarmUpMoves + largest + kSideTaskShare * (sum - largest)) * crowding * colours;
}

int EstimateBudget(const Level& level) {
    const Census census(level.map);
    if (census.Wanted(Goal::Coin)) return kMinMoves;
    // The difficulty is used as an index, so its codes must stay 0 to 2.
    const float slack =
        kSlackByDifficulty[level.map.difficulty] * (level.draft.number <= kLastOpeningLevel ? kOpeningSlack : 1);
    // The moves for learning are added before the clamp, so they cannot lift a budget above the
    // maximum.
    return std::clamp(RoundToInt(EstimateWork(census) * slack) + (level.draft.steps.empty() ? 0 : kMovesToLearn),
                      kMinMoves, kMaxMoves);
}

}  // namespace vireo::levels
