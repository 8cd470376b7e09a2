#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace vireo {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.f) : 0.f;  // NaN gives 0
}
/// For a colour's channel, from 0 to 255.
inline uint8_t RoundToByte(float value) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and `lround` would be a call for every vertex
    return static_cast<uint8_t>(value + 0.5f);
}
/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return static_cast<int>(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return static_cast<int>(std::floor(value));
}

/// Straight (not premultiplied) colour, 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// `Color::Hex(0x7a3d12)`
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

/// An upright rectangle, y up.
struct Rect {
    Vec2 min, max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// A map from one plane to another: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    /// Scales (so mirrors) first, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float c = std::cos(degrees * kRadiansPerDegree), s = std::sin(degrees * kRadiansPerDegree);
        return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, position};
    }
    Vec2 Direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 operator*(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A collapsed map has no inverse; it then undoes only the move, so that positions stay finite.
    Affine Inverse() const {
        const float d = Determinant();
        if (std::abs(d) < 1e-12f) return {{1, 0}, {0, 1}, -origin};
        Affine inverse{{y.y / d, -x.y / d}, {-y.x / d, x.x / d}, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
    /// The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 half = rect.Size() * 0.5f;
        return Rect::Around(*this * rect.Centre(), (glm::abs(x) * half.x + glm::abs(y) * half.y) * 2.f);
    }
};

}  // namespace vireo
