/*
 * Compares each value with its limit, prints the row at once and folds the verdict into one flag,
 * which a single missed row turns false for good. A NaN counts as missed.
 */
#include "bench/targets/Report.h"

#include <fmt/core.h>

#include <cmath>

namespace vireo::bench {

void Report::AtMost(std::string_view what, double value, double limit, std::string_view unit, std::string_view note) {
    Row(what, value, "≤", limit, unit, value <= limit, note);
}

void Report::AtLeast(std::string_view what, double value, double limit, std::string_view unit, std::string_view note) {
    Row(what, value, "≥", limit, unit, value >= limit, note);
}

void Report::Row(std::string_view what, double value, std::string_view bound, double limit, std::string_view unit,
                 bool met, std::string_view note) {
    // Only the print is rounded: 3.14159 shows as 3.14 and 27.6 as 28.
    const int decimals = std::abs(value) < 10 ? 2 : 0;
    fmt::print("| {} | {:.{}f} {} | {} {} {} | {} | {} |\n", what, value, decimals, unit, bound, limit, unit,
               met ? "yes" : "**no**", note);
    std::fflush(stdout);
    m_allMet &= met;
}

}  // namespace vireo::bench
