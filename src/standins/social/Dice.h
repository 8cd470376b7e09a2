#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace vireo::social {

/// Seeded chance that falls the same way on every standard library.
class Dice {
public:
    explicit Dice(uint64_t seed) : m_engine(seed) {}

    /// From `low` up to, but not including, `high`.
    int64_t Roll(int64_t low, int64_t high) { return low + static_cast<int64_t>(m_engine() % (high - low)); }

    template <class List>
    const auto& Pick(const List& list) {
        return list[Roll(0, std::ssize(list))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int64_t left = std::ssize(list); left > 1; --left) std::swap(list[left - 1], list[Roll(0, left)]);
    }

private:
    std::mt19937_64 m_engine;
};

}  // namespace vireo::social
