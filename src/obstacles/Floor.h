#pragma once

#include "board/level/MapData.h"
#include "engine/Engine.h"

namespace vireo {

/// A tile under a cell's piece, worn down by the hits on its cell and counted for its goal when it goes. Each kind is
/// a class of its own, made from the template that its row names; docs/obstacles.md tells how to add one.
class Floor : public Component {
    COMPONENT(Floor, Component, m_texture, m_stages)

public:
    /// Of the grass that turf, flower beds and the grass booster lay in play.
    static constexpr int kFullGrass = 2;

    /// Takes the kind of its entry and the goal of its row; the entry's level if the row is levelled, and otherwise
    /// a hit for each stage.
    virtual void Init(const ObjElement& entry);
    /// Whether a hit of `type`, `kSpecialHit` or a colour, wears it down.
    virtual bool MatchFloor(int /*type*/) const { return true; }
    /// The effect of a hit that wears it down, on its cell (r, c).
    virtual void PlayHit(int /*r*/, int /*c*/) {}

    /// Shows `m_level` after it has changed.
    void SetLevel();
    /// Pops the picture in.
    void ShowGrass();
    bool Is(FloorKind kind) const { return m_kind == Code(kind); }

    int m_kind = 0;
    int m_level = 0;  ///< hits still needed
    Goal m_goal = Goal::None;

protected:
    Ref<Image> m_texture;
    List<Sprite> m_stages;  ///< by the hits left, from one
};

}  // namespace vireo
