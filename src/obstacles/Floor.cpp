#include "obstacles/Floor.h"

#include "core/widgets/Utils.h"

namespace vireo {

DEFINE_COMPONENT(Floor)

void Floor::Become(FloorType type, int level) {
    m_type = type;
    m_level = level;
    SetLevel();
}

void Floor::SetLevel() {
    if (m_level > 0) m_texture->SetSprite(Picture());
}

Sprite Floor::Picture() const {
    switch (m_type) {
        case FloorType::PinkGrass: return Sprite::Load("element_pic/flowerpot_grass");
        case FloorType::LFloor: return Sprite::Load(fmt::format("element_pic/Lfloor{}", m_level));
        case FloorType::Mud: return Sprite::Load("element_pic/mogufloor");
        default: return floorSprs[m_level - 1];
    }
}

void Floor::ShowGrass() {
    Utils::PopScale(m_texture, 0, 1);
}

}  // namespace vireo
