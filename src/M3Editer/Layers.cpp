/*
 * Keeps the rules for layers of objects in one table, which ties a layer to its grid, its list in
 * MapData and the fields it records. The editor walks the table through All or looks up one row
 * with Of. Stored trims an entry to the recorded fields, Replaces and Erases decide what leaves a
 * cell, and MarkPose::Of sets how a mark sits on it.
 */
#include "M3Editer/Layers.h"

#include "board/BoardGrids.h"
#include "board/level/Footprints.h"

namespace vireo {
namespace {

using enum ObjectType;

// A layer without a row here is passed over by All and makes Of throw. Files are placed in this
// order, so where one has a BOX and an OBSTACLE on the same cell, the obstacle stays.
constexpr Layer kLayers[] = {
    {BOX, &LayerGrids::boxObjArr, &MapData::objBoxes, Layer::kAll},
    {FLOOR, &LayerGrids::floorObjArr, &MapData::objFloor, Layer::kAll},
    {OBSTACLE, &LayerGrids::obstacleObjArr, &MapData::objObstacles, Layer::kAll},
    {BIGOBSTACLE, &LayerGrids::bigObstacleObjArr, &MapData::objBigObstacles, Layer::kAll},
    {PaoPao, &LayerGrids::paoObjArr, &MapData::objPaoPao, Layer::kLevel | Layer::kNote},
    {CAGE, &LayerGrids::cageObjArr, &MapData::objCage, Layer::kAll},
    {GRASS, &LayerGrids::grassObjArr, &MapData::objGrass, Layer::kKind},
    {RUBBER, &LayerGrids::rubberObjArr, &MapData::objRubber, Layer::kKind | Layer::kLevel | Layer::kNote},
    {ICE, &LayerGrids::iceObjArr, &MapData::objIce, Layer::kKind | Layer::kLevel},
    {TP, &LayerGrids::tpObjArr, &MapData::objTp, Layer::kType},
    {SETUP, &LayerGrids::setupObjArr, &MapData::objSetup, Layer::kKind | Layer::kNote},
};

bool IsObstacle(ObjectType layer) {
    return layer == OBSTACLE || layer == BIGOBSTACLE;
}

bool FillsCell(ObjectType layer) {
    return layer == BOX || IsObstacle(layer);
}

bool HoldsPiece(ObjectType layer) {
    return layer == CAGE || layer == PaoPao;
}

/// Over a footprint that runs right and down from the mark's cell.
MarkPose Covering(Footprint size) {
    // The mark is a square on the longer side, slightly enlarged. A footprint 3 wide and 1 high
    // gives scale 3.1 and moves the mark one cell to the right.
    const float side = std::max(size.columns, size.rows) + 0.1f;
    return {Vec2(size.columns - 1, 1 - size.rows) * (kCellSize / 2), Vec2(side)};
}

MarkPose BigObstaclePose(BigObstacleKind kind) {
    MarkPose pose = Covering(FootprintOf(kind));
    // These two kinds replace the scale but keep the offset from their footprint.
    if (kind == BigObstacleKind::Alien) pose.scale = {3, 2.8f};
    if (kind == BigObstacleKind::EnergyBuilding) pose.scale = {3, 3};
    return pose;
}

MarkPose RubberPose(const ObjElement& entry) {
    if (!entry.Is(RubberKind::Barrier)) return {.scale = Vec2(1.12f), .alpha = 0.5f};
    // A barrier's level picks its shape; a level outside the known shapes gets the plain pose
    // instead of a footprint lookup.
    return entry.level >= 1 && entry.level <= kBarrierShapeCount ? Covering(BarrierFootprint(entry.level)) : MarkPose{};
}

}  // namespace

const Layer& Layer::Of(ObjectType type) {
    const Layer* found = std::ranges::find(kLayers, type, &Layer::type);
    if (found == std::end(kLayers)) throw Error("{} is no layer of objects", Code(type));
    return *found;
}

std::span<const Layer> Layer::All() {
    return kLayers;
}

ObjElement Layer::Stored(ObjElement entry) const {
    if (!(fields & kKind)) entry.kind = 0;
    // Layers that record a level but no type, such as PaoPao and ICE, store type 1; GRASS and
    // SETUP store 0.
    if (!(fields & kType)) entry.type = fields & kLevel ? 1 : 0;
    if (!(fields & kLevel)) entry.level = 0;
    if (!(fields & kNote)) entry.specified.clear();
    return entry;
}

bool Layer::Replaces(ObjectType other) const {
    // For GRASS and TP the object already on the cell wins, through the early return in
    // PlaceObject.
    if (other == type) return type != GRASS && type != TP;
    // BOX and both obstacle layers push each other out, as do CAGE and PaoPao. FLOOR shares a cell
    // with any of them.
    return (FillsCell(type) && FillsCell(other)) || (HoldsPiece(type) && HoldsPiece(other));
}

bool Layer::Erases(ObjectType other) const {
    // Either obstacle brush erases from both obstacle layers.
    return other == type || (IsObstacle(type) && IsObstacle(other));
}

MarkPose MarkPose::Of(ObjectType layer, const ObjElement& entry) {
    switch (layer) {
        case FLOOR: return {.scale = Vec2(1.2f)};
        case GRASS: return {.scale = Vec2(1.12f)};
        case SETUP: return {{0, 25}, Vec2(0.9f)};
        case RUBBER: return RubberPose(entry);
        case BIGOBSTACLE: return BigObstaclePose(static_cast<BigObstacleKind>(entry.kind));
        // Up teleports sit 20 above the cell's middle, the other types 20 below.
        case TP: return {{0, entry.type == Code(TeleportType::Up) ? 20 : -20}};
        default: return {};
    }
}

}  // namespace vireo
