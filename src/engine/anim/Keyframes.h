#pragma once

#include "engine/anim/Ease.h"
#include "engine/render/Sprite.h"

namespace vireo {

/// A number, point, colour or sprite that changes over time; as cheap to copy as a pointer.
///
/// As text, "0:0 0.2:-30 0.5:0" is time:value, and "0 1.2 1" spreads its values evenly from time 0 to 1. "1.2~out-back"
/// gives the way to one key an ease of its own. Sprites and switches jump at their keys; the sprite "-" is none.
template <class T>
class Keyframes {
public:
    Keyframes() = default;
    /// Throws when the text is faulty.
    explicit Keyframes(std::string_view text);

    explicit operator bool() const { return static_cast<bool>(m_data); }
    /// Holds the first and last values outside the keys; `fallback` when there are none.
    T At(float time, T fallback, Ease ease = Ease::Linear) const;
    /// The time of the last key, where the text gave times.
    std::optional<float> WrittenLength() const;
    std::string Text() const;

private:
    struct Data;
    std::shared_ptr<const Data> m_data;
};

/// What a random number is drawn from. As text, "20..40" or a single number.
struct FloatRange {
    float from = 0, to = 0;

    FloatRange() = default;
    FloatRange(float from, float to) : from(from), to(to) {}
    explicit FloatRange(std::string_view text);

    float At(float fraction) const { return Lerp(from, to, fraction); }
    float Max() const { return std::max(from, to); }
    std::string Text() const;
};

/// Lists a type that is made from its text and gives it back.
template <class T>
struct DescribeByText {
    static void Parse(void* value, std::string_view text) { *static_cast<T*>(value) = T(text); }
    static std::string Print(const void* value) { return static_cast<const T*>(value)->Text(); }
    static constexpr Type kType{.kind = Type::Asset, .assign = AssignAs<T>, .parse = Parse, .print = Print};
};
template <class T>
struct Describe<Keyframes<T>> : DescribeByText<Keyframes<T>> {};
template <>
struct Describe<FloatRange> : DescribeByText<FloatRange> {};

}  // namespace vireo
