#pragma once

#include "board/level/Kinds.h"
#include "engine/Engine.h"

namespace vireo {

/// Stands in one or more cells in place of a piece, and takes hits.
class Obstacle : public Component {
    COMPONENT(Obstacle, Component, m_bigObj)

public:
    virtual void Init(int /*r*/, int /*c*/, int /*level*/) {}
    /// Whether a hit of `type` (0 a special hit, otherwise a colour) from the explosion `index` counts.
    virtual bool MatchObs(int /*type*/, int /*index*/) { return true; }
    /// Shows `m_level` after it has changed.
    virtual void SetLevel() {}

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
};

}  // namespace vireo
