#pragma once

#include "engine/Engine.h"

namespace vireo {

enum class FloorType { Grass = 1, PinkGrass, LFloor, Mud };

/// A tile under a cell's piece.
class Floor : public Component {
    COMPONENT(Floor, Component, m_texture, floorSprs)

public:
    static constexpr const char* kTemplate = "obstacle/floor";
    /// Of an L-floor, and of grass that grows in play.
    static constexpr int kFullLevel = 2;

    void InitGrass(int lv) { Become(FloorType::Grass, lv); }
    void InitPinkGrass() { Become(FloorType::PinkGrass, 1); }
    void InitFloor(int lv) { Become(FloorType::LFloor, lv); }
    void InitMoguFloor() { Become(FloorType::Mud, 1); }
    /// Shows `m_level` after it has changed.
    void SetLevel();
    /// Pops the picture in.
    void ShowGrass();

    FloorType m_type = FloorType::Grass;
    int m_level = 0;  ///< hits still needed

private:
    void Become(FloorType type, int level);
    Sprite Picture() const;

    Ref<Image> m_texture;
    List<Sprite> floorSprs;
};

}  // namespace vireo
