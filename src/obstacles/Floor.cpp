/*
 * Works out a floor tile's hits from its table row or its stage pictures, and shows the stage for
 * the hits left.
 */
#include "obstacles/Floor.h"

#include "board/level/KindTable.h"
#include "core/widgets/Utils.h"

namespace vireo {

DEFINE_COMPONENT(Floor)

void Floor::Init(const ObjElement& entry) {
    m_kind = entry.kind;
    const Thing* row = FindThing(ObjectType::FLOOR, entry);
    if (row) m_goal = row->goal;
    m_level = row && row->Has(kLevelled) ? entry.level : m_stages.Count();
    SetLevel();
}

void Floor::SetLevel() {
    // Stage 1 sits at index 0. A level above the stage count shows the last stage, and level 0
    // keeps the old picture.
    if (m_level > 0 && !m_stages.empty()) m_texture->SetSprite(m_stages[std::min(m_level, m_stages.Count()) - 1]);
}

void Floor::ShowGrass() {
    Utils::PopScale(m_texture, 0, 1);
}

}  // namespace vireo
