/*
 * Checks one finished level against the design rules and collects a sentence for each breach.
 * FindRuleFaults first asks for basic faults in the map, and only a map without them reaches an
 * Inspection. That object derives a census and an opening from the map once, and its checks read
 * these and add to one shared list of faults. The checks do not stop at the first breach, so a
 * designer sees them together.
 */
#include "levels/LevelRules.h"

#include <algorithm>

#include "board/level/Footprints.h"
#include "board/level/GroundCodes.h"
#include "board/level/LevelCheck.h"
#include "engine/base/Required.h"
#include "levels/Legend.h"
#include "levels/Opening.h"

namespace vireo::levels {
namespace {

constexpr int kFirstSuperHardLevel = 69;
constexpr int kBoostersUnlockLevel = 7;
constexpr int kStreakUnlockLevel = 32;
constexpr int kAimedToolLevels[] = {8, 14, 17};
constexpr int kDiceLevel = 19;
constexpr int kPiecesForBoosters = 9;  // The most that a player can bring in, and one more.
constexpr int kLeastRoom = 18;

class Inspection {
public:
    explicit Inspection(const Level& level)
        : m_level(level), m_map(level.map), m_number(level.draft.number), m_census(m_map), m_opening(m_census) {}

    // The list is moved out at the end, so an Inspection serves for a single run.
    std::vector<std::string> Run() {
        CheckNumber();
        CheckForm();
        CheckFeeding();
        CheckOpening();
        CheckGoals();
        CheckProducers();
        CheckThrowers();
        CheckExits();
        CheckEnergy();
        for (const ObjElement& spawner : m_map.objSetup) CheckSpawner(spawner);
        for (const Placed& placed : m_census.Objects()) CheckObject(placed);
        CheckTutorial();
        return std::move(m_faults);
    }

private:
    // The condition is what must be true, while the reason words the breach.
    void Require(bool holds, std::string_view reason) {
        if (!holds) m_faults.emplace_back(reason);
    }

    void Require(bool holds, CellPos cell, std::string_view reason) {
        if (!holds) m_faults.push_back(fmt::format("cell {},{}: {}", cell.x, cell.y, reason));
    }

    // True for a thing that stands on the board at the start and also for one that only drops in
    // later.
    bool Has(std::string_view name) const { return m_census.Count(name) > 0 || m_census.Drops(name); }
    int Wanted(Goal goal) const { return m_census.Wanted(goal).value_or(0); }

    void CheckNumber() {
        const bool superHard = m_map.difficulty == Code(LevelDifficulty::SuperHard);
        // Up to level 100 a level may state its own difficulty, so the first half of the condition
        // lets it through.
        Require(m_number <= kLastOpeningLevel || m_map.difficulty == Code(DifficultyByNumber(m_number)),
                "above level 100 the last digit decides the difficulty");
        // Up to level 69, super-hard and the number 69 must go together: 68 may not be super-hard
        // and 69 must be. Later levels pass here.
        Require(m_number > kFirstSuperHardLevel || superHard == (m_number == kFirstSuperHardLevel),
                "the first super-hard level is 69");
        Require(m_number <= kLastTutorialLevel || (m_map.move >= kMinMoves && m_map.move <= kMaxMoves),
                "the budget must be 15 to 40 moves");
        Require(!m_census.Wanted(Goal::Coin) || (m_number != kBoostersUnlockLevel && m_number != kStreakUnlockLevel),
                "a coin level's start screen cannot show what this level unlocks");
    }

    void CheckForm() {
        // The outline is worked out again from the cells, so a map whose cells changed without its
        // ground codes is caught.
        Require(m_map.groundData == BuildGroundCodes(m_map), "the outline does not follow the cells");
        Require(m_census.ColourCount() >= 4, "fewer than four colours cascade almost without end");
    }

    void CheckFeeding() {
        for (const CellPos cell : m_opening.Cells()) {
            // Each cell must either receive pieces in the end or be covered for good. In the
            // second case it may not have a floor, as the next check demands.
            Require(m_opening.IsFedAtLast(cell) || m_opening.IsPermanent(cell), cell, "no piece can reach it");
            Require(!m_opening.IsPermanent(cell) || !m_opening.HasFloor(cell), cell, "its floor is covered for good");
        }
    }

    void CheckOpening() {
        const auto& cells = m_opening.Cells();
        // Only the first matching cell is reported, since one match touches several cells and
        // would otherwise be listed for each.
        const auto matched =
            std::ranges::find_if(cells, [&](CellPos cell) { return !m_opening.MatchAt(cell).empty(); });
        if (matched != cells.end()) Require(false, *matched, "the board starts with a match");
        Require(m_opening.HasSureMove(), "the board may start without a move");
        Require(
            std::ranges::count_if(cells, [&](CellPos cell) { return m_opening.IsOpen(cell); }) >= kPiecesForBoosters,
            "too few plain pieces for the boosters");
        Require(m_opening.Room() >= kLeastRoom, "too few cells are refilled to keep playing");
    }

    /// What spawn cells with an allowance drop for `goal`; nothing if some source has no limit.
    std::optional<int> RationedSupply(Goal goal) const {
        // A spawn cell with a cycle spawner does not count as free. The creators' weights make a
        // supply unlimited only if some other spawn cell is left to use them.
        const bool anyFreeSpawnCell = std::ranges::any_of(m_opening.Cells(), [&](CellPos cell) {
            const auto cycles = [&](const ObjElement& e) { return e.Is(SpawnerCode::Cycle) && e.Pos() == cell; };
            return m_map.IsSpawnCell(cell) && std::ranges::none_of(m_map.objSetup, cycles);
        });
        int supply = 0;
        for (const Drop& drop : AllDrops()) {
            // Drops that belong to no thing have no goal to supply, and they must be skipped
            // before the lookup is dereferenced.
            if (drop.thing.empty() || FindThing(drop.thing)->goal != goal) continue;
            const auto creates = [&](const Creator& c) {
                return drop.creator && c.k == Code(*drop.creator) && c.v > 0;
            };
            if (anyFreeSpawnCell && std::ranges::any_of(m_map.creators, creates)) return std::nullopt;
            for (const ObjElement& spawner : m_map.objSetup) {
                if (!spawner.Is(drop.spawner)) continue;
                // An allowance that is absent or 0 means no limit. Spawners with 5 and 7 supply 12
                // together, but one more with 0 makes the answer empty.
                const int allowance = ParseCount(spawner.specified).value_or(0);
                if (allowance == 0) return std::nullopt;
                supply += allowance;
            }
        }
        return supply;
    }

    bool CanReach(Goal goal, int count) const {
        // Coins need a source without a limit; a rationed supply is not enough, whatever the
        // count.
        if (goal == Goal::Coin) return !RationedSupply(goal);
        const int stock = m_census.Stock(goal);
        if (goal != Goal::Shell && std::ranges::count(m_census.Dropped(), goal, &Thing::goal) > 0) {
            // With 4 on the board and an allowance of 5, a goal of 9 is in reach and one of 10 is
            // not. For an unlimited supply the count itself stands in, so the comparison holds.
            return count <= stock + RationedSupply(goal).value_or(count);
        }
        // The game counts these afresh whenever more are spread.
        const bool recounted = goal != Goal::Carpet && goal != Goal::Chick && m_census.Makes(goal);
        // Goals that do not drop must be on the board, be spread by something else or come from an
        // endless source. A goal of 0 is refused here.
        return count >= 1 && (count <= stock || recounted || m_census.IsEndless(goal));
    }

    void CheckGoals() {
        for (const auto& [type, num] : m_map.targets) {
            const auto goal = static_cast<Goal>(type);
            if (!CanReach(goal, num))
                Require(false, fmt::format("the goal {}:{} is out of reach", GoalName(goal), num));
            // The type is counted over the whole list, so a goal listed twice yields this fault
            // once for each listing.
            Require(std::ranges::count(m_map.targets, type, &Target::type) == 1, "a goal is listed twice");
        }
        for (const Goal goal : {Goal::Barrier, Goal::BubbleGun}) {
            // A goal that is not listed counts as 0 here. Four barriers therefore need a goal of
            // exactly 4, and neither 3 nor no goal will do.
            Require(Wanted(goal) == m_census.Stock(goal), "every barrier and bubble gun needs a goal to fly to");
        }
    }

    void CheckProducers() {
        for (const Thing* thing : m_census.Kinds()) {
            if (thing->goal == Goal::None || thing->makes == Goal::Chick || !m_census.Wanted(thing->makes)) continue;
            // The maximum with 1 refuses a producer that has no goal at all, even when none of its
            // kind is in stock.
            Require(Wanted(thing->goal) >= std::max(1, m_census.Stock(thing->goal)),
                    fmt::format("the level is won early unless every {} is a goal", thing->name));
        }
        // Turf, flower beds and petals lay their own floor over the one they find, whose goal is lost unless its row
        // is recounted.
        const auto isLost = [&](const ObjElement& floor) {
            // The lookup may find no thing for a floor entry, so the pointer is tested before its
            // goal is read.
            const Thing* thing = FindThing(ObjectType::FLOOR, floor);
            return thing && thing->goal != Goal::None && !thing->Has(kRecounted) && Wanted(thing->goal) > 0;
        };
        if (std::ranges::none_of(m_map.objFloor, isLost)) return;
        // These two can change floors at cells that are not known beforehand, so a floor at risk
        // anywhere rules them out. Turf has a fixed reach and is checked cell by cell below.
        Require(!Has("flowerpot") && !Has("flowerbed"), "petals or grass may replace a floor that is a goal");
        for (const ObjElement& turf : m_map.objBigObstacles) {
            if (!turf.Is(BigObstacleKind::Turf)) continue;
            // The reach begins one cell up and to the left of the turf's own cell and is four
            // cells wide and high. For a turf in column 3 it spans columns 2 to 5.
            const auto reach = CellsOf(turf.Pos() + kStepLeft + kStepUp, {4, 4});
            for (const ObjElement& floor : m_map.objFloor) {
                Require(!isLost(floor) || std::ranges::count(reach, floor.Pos()) == 0, floor.Pos(),
                        "turf replaces a floor that is a goal");
            }
        }
    }

    /// What the cannons and windows want of `colour`.
    int Appetite(Goal colour) const {
        int count = 0;
        for (const auto& [thing, entry] : m_census.Objects()) {
            if (thing.form == Form::Cannon && entry.type == Code(colour))
                count += Required(ParseCount(entry.specified), "a count");
            // An entry whose description cannot be parsed adds nothing, so a window is counted by
            // its described cell and not once for each cell.
            const auto window = thing.form == Form::Window ? WindowSpec::Parse(entry.specified) : std::nullopt;
            if (window && window->wants == colour) count += window->count;
        }
        return count;
    }

    void CheckThrowers() {
        for (const Thing* thing : m_census.Kinds()) {
            if (!thing->Has(kPermanent) || thing->goal == Goal::Toast) continue;
            // Goal and appetite are added before the division is tested: a goal of 4 with cannons
            // that want 5 makes 9 and passes, while 4 and 4 make 8 and fail.
            const int budget = Wanted(thing->goal) + Appetite(thing->goal);
            Require(budget > 0 && budget % kItemsPerThrow == 0,
                    fmt::format("what a {} must throw has to be a multiple of 3", thing->name));
        }
        const auto isBare = [&](CellPos cell) { return m_opening.IsOpen(cell) && !m_opening.HasFloor(cell); };
        Require(!Has("flowerbed") || std::ranges::count_if(m_opening.Cells(), isBare) >= kItemsPerThrow,
                "a flower bed needs three open cells without a floor");

        const auto kinds = m_census.Kinds();
        const auto throwers = std::ranges::count_if(kinds, [](const Thing* t) { return t->Has(kThrower); });
        const auto isIrreplaceable = [&](const Thing* t) {
            const bool needed = t->name == "energyball" || Wanted(t->goal) > 0;
            // The supply is tested for being present, not for its size. Even a rationed supply of
            // 0 counts as limited, and only an unlimited one makes the piece replaceable.
            return t->Has(kGoalPiece) && needed && (!m_census.Drops(t->name) || RationedSupply(t->goal));
        };
        // Kinds of throwers are counted, not objects, so several of the same kind are allowed. The
        // ban on irreplaceable pieces applies only when there is a thrower.
        Require(throwers <= 1 && (throwers == 0 || std::ranges::none_of(kinds, isIrreplaceable)),
                "a throw may destroy a goal piece that nothing replaces");
    }

    void CheckExits() {
        const bool chicks = Has("chick") || Has("henhouse");
        Require(!chicks || !Has("monster"), "chicks and monsters cannot share a level");
        if (!chicks && !Has("monster")) return;
        for (const CellPos cell : m_opening.Cells()) {
            // Gaps are passed over to find the next real cell of the column. The column ends here
            // if that cell is not playable or is covered for good, and then an exit is required.
            CellPos below = cell + kStepDown;
            while (m_map.CodeAt(below) == CellCode::Gap) below = below + kStepDown;
            if (m_opening.IsPermanent(cell) || (m_map.IsPlayable(below) && !m_opening.IsPermanent(below))) continue;
            const auto exitsHere = [&](const ObjElement& e) { return e.type == kExitType && e.Pos() == cell; };
            Require(std::ranges::any_of(m_map.objTp, exitsHere), cell, "a column ends without an exit");
        }
    }

    void CheckEnergy() {
        int charges = 0;
        for (const ObjElement& entry : m_map.objBigObstacles) {
            if (entry.Is(BigObstacleKind::EnergyBuilding)) charges += Required(ParseCount(entry.specified), "a count");
        }
        // One ball serves one charge, so buildings with 3 and 2 charges need five balls on the
        // board. Balls that drop in later are not counted.
        Require(m_census.Count("energyball") >= charges, "too few energy balls for the buildings' charges");
    }

    void CheckSpawner(const ObjElement& spawner) {
        const std::string& text = spawner.specified;
        const CellPos cell = spawner.Pos();
        Require(m_map.IsSpawnCell(cell), cell, "no piece enters where the spawner is");
        if (spawner.Is(SpawnerCode::Cycle)) {
            // The text must hold at least two different digits: "112" passes and "111" fails. The
            // test for emptiness comes first because front() needs a character.
            Require(!text.empty() && text.find_first_not_of(text.front()) != text.npos, cell,
                    "a cycle of one colour cascades for ever");
        }
        // Text that is no count reads as 0, which the coin and bag spawners below accept and the
        // choice of digits does not.
        const int number = ParseCount(text).value_or(0);
        Require(!spawner.Is(SpawnerCode::OneOfDigits) || number > 0, cell, "a choice needs its digits");
        Require(!(spawner.Is(SpawnerCode::Coin) || spawner.Is(SpawnerCode::PropsBag)) || number == 0, cell,
                "coin and bag spawners ignore an allowance");
    }

    void RequireColours(std::string_view digits, CellPos cell) {
        for (const char digit : digits) {
            // The digit is the colour's code, so '3' becomes 3. Being endless is what lets the
            // demand be met however long the level lasts.
            Require(m_census.IsEndless(static_cast<Goal>(digit - '0')), cell, "it needs a colour that never appears");
        }
    }

    void CheckWindow(const ObjElement& entry) {
        const auto spec = WindowSpec::Parse(entry.specified);
        std::vector<CellPos> cells;
        // Entries with the same kind and level form one window, so two windows of a kind need
        // different levels to be told apart.
        for (const ObjElement& other : m_map.objRubber) {
            if (other.kind == entry.kind && other.level == entry.level) cells.push_back(other.Pos());
        }
        // The cells are compared without regard to order. A description on any cell but the
        // top-left one shifts the expected rectangle, so the sets differ and the fault appears.
        Require(spec && std::ranges::is_permutation(cells, CellsOf(entry.Pos(), spec->size)), entry.Pos(),
                "a window's one description belongs on its top-left cell and must give its size");
        if (!spec) return;
        if (spec->wants != Goal::Shell) return RequireColours(std::to_string(Code(spec->wants)), entry.Pos());
        // Shells that drop in suffice by themselves. Otherwise the stock must cover the appetite
        // of all the windows and cannons together, not just this window's.
        Require(m_census.Drops("shell") || m_census.Stock(Goal::Shell) >= Appetite(Goal::Shell), entry.Pos(),
                "too few shells for the window");
    }

    void CheckIceSheet(const ObjElement& entry) {
        const auto inSheet = [&](const ObjElement& e) { return e.kind == entry.kind && e.type == entry.type; };
        // CheckObject calls this for each ice entry, so all but the first of a sheet return at
        // once and a broken sheet is reported a single time.
        if (&*std::ranges::find_if(m_map.objObstacles, inSheet) != &entry) return;
        std::vector<CellPos> apart, joined{entry.Pos()};
        for (const ObjElement& other : m_map.objObstacles) {
            if (inSheet(other) && &other != &entry) apart.push_back(other.Pos());
        }
        // The list grows while it is walked, so the loop uses an index, which survives
        // reallocation. Each cell pulls its neighbours out of `apart`: from 1,1 the cell 1,2 is
        // joined, while 3,1 is left over if 2,1 is not in the sheet.
        for (size_t i = 0; i < joined.size(); ++i) {
            for (const CellPos step : kSteps) {
                if (std::erase(apart, joined[i] + step)) joined.push_back(joined[i] + step);
            }
        }
        Require(apart.empty(), entry.Pos(), "an ice sheet is not in one piece");
    }

    void CheckObject(const Placed& placed) {
        const auto& [thing, entry] = placed;
        Require(thing.Has(kBasic) || (entry.type >= 1 && entry.level >= 1), entry.Pos(),
                "the editor needs a type and a level of 1 or more");
        if (thing.form == Form::Window) {
            if (!entry.specified.empty()) CheckWindow(entry);
        } else if (thing.Has(kColoured)) {
            // The colours of a thing have consecutive types. If its first type is 5, an entry of
            // type 7 has colour 3.
            RequireColours(std::to_string(entry.type - thing.type + 1), entry.Pos());
        } else if (thing.Has(kColourList) || thing.goal == Goal::Firework) {
            // An empty list stands for the first four colours, so these are what must appear.
            RequireColours(entry.specified.empty() ? "1234" : entry.specified, entry.Pos());
        } else if (thing.goal == Goal::Ice) {
            CheckIceSheet(entry);
        }
    }

    void CheckTutorial() {
        using enum StepDraft::Kind;
        std::vector<StepDraft::Kind> kinds;
        for (const StepDraft& step : m_level.draft.steps) {
            kinds.push_back(step.kind);
            Require(!step.text.empty(), "a tutorial step says nothing");
            Require(step.kind != Swap || !m_opening.SureSwap(step.cell, step.cell + StepOf(step.direction)).empty(),
                    step.cell, "the tutorial's swap is not pinned to work");
            Require(step.kind != Target || m_map.IsPlayable(step.cell), step.cell, "the tutorial aims off the board");
        }
        if (std::ranges::count(kAimedToolLevels, m_number) > 0) {
            // The comparison covers order and number, so the tool step must come first and no
            // other step may be added.
            Require(kinds == std::vector{Tool, Target}, "this level's booster needs a tool step and a target step");
        } else if (m_number == kDiceLevel) {
            Require(kinds == std::vector{Tool}, "the dice need one tool step");
        } else if (!kinds.empty()) {
            // The step lists for the tool levels are settled above, so here any other level has
            // either no steps or exactly one tip or swap.
            Require(m_number != kBoostersUnlockLevel, "a tutorial here would keep the new boosters off the board");
            Require(kinds == std::vector{Tip} || kinds == std::vector{Swap}, "only one tip or swap step is shown");
        }
    }

    const Level& m_level;
    const MapData& m_map;
    int m_number;
    // Members are initialised in the order of their declaration: the census reads the map and the
    // opening reads the census, so these must stay in this order.
    Census m_census;
    Opening m_opening;
    std::vector<std::string> m_faults;
};

}  // namespace

std::vector<std::string> FindRuleFaults(const Level& level) {
    // A basic fault is returned alone, because the inspection looks up things and counts that it
    // expects to be there.
    if (const auto fault = FindLevelFault(level.map)) return {*fault};
    return Inspection(level).Run();
}

}  // namespace vireo::levels
