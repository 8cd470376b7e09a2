/*
 * Scores every move on a snapshot of the board and sorts them by that score. `Rank` walks the
 * cells and asks `Fire` about taps and `Swap` about swipes; `Swap` passes on to `Match`,
 * `ClearColour`, `Fire` or `FirePair`, depending on which of the two cells hold special pieces.
 * These work out which cells would be hit and add up their worths through `Clear`, `Blast` and
 * `Sum`. Nothing here touches the real board.
 */
#include "bot/Moves.h"

#include "board/BoardGrids.h"

namespace vireo::bot {
namespace {

using enum SpecialType;
using Cells = List<CellPos>;

/// Of having a special piece on the board, by `SpecialType`.
constexpr Array<float, 6> kSpecialWorth{0, 4, 4, 7, 10, 3.5f};
/// The share of that which is given up by firing it now rather than at a better moment.
constexpr float kPatience = 0.45f;
/// A match low on the board moves more pieces, and so starts more cascades.
constexpr float kWorthPerRowAbove = 0.03f;

class Judge {
public:
    // `m_all` is measured from `m_sight`, because `sight` has been moved from by then; `m_sight`
    // must stay declared first.
    explicit Judge(Sight sight) : m_sight(std::move(sight)), m_all(m_sight.cells.Width(), m_sight.cells.Height()) {
        for (const CellPos cell : m_all) m_bestBlast = std::max(m_bestBlast, m_sight[cell].blastWorth);
    }

    List<Move> Rank() {
        List<Move> moves;
        for (const CellPos from : m_all) {
            if (!m_sight[from].canMove) continue;
            if (m_sight[from].special != No_Clear) moves.push_back({from, from, Fire(m_sight[from].special, from)});
            for (const CellPos step : kSteps) {
                const CellPos to = from + step;
                if (!m_sight.Contains(to) || !m_sight[to].canBeEntered) continue;
                if (const auto worth = Swap(from, to)) moves.push_back({from, to, *worth});
            }
        }
        // Stable, so moves of equal worth keep the order of the scan and the same board gives the
        // same list.
        std::ranges::stable_sort(moves, std::greater(), &Move::worth);
        return moves;
    }

private:
    // Empty means that the swipe would do nothing and is left out. The order of the cases matters:
    // pairs of specials come first, then a colour clearer, and what remains is a swap of colours.
    std::optional<float> Swap(CellPos from, CellPos to) {
        SeenCell &a = m_sight[from], &b = m_sight[to];
        if (a.special != No_Clear && b.special != No_Clear) return FirePair(a.special, b.special, to);
        if (b.special != No_Clear) return std::nullopt;  // judged from the other side
        if (a.special == Color_Clear) return b.colour ? std::optional(ClearColour(b.colour)) : std::nullopt;

        // Only the colours trade places, for as long as `Match` looks; ground and obstacles belong
        // to the cells. They must be swapped back before any return, as later moves are judged on
        // the same snapshot.
        std::swap(a.colour, b.colour);
        const auto first = Match(from), second = Match(to);
        std::swap(a.colour, b.colour);
        // A special piece goes off wherever it lands, so it needs no match.
        if (!first && !second && a.special == No_Clear) return std::nullopt;
        return first.value_or(0) + second.value_or(0) + (a.special == No_Clear ? 0 : Fire(a.special, to));
    }

    int ColourAt(CellPos cell) const { return m_sight.Contains(cell) ? m_sight[cell].colour : 0; }

    // The run leaves out `cell` itself, so two others make a match of three. The colour must not
    // be zero: cells off the board read as zero too, and the loops would never end.
    Cells RunThrough(CellPos cell, CellPos step) const {
        Cells run;
        for (CellPos at = cell + step; ColourAt(at) == ColourAt(cell); at = at + step) run.push_back(at);
        for (CellPos at = cell - step; ColourAt(at) == ColourAt(cell); at = at - step) run.push_back(at);
        return run.Count() >= 2 ? run : Cells();
    }

    Cells SquareAt(CellPos cell) const {
        for (const CellPos step : kSteps) {
            // A quarter turn of `step`, so that each step tests one two by two square with `cell`
            // at its corner: step (1, 0) gives side (0, 1).
            const CellPos side{-step.y, step.x};
            const auto same = [&](CellPos other) { return ColourAt(other) == ColourAt(cell); };
            if (same(cell + step) && same(cell + side) && same(cell + step + side))
                return {cell + step, cell + side, cell + step + side};
        }
        return {};
    }

    std::optional<float> Match(CellPos cell) const {
        if (!ColourAt(cell)) return std::nullopt;
        const Cells row = RunThrough(cell, kStepRight), column = RunThrough(cell, kStepUp), square = SquareAt(cell);
        Cells matched{cell};
        for (const Cells* part : {&row, &column, &square}) {
            for (const CellPos other : *part) {
                if (!matched.Contains(other)) matched.push_back(other);
            }
        }
        if (matched.Count() == 1) return std::nullopt;
        const int longest = 1 + std::max(row.Count(), column.Count());
        // The first fit wins, so the order ranks the shapes. Five in a line beats a crossing, and
        // a crossing beats four in a line. With three others in the row and none in the column,
        // `longest` is 4 and the result is `Row_Clear`; a column of four is valued the same way.
        const SpecialType built = longest >= 5                      ? Color_Clear
                                  : !row.empty() && !column.empty() ? Area_Clear
                                  : longest == 4                    ? Row_Clear
                                  : !square.empty()                 ? Fly_Clear
                                                                    : No_Clear;
        // On a board nine rows high, the last term adds 0.27 at y 0 and 0.03 at y 8.
        return Clear(matched, ColourAt(cell)) + kSpecialWorth[Code(built)] +
               kWorthPerRowAbove * (m_sight.cells.Height() - cell.y);
    }

    /// Of matching these cells.
    float Clear(const Cells& matched, int colour) const {
        float worth = 0;
        Cells beside;
        for (const CellPos cell : matched) {
            worth += m_sight[cell].groundWorth + m_sight.colourWorth[colour];
            for (const CellPos step : kSteps) {
                if (m_sight.Contains(cell + step) && !beside.Contains(cell + step)) beside.push_back(cell + step);
            }
        }
        // One carpeted cell is enough to spread carpet to the whole match.
        const bool spreads = std::ranges::any_of(matched, [&](CellPos cell) { return m_sight[cell].carpeted; });
        return worth + (spreads ? Carpet(matched) : 0) +
               Sum(beside, [&](const SeenCell& cell) { return cell.neighbourWorth[colour]; });
    }

    /// Counts each large obstacle once.
    template <class Worth>
    float Sum(const Cells& cells, Worth worthOf) const {
        float worth = 0;
        List<int> bodies;
        for (const CellPos at : cells) {
            const SeenCell& cell = m_sight[at];
            // Zero means no body, and such cells all count. Four cells of one body, each worth 3,
            // add 3 and not 12.
            if (cell.body && bodies.Contains(cell.body)) continue;
            if (cell.body) bodies.push_back(cell.body);
            worth += worthOf(cell);
        }
        return worth;
    }

    float Carpet(const Cells& cells) const {
        return Sum(cells, [](const SeenCell& cell) { return cell.carpetWorth; });
    }

    template <class Reaches>
    Cells Where(Reaches reaches) const {
        Cells cells;
        for (const CellPos cell : m_all) {
            if (reaches(cell)) cells.push_back(cell);
        }
        return cells;
    }

    /// `reaches` takes the distances from the centre along x and y.
    template <class Reaches>
    float Blast(CellPos centre, Reaches reaches) const {
        const Cells cells =
            Where([&](CellPos cell) { return reaches(std::abs(cell.x - centre.x), std::abs(cell.y - centre.y)); });
        return Sum(cells, [](const SeenCell& cell) { return cell.blastWorth; }) +
               (m_sight[centre].carpeted ? Carpet(cells) : 0);
    }

    Cells OfColour(int colour) const {
        return Where([&](CellPos cell) { return ColourAt(cell) == colour; });
    }

    float ClearColour(int colour) const {
        return Clear(OfColour(colour), colour) - kPatience * kSpecialWorth[Code(Color_Clear)];
    }

    int CommonestColour() const {
        // On a tie the lowest colour wins, as `max` returns the first of equals.
        return std::ranges::max({1, 2, 3, 4, 5}, {}, [&](int colour) { return OfColour(colour).Count(); });
    }

    float Fire(SpecialType type, CellPos at) const {
        // A piece worth 10 gives up 4.5 when fired, so a weak blast can fall below zero and rank
        // behind plain matches.
        const float givenUp = kPatience * kSpecialWorth[Code(type)];
        switch (type) {
            case Row_Clear: return Blast(at, [](int, int dy) { return dy == 0; }) - givenUp;
            case Col_Clear: return Blast(at, [](int dx, int) { return dx == 0; }) - givenUp;
            case Area_Clear: return Blast(at, [](int dx, int dy) { return dx <= 2 && dy <= 2; }) - givenUp;
            // The cell and its direct neighbours, plus one hit elsewhere, taken to land on the
            // best cell of the board.
            case Fly_Clear: return Blast(at, [](int dx, int dy) { return dx + dy <= 1; }) + m_bestBlast - givenUp;
            // `ClearColour` takes off the share given up by itself.
            default: return ClearColour(CommonestColour());
        }
    }

    float FirePair(SpecialType a, SpecialType b, CellPos at) const {
        const auto count = [&](SpecialType type) { return (a == type) + (b == type); };
        const float everything = Blast(at, [](int, int) { return true; });
        if (count(Color_Clear)) return everything;
        // `Fire` already holds one distant hit, so the totals are 5 with an area piece and 3.5
        // without.
        if (count(Fly_Clear)) return Fire(Fly_Clear, at) + m_bestBlast * (count(Area_Clear) ? 4 : 2.5f);
        if (count(Area_Clear) == 2) return Blast(at, [](int dx, int dy) { return dx <= 4 && dy <= 4; });
        // Two line pieces leave `wide` at 0, for one row and one column; a line with an area piece
        // makes it 1, for three of each.
        return Blast(at, [wide = count(Area_Clear)](int dx, int dy) { return dx <= wide || dy <= wide; });
    }

    Sight m_sight;
    CellRange m_all;
    float m_bestBlast = 0;
};

}  // namespace

List<Move> RankMoves(Sight sight) {
    return Judge(std::move(sight)).Rank();
}

}  // namespace vireo::bot
