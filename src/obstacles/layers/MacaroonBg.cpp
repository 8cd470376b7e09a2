/*
 * Dresses one cell of a path with its picture and arrow, and tells a rider where to go next.
 */
#include "obstacles/layers/MacaroonBg.h"

#include "board/level/Footprints.h"
#include "engine/base/Required.h"
#include "obstacles/Looks.h"

namespace vireo {
namespace {

// These pictures are drawn off centre.
constexpr Array<Vec2, 4> kHeadOffsets{{{-1, -2}, {-1, 2}, {2, 0}, {-2, 0}}};
constexpr Array<Vec2, 4> kCornerOffsets{{{3, 2.5f}, {-3.8f, 2.5f}, {2.5f, -3}, {-2.5f, -3}}};

}  // namespace

DEFINE_COMPONENT(MacaroonBg)

void MacaroonBg::Init(int part, int shape) {
    // Shapes count from 1. A body returns here and so keeps its place, while heads and corners are
    // shifted by their offsets.
    if (part == Code(PipePart::Body)) return ShowSprite(m_image, bodySprites[shape - 1]);
    const bool isHead = part == Code(PipePart::Head);
    ShowSprite(m_image, (isHead ? headSprites : cornorSprites)[shape - 1]);
    m_image->SetLocalPosition((isHead ? kHeadOffsets : kCornerOffsets)[shape - 1]);
}

void MacaroonBg::SetDirection(int dir, int type) {
    m_direction = dir;
    m_type = type;
    jiantous[dir - 1]->SetActive(true);
}

void MacaroonBg::SetEndPoint(std::string_view specified) {
    m_end = Required(ParseEndPoint(specified), "the path's end");
    m_isEnd = true;
}

// An end point wins over the arrow, and it is a board cell, not a step.
CellPos MacaroonBg::Next(CellPos cell) const {
    return m_isEnd ? m_end : cell + StepOf(static_cast<ArrowDirection>(m_direction));
}

}  // namespace vireo
