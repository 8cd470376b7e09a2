#pragma once

#include "board/level/Footprints.h"
#include "engine/Engine.h"
#include "obstacles/Hit.h"

namespace vireo {

/// Stands in one or more cells in place of a piece, and takes hits. docs/obstacles.md tells how to add a kind.
class Obstacle : public Component {
    COMPONENT(Obstacle, Component)

public:
    /// Takes the cell and kind of its entry in the level file. The rules are not bound to the board yet.
    virtual void Init(const ObjElement& entry);
    /// Whether a hit of `type` from the explosion `index` counts. Not asked while `m_closing`.
    virtual bool MatchObs(int /*type*/, int /*index*/) { return true; }
    /// Does all that a hit which counts does: level, picture, sound, goal, and at last leaving the board.
    virtual void TakeHit(const Hit&) {}
    /// Shows `m_level` after it has changed.
    virtual void SetLevel() {}
    /// Before a cannon's wave hits it: makes that hit the last one, where the kind allows.
    virtual void Weaken();

    /// The two families number their kinds apart.
    bool Is(ObstacleKind kind) const { return !m_bigObj && m_kind == Code(kind); }
    bool Is(BigObstacleKind kind) const { return m_bigObj && m_kind == Code(kind); }

    int m_kind = 0;
    int m_type = 0;            ///< the variant within its kind
    int m_level = 0;           ///< hits still needed
    int m_row = 0, m_col = 0;  ///< its cell; the top-left one if it has several
    bool m_bigObj = false;     ///< of the multi-cell family
    bool m_matching = false;   ///< has just taken a hit, and takes no other from the same match
    bool m_closing = false;    ///< takes no hits
    List<int> specialIndexs;   ///< the explosions that have hit it

protected:
    /// True once for each explosion, and always for id 0.
    bool IsNewExplosion(int index);
    /// The usual rule of a large obstacle: once for each match and once for each explosion.
    bool IsFirstOfItsWave(int type, int index) { return type == kSpecialHit ? IsNewExplosion(index) : !m_matching; }
    /// Loses a level and sets `m_matching` for a moment.
    void WearDown();
    /// The middle of the footprint, in board units.
    Vec2 Centre() const;
    /// Ends, frees its cells and refills each of its columns from the top.
    void Vacate(float refillDelay);

    Footprint m_footprint;

private:
    void ResetClearing() { m_matching = false; }
};

}  // namespace vireo
