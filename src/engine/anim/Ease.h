/*
 * Names the easing curves for code and for text, and declares the one function that applies them.
 */
#pragma once

#include "engine/io/Reflect.h"

namespace vireo {

// The order is shared with the names below and with the table that `ApplyEase` indexes by value;
// `OutBounce` stays last, as it sizes that table.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InCirc,
    OutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};
ENUMERATION(Ease, "",
            "linear in-sine out-sine in-out-sine in-quad out-quad in-out-quad in-cubic out-cubic in-out-cubic "
            "in-quart out-quart in-out-quart in-expo out-expo in-circ out-circ in-back out-back in-out-back "
            "out-elastic out-bounce")

inline constexpr float kDefaultOvershoot = 1.70158f;

/// Maps 0..1 to progress; exactly 0 and 1 at the ends.
float ApplyEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace vireo
