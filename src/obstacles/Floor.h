#pragma once

#include "engine/Engine.h"

namespace vireo {

/// A tile under a cell's piece.
class Floor : public Component {
    COMPONENT(Floor, Component)

public:
    int m_type = 0;
    int m_level = 0;  ///< hits still needed
};

}  // namespace vireo
