#pragma once

#include "core/base/Singleton.h"

namespace vireo {

/// Curves for things that fly.
class BezierUtils : public BaseSingelton<BezierUtils> {
public:
    static constexpr int kPointCount = 50;

    static Vec2 Bezier2(Vec2 start, Vec2 control, Vec2 end, float t);
    static Vec2 Bezier3(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t);
    /// `kPointCount` points that leave the start out and finish exactly on the end.
    static List<Vec2> Bezier2Path(Vec2 start, Vec2 control, Vec2 end);
    static List<Vec2> Bezier3Path(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end);
};

}  // namespace vireo
