#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/Error.h"

namespace vireo {

/// A seedable generator that gives the same numbers on every machine and standard library.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : m_state(seed) {}

    uint64_t Next();
    /// The top is excluded; an empty range gives its bottom.
    int Range(int bottom, int top);
    float Range(float from, float to);
    /// From 0 to 1, both included.
    float Value();

    /// Throws for an empty list.
    template <class Items>
    auto Pick(const Items& items) {
        const int count = static_cast<int>(std::end(items) - std::begin(items));
        if (count == 0) throw Error("there is nothing to pick from");
        return std::begin(items)[Range(0, count)];
    }
    template <class Items>
    void Shuffle(Items& items) {
        const auto first = std::begin(items);
        for (int count = static_cast<int>(std::end(items) - first); count > 1; --count)
            std::swap(first[count - 1], first[Range(0, count)]);
    }

private:
    uint64_t m_state;
};

/// Seeds a source by the values given alone, for a draw that must come out the same whenever it is made from the
/// same state, a kill and a relaunch in between included: `(SeedMix() << a << b).Source()`.
class SeedMix {
public:
    SeedMix& operator<<(int64_t value) {
        m_seed = RandomSource(m_seed ^ static_cast<uint64_t>(value)).Next();
        return *this;
    }
    template <class Values>
    SeedMix& All(const Values& values) {
        for (const auto value : values) *this << value;
        return *this;
    }
    RandomSource Source() const { return RandomSource(m_seed); }

private:
    uint64_t m_seed = 0;
};

enum class RandomStream { Game, Decoration };

/// One of the app's two sources. Until it is seeded it differs at every launch.
RandomSource& AppRandomSource(RandomStream stream);

/// The operations of `RandomSource` on one of the app's sources.
template <RandomStream kStream>
struct AppRandom {
    static RandomSource& Source() { return AppRandomSource(kStream); }
    static int Range(int bottom, int top) { return Source().Range(bottom, top); }
    static float Range(float from, float to) { return Source().Range(from, to); }
    static float Value() { return Source().Value(); }
    template <class Items>
    static auto Pick(const Items& items) {
        return Source().Pick(items);
    }
    template <class Items>
    static void Shuffle(Items& items) {
        Source().Shuffle(items);
    }
};

/// For everything that decides how the game goes.
struct Random : AppRandom<RandomStream::Game> {
    /// Seeds `Decor` too.
    static void Seed(uint64_t seed);
    /// A source of its own, for a draw that what was drawn before it must not change: with the same seed, the same
    /// key gives the same numbers.
    static RandomSource Keyed(uint64_t key);
};

/// For particles and other decoration, so that a change of looks never changes a replay.
struct Decor : AppRandom<RandomStream::Decoration> {};

}  // namespace vireo
