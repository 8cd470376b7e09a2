/*
 * Defines the figures that pieces can be arranged in, each as a test of whether a spot belongs to
 * it at size n. The tests see only measures such as height above the bottom row and distance from
 * the middle, the sides or the nearest block, never a plain column number, so a symmetrical board
 * gets symmetrical figures. Beside its test, a row holds whether the figure suits standing pieces
 * and how heavily it weighs in the draw. The Painter picks a row, then runs its test on each open
 * cell for one size after another until the number of cells suits the recipe.
 */
#include "levels/generate/Patterns.h"

#include <algorithm>
#include <cstdlib>

namespace vireo::levels {
namespace {

// clang-format off
constexpr Pattern kPatterns[] = {
    /* band        */ {[](const Spot& s, int n) { return s.y < n; }, true, 5},
    /* bed         */ {[](const Spot& s, int n) { return s.depth < n; }, true, 4},
    /* pyramid     */ {[](const Spot& s, int n) { return s.y + s.across <= n; }, true, 4},
    /* valley      */ {[](const Spot& s, int n) { return s.y + s.side <= n; }, true, 4},
    /* halo        */ {[](const Spot& s, int n) { return s.apart == 1 && n == 1; }, true, 12},
    /* walls       */ {[](const Spot& s, int n) { return s.side == 0 && s.y <= n + 2; }, true, 2},
    /* buttresses  */ {[](const Spot& s, int n) { return s.side < 2 && s.y <= n; }, true, 2},
    /* cup         */ {[](const Spot& s, int n) { return (s.side == 0 || s.depth == 0) && s.y <= n + 1; }, true, 2},
    /* tower       */ {[](const Spot& s, int n) { return s.across < 2 && s.y <= n; }, true, 2},
    /* teeth       */ {[](const Spot& s, int n) { return s.across % 2 == 0 && s.y <= n; }, true, 2},
    /* posts       */ {[](const Spot& s, int n) { return s.across % 2 == 1 && s.y <= n; }, true, 2},
    /* battlements */ {[](const Spot& s, int n) { return s.y < n || (s.y == n && s.across % 2 == 0); }, true, 2},
    /* chequers    */ {[](const Spot& s, int n) { return (s.across + s.y) % 2 == 0 && s.y <= n; }, true, 2},
    /* shelves     */ {[](const Spot& s, int n) { return s.y % 2 == 0 && s.y <= n && s.across > 0; }, true, 1},
    /* vee         */ {[](const Spot& s, int n) { return s.y - s.across == n - 1 || s.y - s.across == n - 2; }, true, 2},
    /* arch        */ {[](const Spot& s, int n) { return s.y + s.across == n + 1 || s.y + s.across == n + 2; }, true, 2},
    /* diamond     */ {[](const Spot& s, int n) { return s.across + s.along <= n; }, true, 3},
    /* lozenge     */ {[](const Spot& s, int n) { return s.across + s.along == n; }, true, 1},
    /* core        */ {[](const Spot& s, int n) { return s.across <= n && s.along <= n; }, true, 2},
    /* belt        */ {[](const Spot& s, int n) { return s.along == 0 && s.across <= n; }, true, 1},
    /* ring        */ {[](const Spot& s, int n) { return std::max(s.across, s.along) == n; }, false, 2},
    /* cross       */ {[](const Spot& s, int n) { return s.across < n || s.along < n; }, false, 2},
    /* saltire     */ {[](const Spot& s, int n) { return std::abs(s.across - s.along) < n; }, false, 2},
    /* frame       */ {[](const Spot& s, int n) { return s.rim < n; }, false, 3},
    /* inset       */ {[](const Spot& s, int n) { return s.rim >= n; }, false, 3},
    /* stripes     */ {[](const Spot& s, int n) { return s.across % 2 == n % 2; }, false, 1},
    /* rungs       */ {[](const Spot& s, int n) { return s.along % 2 == n % 2; }, false, 1},
    /* hourglass   */ {[](const Spot& s, int n) { return s.across < s.along + n; }, false, 1},
    /* bow tie     */ {[](const Spot& s, int n) { return s.across + n > s.along + 1; }, false, 1},
    /* corners     */ {[](const Spot& s, int n) { return s.side + s.end <= n; }, false, 2},
    /* wings       */ {[](const Spot& s, int n) { return s.side < n; }, false, 2},
    /* target      */ {[](const Spot& s, int n) { return s.rim % 2 == n % 2; }, false, 2},
};
// clang-format on

}  // namespace

// Sizes start at 1. A pyramid of size 3 reaches 3 from the middle in row 0 and only the middle in
// row 3. The bed goes by depth instead of height, so it follows an uneven bottom: a cell at row 2
// above two holes has depth 0. The halo exists at size 1 alone and needs blocks painted earlier.
// The span views a static table, so references into it stay valid.
std::span<const Pattern> AllPatterns() {
    return kPatterns;
}

}  // namespace vireo::levels
