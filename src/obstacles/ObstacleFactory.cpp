/*
 * Turns the lists of a level into objects on the board, and makes single pieces during play. Each
 * entry leads to a template path, from its table row or a special case, and an empty path mostly
 * means that nothing is made. `PutOn` sets the new object on its cell, and `Place` also starts an
 * obstacle and enters it in the grid. What depends on a whole region is only noted while the lists
 * are read, and is built once they are complete, so the order of the steps in `Build` matters.
 */
#include "obstacles/ObstacleFactory.h"

#include "board/level/KindTable.h"
#include "board/pieces/Element.h"
#include "obstacles/Floor.h"
#include "obstacles/MapGround.h"
#include "obstacles/goals/GoalPiece.h"
#include "obstacles/hits/ThrownItem.h"
#include "obstacles/layers/Cage.h"
#include "obstacles/layers/CurtainWindow.h"
#include "obstacles/layers/GroupTile.h"
#include "obstacles/layers/MacaroonBg.h"
#include "obstacles/layers/RoofItem.h"
#include "obstacles/layers/WeizhangObs.h"
#include "obstacles/small/Dispensers.h"
#include "obstacles/small/MissileObs.h"

namespace vireo {
namespace {

/// For the entries of `objObstacles` that are one object and nothing more; empty for all others. Most kinds name
/// theirs in their row of the kinds' table.
std::string_view TemplateOf(const ObjElement& entry) {
    using enum ObstacleKind;
    switch (static_cast<ObstacleKind>(entry.kind)) {
        case Toaster: return entry.type == kCookieBoxType ? "element_prefabs/CookieBox" : "obstacle/toaster";
        // Only an entry of level 1 makes the ruler. The other levels give an empty path, which
        // `CreateObstacle` skips.
        case Ruler: return entry.level == 1 ? "element_prefabs/Ruler" : "";
        case SteelRuler: return entry.level == 1 ? "element_prefabs/SteelRuler" : "";
        case TwoCellBox:
            // For this kind `level` holds the axis of the box and not a number of hits; a value
            // that is neither axis makes nothing.
            if (entry.level == Code(PipeAxis::Horizontal)) return "element_prefabs/GuojiangBox1";
            return entry.level == Code(PipeAxis::Vertical) ? "element_prefabs/GuojiangBox2" : "";
        default: {
            const Thing* thing = FindThing(ObjectType::OBSTACLE, entry);
            return thing ? thing->look : "";
        }
    }
}

template <class T>
Ref<T> PutOn(const GameControl& board, CellPos cell, std::string_view path, const Ref<Object>& layer) {
    const Ref<T> made = Instantiate<T>(path, layer);
    // The position is local to the layer, so the object needs its parent first.
    made->SetLocalPosition(board.GetPoint(cell.x, cell.y));
    return made;
}

/// Makes an obstacle and enters it in all its cells.
Ref<Obstacle> Place(GameControl& board, std::string_view path, const ObjElement& entry,
                    ObjectType list = ObjectType::OBSTACLE) {
    const Ref<Obstacle> obstacle = PutOn<Obstacle>(board, entry.Pos(), path, board.m_obstacleRoot);
    obstacle->Init(entry);
    // All the cells share one object, so a lookup by any of them finds the same obstacle. `list`
    // says which family the kind belongs to, since the two families number their kinds apart.
    for (const CellPos cell : CellsOf(list, entry)) board.Obstacle_Arr[cell] = obstacle;
    return obstacle;
}

/// The template that a floor's row names; empty for a kind that has no tile, or no row.
std::string_view FloorTemplate(const ObjElement& entry) {
    const Thing* thing = FindThing(ObjectType::FLOOR, entry);
    return thing ? thing->look : "";
}

/// Makes a floor tile and enters it in the grid; null when there is no template.
Ref<Floor> PlaceFloor(GameControl& board, std::string_view path, const ObjElement& entry) {
    if (path.empty()) return nullptr;
    // This replaces the cell's entry without destroying a tile that stood there; `LayFloor` does
    // that itself before it calls.
    const Ref<Floor> floor = board.Floor_Arr[entry.Pos()] = PutOn<Floor>(board, entry.Pos(), path, board.m_floorRoot);
    floor->Init(entry);
    return floor;
}

/// For what no level file lists.
ObjElement EntryOf(ObstacleKind kind, CellPos cell, int type = 0, int level = 0) {
    return {Code(kind), type, level, "", cell.x, cell.y};
}

/// Carries out a level file's lists of floors, obstacles, cages and layers.
class ObstacleFactory {
public:
    explicit ObstacleFactory(GameControl& board) : m_board(board) {}

    void Build(const MapData& map);

private:
    void CreateFloor(const ObjElement& entry);
    void CreateObstacle(const ObjElement& entry);
    void CreateMissile(const ObjElement& entry);
    void CreateMacaroon(const ObjElement& entry);
    void CreateGroups(ObstacleKind kind, const Grid<int>& groups, Grid<Ref<Object>>& tiles, std::string_view path);
    void CreateBigObstacle(const ObjElement& entry);
    void CreateCage(const ObjElement& entry);
    void CreateCover(const ObjElement& entry);
    void CreateWindow(const ObjElement& entry);
    void CreateBarrier(const ObjElement& entry);
    void InitRoofItems();

    // Only borrowed: the board must outlive the factory, which `PlaceObstacles` makes for a single
    // `Build`.
    GameControl& m_board;
};

}  // namespace

void GameControl::PlaceObstacles(const MapData& map) {
    ObstacleFactory(*this).Build(map);
}

Ref<Obstacle> CreateMogu(GameControl& board, int r, int c) {
    // Fills in an entry as a level file would, so that a mushroom made in play goes through the
    // same lookup and the same `Init` as a listed one.
    const ObjElement entry = EntryOf(ObstacleKind::Mushroom, {r, c}, 1);
    return Place(board, TemplateOf(entry), entry);
}

Ref<Floor> LayFloor(GameControl& board, FloorKind kind, CellPos cell, int level) {
    const ObjElement entry = {Code(kind), 1, level, "", cell.x, cell.y};
    // A reference into the grid, so the changes below act on the cell itself and not on a copy.
    Ref<Floor>& floor = board.Floor_Arr[cell];
    if (floor && floor->Is(kind)) {
        // The object stays, and its level, goal and picture are set afresh from the entry.
        floor->Init(entry);
        return floor;
    }
    // Empties the cell before the tile is destroyed. If no template is found below, the cell then
    // stays empty and does not point to a tile that is gone.
    if (floor) std::exchange(floor, nullptr)->Destroy();
    // Pink grass appears only in play, and has no row.
    const std::string_view path = kind == FloorKind::PinkGrass ? "floor/pinkgrass" : FloorTemplate(entry);
    const Ref<Floor> laid = PlaceFloor(board, path, entry);
    if (laid) laid->SetAsFirstSibling();
    return laid;
}

std::string_view PopcornBagTemplate(CellPos step) {
    return step == kStepDown ? "element_prefabs/PopcornBag1" : "element_prefabs/PopcornBag2";
}

void CreatePopcornBag(GameControl& board, CellPos cell, CellPos step) {
    const PipeAxis axis = step == kStepDown ? PipeAxis::Vertical : PipeAxis::Horizontal;
    const ObjElement entry = EntryOf(ObstacleKind::PopcornBag, cell, 0, Code(axis));
    // `Place` enters the bag in `cell`, and the assignment enters the same object in its
    // neighbour. From {2, 3} with a step to the right, {2, 3} and {3, 3} both hold it.
    board.Obstacle_Arr[cell + step] = Place(board, PopcornBagTemplate(step), entry);
}

void ObstacleFactory::Build(const MapData& map) {
    m_board.m_mapGround->setData(map.width, map.height, map.groundData);
    for (const ObjElement& entry : map.objFloor) CreateFloor(entry);
    for (const ObjElement& entry : map.objObstacles) CreateObstacle(entry);
    // A group tile is given the whole grid of group numbers, so the tiles wait until
    // `CreateObstacle` has noted every cell.
    CreateGroups(ObstacleKind::Cupboard, m_board.m_cupGrouds, m_board.m_cupBroad, "obstacle/cupboard");
    CreateGroups(ObstacleKind::Ice, m_board.m_iceGrouds, m_board.m_iceBroad, "obstacle/iceBoard");
    for (const ObjElement& entry : map.objBigObstacles) CreateBigObstacle(entry);
    for (const ObjElement& entry : map.objCage) CreateCage(entry);
    for (const ObjElement& entry : map.objRubber) CreateCover(entry);
    // Each roof tile is handed the whole roof grid, which is complete only after the covers have
    // been read.
    InitRoofItems();
    for (const ObjElement& entry : map.objTp) {
        // Entries of other types get no object here.
        if (entry.type != kExitType) continue;
        Instantiate("obstacle/exit", m_board.m_cageRoot)->SetLocalPosition(m_board.GetPoint(entry.x, entry.y));
    }
    // Both outlines come last, when the floor list has marked the carpet and the cover list the
    // jam.
    m_board.m_grassGround->JihuoBorad(m_board.GrassBg_Arr);
    m_board.m_jamGround->JihuoBorad(m_board.JamBg_Arr);
}

void ObstacleFactory::CreateFloor(const ObjElement& entry) {
    if (entry.Is(FloorKind::Carpet)) {
        // Carpet makes no tile in the cell. It only marks the two grids, and the outline at the
        // end of `Build` shows it.
        m_board.GrassBg_Arr[entry.Pos()] = m_board.GrassSp_Arr[entry.Pos()] = true;
    } else {
        PlaceFloor(m_board, FloorTemplate(entry), entry);
    }
}

void ObstacleFactory::CreateObstacle(const ObjElement& entry) {
    switch (static_cast<ObstacleKind>(entry.kind)) {
        // `type` is the group number here. Nothing stands on the cell until `CreateGroups` runs.
        case ObstacleKind::Cupboard: m_board.m_cupGrouds[entry.x][entry.y] = entry.type; break;
        case ObstacleKind::Ice: m_board.m_iceGrouds[entry.x][entry.y] = entry.type; break;
        case ObstacleKind::Cannon: CreateMissile(entry); break;
        case ObstacleKind::Macaroon: CreateMacaroon(entry); break;
        case ObstacleKind::EnergyBall: CreateEnergyBall(m_board, entry.x, entry.y); break;
        default:
            // An empty path is no error: the entry is passed over and its cell stays as it was.
            if (const std::string_view path = TemplateOf(entry); !path.empty()) Place(m_board, path, entry);
    }
}

void ObstacleFactory::CreateMissile(const ObjElement& entry) {
    const Ref<MissileObs> cannon = Place(m_board, "element_prefabs/MissileObs", entry).As<MissileObs>();
    m_board.m_missileList.push_back(cannon);
    // Read after `Place`, which has run the cannon's `Init`. Pink items that a cannon wants add to
    // the jump target, so a quota of 12 raises it by 12.
    if (cannon->m_quota.wants == Goal::Pink) m_board.m_jumpTargetNum += cannon->m_quota.m_num;
}

void ObstacleFactory::CreateMacaroon(const ObjElement& entry) {
    // A macaroon is two objects: this tile in the floor layer, which an arrow may later give a
    // direction, and the obstacle that is entered in the grid.
    const auto tile = PutOn<MacaroonBg>(m_board, entry.Pos(), "element_prefabs/MacaroonBg", m_board.m_floorRoot);
    tile->Init(entry.type, entry.level);
    m_board.m_macaroonBgs[entry.x][entry.y] = tile;
    Place(m_board, "element_prefabs/MacaroonObs", entry);
}

void ObstacleFactory::CreateGroups(ObstacleKind kind, const Grid<int>& groups, Grid<Ref<Object>>& tiles,
                                   std::string_view path) {
    for (const CellPos cell : m_board.Cells()) {
        const int group = groups[cell.x][cell.y];
        // Zero or less marks a cell that belongs to no group.
        if (group <= 0) continue;
        const Ref<GroupTile> tile = PutOn<GroupTile>(m_board, cell, path, m_board.m_obstacleRoot);
        tile->Init(groups, cell);
        // Goes behind the other objects of the layer, so that it does not cover the obstacles.
        tile->SetAsFirstSibling();
        tiles[cell.x][cell.y] = tile;
        // The grid holds this small obstacle and not the tile. Its `type` is the group number, so
        // a cell of group 3 gets an entry of type 3.
        Place(m_board, "obstacle/littleObs", EntryOf(kind, cell, group));
    }
}

void ObstacleFactory::CreateBigObstacle(const ObjElement& entry) {
    const Thing* thing = FindThing(ObjectType::BIGOBSTACLE, entry);
    // Leaving here also keeps the nut count below untouched for an entry that makes nothing.
    if (!thing || thing->look.empty()) return;
    Place(m_board, thing->look, entry, ObjectType::BIGOBSTACLE);
    // Each house sets aside the nuts of one throw as soon as it is built, so two houses take twice
    // `kItemsInThrow` off the count.
    if (entry.Is(BigObstacleKind::ChickHouse)) m_board.m_remainNutNums -= kItemsInThrow;
}

void ObstacleFactory::CreateCage(const ObjElement& entry) {
    if (entry.Is(CageKind::Cage)) {
        const Ref<Cage> cage = PutOn<Cage>(m_board, entry.Pos(), "element_prefabs/Cage", m_board.m_cageRoot);
        cage->Init(entry.level);
        m_board.Cage_Arr[entry.Pos()] = cage;
        return;
    }
    // An arrow acts on the macaroon tile of its cell and is dropped when there is none. The
    // obstacles must therefore be built before the cages.
    const Ref<MacaroonBg>& tile = m_board.m_macaroonBgs[entry.x][entry.y];
    if (!entry.Is(CageKind::MacaroonArrow) || !tile) return;
    // For an arrow, `level` and `type` describe its direction, not hits and a variant.
    tile->SetDirection(entry.level, entry.type);
    if (!entry.specified.empty()) tile->SetEndPoint(entry.specified);
}

void ObstacleFactory::CreateCover(const ObjElement& entry) {
    switch (static_cast<RubberKind>(entry.kind)) {
        // Jam and roof cells are only marked here; what is seen of them is made at the end of
        // `Build`.
        case RubberKind::Jam: m_board.JamBg_Arr[entry.Pos()] = true; break;
        case RubberKind::Roof: m_board.Roof_Arr[entry.Pos()] = true; break;
        case RubberKind::Window: CreateWindow(entry); break;
        case RubberKind::Barrier: CreateBarrier(entry); break;
    }
}

void ObstacleFactory::CreateWindow(const ObjElement& entry) {
    // `level` is the window's id, and each listed cell stores it. A window is made only by the
    // first entry of an id whose `specified` can be parsed: three entries of id 2, of which the
    // last two have a spec, mark three cells and make one window.
    m_board.Window_Arr[entry.Pos()] = entry.level;
    const std::optional<WindowSpec> spec = WindowSpec::Parse(entry.specified);
    if (!spec || m_board.m_windowList.contains(entry.level)) return;

    const auto window = Instantiate<CurtainWindow>("element_prefabs/CurtainRoot", m_board.m_windowRoot);
    // `GetPoint` gives the centre of the cell; the root sits 42 to the left of it and 41 above.
    window->SetLocalPosition(m_board.GetPoint(entry.x, entry.y) + Vec2(-42, 41));
    window->Init(*spec);
    m_board.m_windowList[entry.level] = window;
    // Comes after the check for a known id, so a window adds its pink items once, however many
    // cells it has.
    if (spec->wants == Goal::Pink) m_board.m_jumpTargetNum += spec->count;
}

void ObstacleFactory::CreateBarrier(const ObjElement& entry) {
    const auto barrier = PutOn<WeizhangObs>(m_board, entry.Pos(), "element_prefabs/weizhang", m_board.m_obstacleRoot);
    barrier->Init(entry.x, entry.y, entry.level);
    m_board.m_weiZhang_Arr[entry.x][entry.y] = barrier;
    // Each cell that the barrier lists gets a small obstacle in the grid, while the barrier itself
    // is kept apart, under its own cell.
    for (const CellPos cell : barrier->obstacleLists)
        Place(m_board, "obstacle/littleObs", EntryOf(ObstacleKind::Bubble, cell));
}

void ObstacleFactory::InitRoofItems() {
    for (const CellPos cell : m_board.Cells()) {
        if (!m_board.Roof_Arr[cell]) continue;
        const Ref<RoofItem> tile = PutOn<RoofItem>(m_board, cell, "element_prefabs/RoofItem", m_board.m_cageRoot);
        tile->Init(m_board.Roof_Arr, cell);
        m_board.m_roofObjs[cell.x][cell.y] = tile;
    }
}

}  // namespace vireo
