/*
 * Evaluates quadratic and cubic Bézier curves, and turns either kind into a list of points through
 * one shared sampler that takes the curve as a callable.
 */
#include "core/widgets/motion/BezierUtils.h"

namespace vireo {
namespace {

template <class Curve>
List<Vec2> Sample(Curve curve) {
    List<Vec2> points(BezierUtils::kPointCount);
    // With 50 points, `t` runs from 0.02 to 1. At 1 the weight `u` is 0, so every term but the
    // end's vanishes.
    for (int i = 0; i < points.Count(); ++i) points[i] = curve(static_cast<float>(i + 1) / BezierUtils::kPointCount);
    return points;
}

}  // namespace

Vec2 BezierUtils::Bezier2(Vec2 start, Vec2 control, Vec2 end, float t) {
    const float u = 1 - t;
    return u * u * start + 2 * t * u * control + t * t * end;
}

Vec2 BezierUtils::Bezier3(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const float u = 1 - t;
    return u * u * u * start + 3 * t * u * u * control1 + 3 * t * t * u * control2 + t * t * t * end;
}

List<Vec2> BezierUtils::Bezier2Path(Vec2 start, Vec2 control, Vec2 end) {
    return Sample([&](float t) { return Bezier2(start, control, end, t); });
}

List<Vec2> BezierUtils::Bezier3Path(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end) {
    return Sample([&](float t) { return Bezier3(start, control1, control2, end, t); });
}

}  // namespace vireo
