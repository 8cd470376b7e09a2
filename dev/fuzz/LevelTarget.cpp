// The level loader. An input is a level file; one that passes the structural check is built and played for a while.

#include "board/level/KindTable.h"
#include "board/level/LevelCheck.h"
#include "bot/Moves.h"
#include "core/base/GameConfig.h"
#include "drive/BoardPlay.h"
#include "engine/base/Required.h"
#include "engine/io/Resources.h"
#include "fuzz/FuzzTarget.h"

namespace vireo::fuzz {
namespace {

/// Past the tutorials and the unlocking of boosters.
constexpr int kPlayedAs = 41;
constexpr int kMoves = 3;
// Counted afresh for each turn, not for the whole game.
constexpr int kPatienceFrames = 60 * 60;
constexpr int kSeedSpacing = 167;
/// Playing costs as much as some hundred checks, so only one variant in so many is made to pass.
constexpr int kVariantsPerPlayable = 12;

// Pointers to members, so that an edit can pick a layer in whichever copy of the map it is given.
constexpr List<ObjElement> MapData::*kLayers[] = {&MapData::objBoxes, &MapData::objObstacles, &MapData::objBigObstacles,
                                                  &MapData::objCage,  &MapData::objFloor,     &MapData::objRubber,
                                                  &MapData::objTp,    &MapData::objSetup};

std::string ShippedLevel(int level) {
    return Resources::ReadText(fmt::format("maps/map{}", level));
}

// Nothing when the text is refused by the parser or the structural check. An exception other than
// `Error` passes through `Accepts` and counts as a fault.
std::optional<MapData> Load(std::string_view text) {
    MapData map;
    if (!Accepts([&] { map = FromJson<MapData>(text); }) || FindLevelFault(map)) return {};
    return map;
}

bool IsDecided() {
    return OpenBoard().IsEnding();
}

// Returns once the board is at rest or the game is decided, whichever comes first. A board that
// does neither for `kPatienceFrames` frames is a fault, reported with its drawing.
void AwaitTurn(Driver& driver) {
    for (int frames = 0; !IsDecided() && !IsBoardSettled(); ++frames) {
        if (frames == kPatienceFrames)
            throw Error("the board does not settle:\n{}\n{}", DrawBoard(), DescribeProgress());
        driver.Step();
    }
}

// The wait comes before the count is tested, so what the last move sets off is also played out:
// three moves mean four waits. Each frame throws on an unexpected error, which is how a bad level
// shows itself.
void Play(const MapData& map) {
    Driver driver;
    ServeLevel(driver, kPlayedAs, map);
    EnterLevel(driver, kPlayedAs);
    for (int made = 0;; ++made) {
        AwaitTurn(driver);
        if (made == kMoves || IsDecided()) return;
        const List<bot::Move> moves = bot::RankMoves(bot::Sight(OpenBoard()));
        // A board without a move is no fault; the game just runs on a little and the play ends.
        if (moves.empty()) return driver.Wait(2);
        const bot::Move& best = moves[0];
        // A move that starts and ends on the same cell is a tap.
        best.from == best.to ? TapCell(driver, best.from) : SwipeCells(driver, best.from, best.to);
    }
}

/// Any kind with any small numbers: mostly nonsense, and whatever of it passes the check must be playable.
ObjElement RandomObject(CellPos cell, RandomSource& random) {
    // The upper end of `Range` is exclusive. Half of the numbers are 1 or 2 and the rest lie from
    // -1 to 8; half of the kinds are 0 to 3 and the rest lie from -1 to 20.
    constexpr const char* kTexts[] = {"", "", "0", "1", "2", "3", "9", "1234", "6789", "999999999", "x", "RED:2:1:1"};
    const auto small = [&] { return random.Range(0, 2) == 0 ? random.Range(1, 3) : random.Range(-1, 9); };
    const int kind = random.Range(0, 2) == 0 ? random.Range(0, 4) : random.Range(-1, 21);
    return {kind, small(), small(), random.Pick(kTexts), cell.x, cell.y};
}

// Changes the map in place and may leave it broken, so the caller has to check it. Five of the ten
// draws fall to the default, which makes placing an object the commonest edit.
void Edit(MapData& map, RandomSource& random) {
    const CellPos cell{random.Range(0, map.width), random.Range(0, map.height)};
    List<ObjElement>& layer = map.*random.Pick(kLayers);
    switch (random.Range(0, 10)) {
        case 0: map.boradData[map.IndexOf(cell)] = random.Range(-3, 2); break;
        case 1: map.creators.push_back({random.Range(1, 18), random.Range(-1, 200)}); break;
        case 2: map.targets[0] = {random.Range(1, GoalIdEnd()), random.Range(0, 30)}; break;
        // When the changed JSON is refused, the exception comes before the assignment and the map
        // stays as it was.
        case 3: Accepts([&] { map = FromJsonValue<MapData>(MutateJson(ToJsonValue(map), random)); }); break;
        case 4:
            if (!layer.empty()) layer.RemoveAt(random.Range(0, layer.Count()));
            break;
        default:
            // The new object takes the place of what this layer had in the cell; the other layers
            // keep theirs.
            std::erase_if(layer, [&](const ObjElement& entry) { return entry.Pos() == cell; });
            layer.push_back(RandomObject(cell, random));
    }
}

/// Makes many edits, and keeps those after which the level still passes.
MapData PlayableVariant(MapData map, RandomSource& random) {
    // Each edit is tried on a copy, so a bad one is dropped alone and the next starts from the
    // last map that passed. Given a map that passes, the result passes too, even if no edit was
    // kept.
    for (int edits = random.Range(4, 40); edits > 0; --edits) {
        MapData edited = map;
        Edit(edited, random);
        if (!FindLevelFault(edited)) map = std::move(edited);
    }
    return map;
}

class LevelTarget : public Target {
public:
    List<std::string> Seeds() override {
        List<std::string> seeds;
        for (int level = 1; level <= GameConfig::MaxLevel; level += kSeedSpacing) seeds.push_back(ShippedLevel(level));
        return seeds;
    }

    // False means that the level was turned down before play; a fault during play leaves as an
    // exception.
    bool Run(std::string_view input) override {
        const std::optional<MapData> map = Load(input);
        if (map) Play(*map);
        return map.has_value();
    }

    std::string Mutate(std::string_view input, RandomSource& random) override {
        if (random.Range(0, kVariantsPerPlayable) == 0) {
            std::optional<MapData> map = Load(input);
            // An input that does not load has nothing to build on, so a random shipped level
            // stands in.
            if (!map) map = Load(ShippedLevel(random.Range(1, GameConfig::MaxLevel + 1)));
            return ToJson(PlayableVariant(Required(std::move(map), "a shipped level"), random));
        }
        // Of the other variants one in four is changed as JSON, without regard to the check. The
        // rest, and inputs that do not parse, return empty to have their bytes changed.
        const std::optional<Json> json = random.Range(0, 4) == 0 ? TryParse(input) : std::nullopt;
        return json ? MutateJson(*json, random).Dump() : "";
    }
};

}  // namespace

std::unique_ptr<Target> MakeLevelTarget() {
    return std::make_unique<LevelTarget>();
}

}  // namespace vireo::fuzz
