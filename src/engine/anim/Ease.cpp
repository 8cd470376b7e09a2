#include "engine/anim/Ease.h"

namespace vireo {
namespace {

// Each family is written once, as it eases in; the other two forms are reflections of that.
using Family = float (*)(float t, float overshoot);

template <int kPower>
float Power(float t, float overshoot) {
    if constexpr (kPower == 1) {
        return t;
    } else {
        return t * Power<kPower - 1>(t, overshoot);
    }
}
float Sine(float t, float) {
    return 1 - std::cos(t * kPi / 2);
}
float Expo(float t, float) {
    return std::exp2(10 * (t - 1));
}
float Circ(float t, float) {
    return 1 - std::sqrt(1 - t * t);
}
float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}
/// Half the distance needs a stronger swing to overshoot as far.
float HalfBack(float t, float overshoot) {
    return Back(t, overshoot * 1.525f);
}
float Elastic(float t, float) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * kPi / kPeriod);
}
/// Four parabolas, each half as wide as the one after it.
float Bounce(float t, float) {
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float centre, float halfWidth) { return halfWidth * halfWidth - (x - centre) * (x - centre); };
    return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

template <Family kIn>
float Out(float t, float overshoot) {
    return 1 - kIn(1 - t, overshoot);
}
template <Family kIn>
float InOut(float t, float overshoot) {
    return t < 0.5f ? kIn(2 * t, overshoot) / 2 : 1 - kIn(2 - 2 * t, overshoot) / 2;
}

// clang-format off
constexpr Array<Family, static_cast<int>(Ease::OutBounce) + 1> kEases{
    Power<1>,
    Sine, Out<Sine>, InOut<Sine>,
    Power<2>, Out<Power<2>>, InOut<Power<2>>,
    Power<3>, Out<Power<3>>, InOut<Power<3>>,
    Power<4>, Out<Power<4>>, InOut<Power<4>>,
    Expo, Out<Expo>,
    Circ, Out<Circ>,
    Back, Out<Back>, InOut<HalfBack>,
    Out<Elastic>,
    Out<Bounce>,
};
// clang-format on

}  // namespace

float ApplyEase(Ease ease, float t, float overshoot) {
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return kEases[static_cast<int>(ease)](t, overshoot);
}

}  // namespace vireo
