/*
 * Composes a random level from a number and a seed, and judges whether a finished level is good
 * enough to keep. A draft passes through fixed stages: recipes are chosen, a shape and colours
 * that suit them follow, the Painter lays down one recipe after another while its goals are noted,
 * and goals and drops are settled last. Apart from the lead, the stages share one random source,
 * so adding or moving a draw changes the levels that seeds give. A kind that finds no place ends
 * the attempt with nothing. The judging works on the built map, through a Census and an Opening.
 */
#include "levels/generate/Generator.h"

#include <algorithm>

#include "levels/Opening.h"
#include "levels/generate/Painter.h"
#include "levels/generate/Shapes.h"

namespace vireo::levels {
namespace {

constexpr int kCoinLevelEvery = 50;
constexpr int kCoinWeight = 12;
constexpr std::string_view kCoinCompanions[] = {"crate", "crate", "cage", "bag"};
constexpr int kPracticeDelays[] = {1, 2, 5, 7};  // Levels after its introduction that a kind leads.
// How many kinds to aim for, the lead included. Companions come on top of this, and fewer result
// when no candidate is left.
constexpr int kKindCounts[] = {2, 2, 2, 3, 3, 3, 3, 4};
constexpr Span kKinds{2, 4};
constexpr Span kWorkByDifficulty[] = {{15, 25}, {19, 29}, {22, 33}};
constexpr int kLeastRoom = 28;
constexpr int kLeastRoomPercent = 42;
constexpr int kFiveColoursPercent = 80;
constexpr int kColourGoalPercent = 20;
constexpr int kMoreToComePercent = 35;
constexpr int kShellWindowPercent = 30;
constexpr int kDropWeight = 9;
constexpr int kDropAnywherePercent = 60;
constexpr int kLeastCannonHits = 4;

class Composer {
public:
    // The number fills the upper 32 bits and the seed the lower ones. Without the cast to
    // uint32_t, a seed of -1 would be sign-extended and overwrite the number's half.
    Composer(int number, int seed, const Introductions& introductions)
        : m_introductions(introductions), m_random(static_cast<uint64_t>(number) << 32 | static_cast<uint32_t>(seed)) {
        m_draft.number = number;
        m_draft.difficulty = DifficultyByNumber(number);
    }

    std::optional<LevelDraft> Compose() {
        // The recipes come first because shape and colours depend on them. The Painter copies the
        // shape and the colours when it is constructed, so both must be set by then.
        ChooseRecipes();
        const bool needsWayDown = Uses("chick") || Uses("monster") || Uses("henhouse");
        m_draft.layers = {DrawShape(m_random, needsWayDown)};
        m_draft.colours =
            !Uses("hat") && !IsCoinLevel() && Chance(kFiveColoursPercent) ? kColourLetters : FourColours();
        Painter painter(m_draft, m_random);
        for (const Recipe* recipe : m_recipes) {
            const int painted = painter.Paint(*recipe, ChooseWish(*recipe));
            if (painted == 0) return std::nullopt;
            AddGoals(*recipe, painted, painter);
        }
        painter.Finish();
        FinishGoals();
        if (m_draft.goals.size() > kMaxGoals) return std::nullopt;
        // The draft is moved out, so a Composer can compose only once.
        return std::move(m_draft);
    }

private:
    bool Chance(int percent) { return m_random.Range(0, 100) < percent; }
    int Within(Span span) { return m_random.Range(span.least, span.most + 1); }
    bool IsCoinLevel() const { return m_draft.number % kCoinLevelEvery == 0; }
    bool Uses(std::string_view thing) const { return std::ranges::count(m_recipes, thing, &Recipe::thing) > 0; }

    /// The levels since the kind was introduced; not above 0 if it has not been.
    int Age(const Recipe& recipe) const {
        // A kind introduced on level 40 has age 2 on level 42, which is one of the practice
        // delays. On level 40 itself its age is 0, which keeps it out of the known kinds.
        const auto found = m_introductions.find(&recipe.What());
        return found == m_introductions.end() ? 0 : m_draft.number - found->second;
    }

    /// The number alone decides the lead, so kinds that are hard to place come up as often as the others.
    const Recipe& Lead(std::span<const Recipe> known) const {
        for (const Recipe& recipe : known) {
            // The result is looked up again in the recipe table, because `known` is a local copy
            // in ChooseRecipes and a pointer into it would dangle.
            if (std::ranges::count(kPracticeDelays, Age(recipe)) > 0) return RecipeFor(recipe.thing);
        }
        // A source of its own, seeded without the seed, gives the same lead for each seed of a
        // number and leaves m_random untouched. The cap of 4 keeps heavy recipes from leading too
        // often.
        RandomSource random(m_draft.number);
        const auto weightOf = [](const Recipe& recipe) { return std::min(recipe.weight, 4); };
        const Recipe* lead = PickWeighted(random, known, weightOf);
        if (!lead) throw Error("no kind has been introduced");
        return RecipeFor(lead->thing);
    }

    void ChooseRecipes() {
        if (IsCoinLevel()) {
            m_recipes = {&RecipeFor("coin"), &RecipeFor(m_random.Pick(kCoinCompanions))};
            return;
        }
        std::vector<Recipe> known;
        for (const Recipe& recipe : AllRecipes()) {
            if (recipe.weight > 0 && Age(recipe) > 0) known.push_back(recipe);
        }
        m_recipes = {&Lead(known)};
        // A draw of 3 means two more picks after the lead. Recipes that share a role bit with a
        // chosen one weigh nothing; the check by name is still needed for recipes without a role.
        // If all weigh nothing, the pick is null and the level gets fewer kinds.
        for (int left = m_random.Pick(kKindCounts) - 1; left > 0; --left) {
            unsigned roles = kNoRole;
            for (const Recipe* recipe : m_recipes) roles |= recipe->roles;
            const auto weightOf = [&](const Recipe& r) {
                return (r.roles & roles) != 0 || Uses(r.thing) ? 0 : r.weight;
            };
            if (const Recipe* next = PickWeighted(m_random, std::span<const Recipe>(known), weightOf)) {
                m_recipes.push_back(&RecipeFor(next->thing));
            }
        }
        // Loops over a copy, since push_back may reallocate the vector being walked. Companions
        // are added whatever their roles or age.
        for (const Recipe* recipe : std::vector(m_recipes)) {
            if (!recipe->companion.empty()) m_recipes.push_back(&RecipeFor(recipe->companion));
        }
        // Within a layout the table's order holds, which gives dispensers the bottom row.
        std::ranges::sort(m_recipes, {}, [](const Recipe* recipe) { return std::pair(recipe->layout, recipe); });
    }

    /// Hats bring in the pink, and fireworks need the other four.
    std::string FourColours() {
        std::string colours(kColourLetters);
        return colours.erase(Uses("hat") || Uses("firework") ? colours.size() - 1 : m_random.Range(0, kColourCount), 1);
    }

    // A wish is also a promise: the shell drop is added here, before the curtain that asks for
    // shells is painted.
    std::string_view ChooseWish(const Recipe& recipe) {
        const bool crowded = std::ranges::any_of(m_recipes, [](const Recipe* r) { return (r->roles & kLoose) != 0; });
        if (recipe.layout != Layout::Drape || crowded || Age(RecipeFor("shell")) <= 0) return {};
        if (!Chance(kShellWindowPercent)) return {};
        m_draft.drops.push_back({"shell", kDropWeight});
        return "shell";
    }

    /// Now and then more of a goal piece drop in than the board starts with. Returns how many.
    int AddDrops(const Recipe& recipe, Painter& painter) {
        const Thing& thing = recipe.What();
        const Drop* drop = FindDrop(thing.name);
        const bool suits = drop && thing.goal != Goal::Shell && thing.makes == Goal::None && !IsCoinLevel();
        if (!suits || !Chance(kMoreToComePercent)) return 0;
        // With a least count of 6, `each` is 3 to 6. Two mirrored columns drop that many, hence
        // the doubling below; a drop from anywhere raises the goal by the same amount.
        const int each = Within({recipe.count.least / 2, recipe.count.least});
        if (drop->creator && Chance(kDropAnywherePercent)) {
            m_draft.drops.push_back({std::string(thing.name), kDropWeight});
        } else {
            painter.AddSpawners(thing.name, each);
        }
        return 2 * each;
    }

    void AddGoals(const Recipe& recipe, int painted, Painter& painter) {
        const Thing& thing = recipe.What();
        std::optional<int> count;
        if (thing.yield == kEndless) {
            // Rounded down to whole throws: 20 becomes 18.
            count = Within(recipe.amount) / kItemsPerThrow * kItemsPerThrow;
        } else if (recipe.layout == Layout::Perch) {
            count = std::max(painted, Within(recipe.amount));
        } else if (thing.goal != Goal::None) {
            if (const int more = AddDrops(recipe, painter)) count = painted + more;
        }
        if (thing.goal != Goal::None) m_draft.goals.push_back({thing.goal, count});
        if (thing.makes != Goal::None) m_draft.goals.push_back({thing.makes, std::nullopt});
    }

    // On coin levels this replaces what AddGoals gathered, so it has to run after all recipes are
    // painted.
    void FinishGoals() {
        if (IsCoinLevel()) {
            m_draft.goals = {{Goal::Coin, std::nullopt}};
            m_draft.drops = {{"coin", kCoinWeight}};
        } else if (m_draft.goals.size() < 3 && Chance(kColourGoalPercent)) {
            // A letter's place plus one is its Goal: `b` is at 2 and gives 3. The count runs from
            // 35 to 70 in fives.
            const auto colour = static_cast<Goal>(kColourLetters.find(m_random.Pick(m_draft.colours)) + 1);
            m_draft.goals.push_back({colour, 5 * Within({7, 14})});
        }
    }

    const Introductions& m_introductions;
    RandomSource m_random;
    LevelDraft m_draft;
    std::vector<const Recipe*> m_recipes;
};

bool HasSomethingToHit(const ObjElement& cannon, const Census& census) {
    const CellPos step = StepOf(static_cast<CannonDirection>(cannon.level));
    const auto isInLine = [&](CellPos cell) { return step.x == 0 ? cell.x == cannon.x : cell.y == cannon.y; };
    std::ptrdiff_t hits = 0;
    for (const auto& [thing, entry] : census.Objects()) {
        // Counts cells, not objects, so a goal piece two cells wide adds two to a cannon that
        // fires along its row.
        if (thing.goal != Goal::None) hits += std::ranges::count_if(CellsOf(thing.layer, entry), isInLine);
    }
    return hits >= kLeastCannonHits;
}

}  // namespace

std::optional<LevelDraft> GenerateLevel(int number, int seed, const Introductions& introductions) {
    return Composer(number, seed, introductions).Compose();
}

bool IsWorthPlaying(const Level& level) {
    const Census census(level.map);
    const auto kinds = std::ranges::count_if(census.Kinds(), [](const Thing* thing) { return !thing->Has(kBasic); });
    if (kinds < kKinds.least || kinds > kKinds.most) return false;
    for (const ObjElement& entry : level.map.objObstacles) {
        if (entry.Is(ObstacleKind::Cannon) && !HasSomethingToHit(entry, census)) return false;
    }
    const Opening opening(census);
    // Up to 66 cells the fixed minimum decides, above that the percentage: 80 cells need a room of
    // 34, as 3300 is below 3360 and 3400 is not. Multiplying avoids a rounded division.
    if (opening.Room() < kLeastRoom || 100 * opening.Room() < kLeastRoomPercent * std::ssize(opening.Cells()))
        return false;
    const Span work = kWorkByDifficulty[level.map.difficulty];
    const int estimate = RoundToInt(EstimateWork(census));
    // A coin goal exempts the level from the work range, whatever its count, since only the
    // optional's presence is tested.
    return census.Wanted(Goal::Coin) || (estimate >= work.least && estimate <= work.most);
}

}  // namespace vireo::levels
