#pragma once

#include "engine/io/Reflect.h"

namespace vireo {

/// A pair of whole numbers that a save can hold.
struct Vector2IntNew {
    int x = 0;
    int y = 0;

    bool operator==(const Vector2IntNew&) const = default;

    RECORD(Vector2IntNew, x, y)
};

}  // namespace vireo
