#pragma once

#include <optional>
#include <span>

#include "board/level/MapData.h"
#include "engine/scene/Object.h"

// The editor's object layers, and how they differ.

namespace vireo {

/// The `type` of a teleport. Those that lead down and up are numbered, each from 1.
enum class TeleportType { Down, Up, Exit = kExitType };

/// A placed object: what a save writes, and its picture on the board.
struct DataObject : ObjElement {
    Ref<Object> mark;
};

/// By column, and by row from the bottom.
using LayerGrid = Grid<std::optional<DataObject>>;

struct LayerGrids {
    LayerGrid boxObjArr, obstacleObjArr, bigObstacleObjArr, floorObjArr, cageObjArr, paoObjArr, grassObjArr,
        rubberObjArr, iceObjArr, tpObjArr, setupObjArr;
};

struct Layer {
    /// The fields of an entry that a layer takes from the brush.
    enum Field { kKind = 1, kType = 2, kLevel = 4, kNote = 8, kAll = 15 };

    ObjectType type;
    LayerGrid LayerGrids::*grid;
    List<ObjElement> MapData::*list;
    int fields;

    static const Layer& Of(ObjectType type);
    /// In the order in which a file's lists are placed.
    static std::span<const Layer> All();

    /// `entry` with the fields that this layer does not take at their fixed values.
    ObjElement Stored(ObjElement entry) const;
    /// A new object takes the place of that layer's object on its cell.
    bool Replaces(ObjectType other) const;
    /// The eraser, with this layer's brush, removes that layer's object.
    bool Erases(ObjectType other) const;
};

/// How a mark lies over its cell.
struct MarkPose {
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    float alpha = 1;

    static MarkPose Of(ObjectType layer, const ObjElement& entry);
};

}  // namespace vireo
