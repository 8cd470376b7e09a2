/*
 * Works out what is certain about a board while its random colours are still unknown: which pieces
 * can move, which cells get new ones and which swaps must do something. The constructor's order
 * matters: it lists the playable cells, marks each cell with the objects on it, and only then
 * traces the feeding, which reads those marks. After that the queries only read, mostly through
 * At. A colour of 0 stands for "not known" and never matches. The map is held by reference, so it
 * must outlive the Opening.
 */
#include "levels/Opening.h"

#include <algorithm>

#include "board/level/Footprints.h"

namespace vireo::levels {

// Sizing m_cells from m_map works because m_map is declared, and so initialised, first.
Opening::Opening(const Census& census) : m_map(census.Map()), m_cells(m_map.boradData.size()) {
    for (const CellPos cell : CellsOf({0, m_map.height - 1}, {m_map.width, m_map.height})) {
        if (m_map.IsPlayable(cell)) m_playable.push_back(cell);
        m_cells[m_map.IndexOf(cell)].empty = m_map.CodeAt(cell) == CellCode::StartsEmpty;
    }
    for (int colour = 1; colour <= kColourCount; ++colour) {
        if (census.DropsColour(colour)) m_colours.push_back(colour);
    }
    for (const Placed& placed : census.Objects()) Mark(placed);
    // At the start everything that holds its piece seals a cell; at last only permanent things
    // still do. The same trace serves both, with different flags to read and write.
    TraceFeeding(&Cell::held, &Cell::fedAtStart);
    TraceFeeding(&Cell::permanent, &Cell::fedAtLast);
}

// Off the board this gives a blank cell with no colour and no feed, so callers can look at
// neighbours without checking the edges, and the runs in MatchAfterSwap end there.
const Opening::Cell& Opening::At(CellPos cell) const {
    static const Cell kNothing;
    return m_map.Contains(cell) ? m_cells[m_map.IndexOf(cell)] : kNothing;
}

// Several objects may share a cell, so the flags are gathered with |= and one object never clears
// what another has set.
void Opening::Mark(const Placed& placed) {
    const auto& [thing, entry] = placed;
    const bool isPiece = thing.layer == ObjectType::BOX && entry.Is(BoxKind::Piece);
    const bool stands =
        thing.layer == ObjectType::OBSTACLE || thing.layer == ObjectType::BIGOBSTACLE || thing.form == Form::Barrier;
    for (const CellPos at : CellsOf(thing.layer, entry)) {
        if (!m_map.Contains(at)) continue;
        Cell& cell = m_cells[m_map.IndexOf(at)];
        if (isPiece && entry.type <= kColourCount) cell.colour = entry.type;
        // The entry's level is one below the enum's value: level 2 becomes the SpecialType of
        // value 3.
        if (isPiece && entry.type == kSpecialPieceType) cell.special = static_cast<SpecialType>(entry.level + 1);
        cell.empty |= thing.name == "empty";
        cell.goalPiece |= thing.Has(kGoalPiece);
        // A goal piece is no obstacle even if its layer would make it one, so CanMove allows it
        // while IsOpen does not.
        cell.obstacle |= stands && !thing.Has(kGoalPiece);
        cell.permanent |= thing.Has(kPermanent);
        cell.covered |= thing.layer == ObjectType::RUBBER;
        cell.caged |= thing.layer == ObjectType::CAGE;
        // Must come after obstacle and caged, which it reads. Rubber is left out: a covered cell
        // can still be fed.
        cell.held |= cell.obstacle || cell.caged || thing.form == Form::Window;
        cell.floor |= thing.layer == ObjectType::FLOOR;
    }
}

// Pieces come straight down, through gaps too, and slide in from the side only under something that seals the column.
void Opening::TraceFeeding(bool Cell::*seals, bool Cell::*fed) {
    // Looks upward for whichever comes first: a seal, or a masked or fed cell that rules one out.
    // Unfed cells in between are passed over, so a cell two below an obstacle can still count as
    // sealed. Running off the top means no seal.
    const auto isSealed = [&](CellPos cell) {
        for (; m_map.Contains(cell); cell = cell + kStepUp) {
            if (m_map.CodeAt(cell) == CellCode::Solid || At(cell).*seals) return true;
            if (m_map.CodeAt(cell) == CellCode::Masked || At(cell).*fed) return false;
        }
        return false;
    };
    // A cell's answer depends on the flags just written for the row above, so this single pass
    // relies on m_playable listing upper rows first.
    for (const CellPos cell : m_playable) {
        const CellPos above = cell + kStepUp;
        CellPos source = above;
        while (m_map.CodeAt(source) == CellCode::Gap) source = source + kStepUp;
        const bool slidesIn =
            source == above && isSealed(above) && (At(above + kStepLeft).*fed || At(above + kStepRight).*fed);
        // With an obstacle right above, the source is not fed, but a fed cell to the left or right
        // of that obstacle is enough. A cell that is itself sealed is never fed, even if it
        // spawns.
        m_cells[m_map.IndexOf(cell)].*fed =
            !(At(cell).*seals) && (m_map.IsSpawnCell(cell) || At(source).*fed || slidesIn);
    }
}

bool Opening::CanMove(CellPos cell) const {
    const Cell& what = At(cell);
    return m_map.IsPlayable(cell) && !what.obstacle && !what.covered && !what.caged && !what.empty;
}

bool Opening::IsOpen(CellPos cell) const {
    return CanMove(cell) && !At(cell).goalPiece && At(cell).special == SpecialType::No_Clear;
}

bool Opening::IsFree(CellPos cell) const {
    return IsOpen(cell) && At(cell).colour == 0;
}

int Opening::Room() const {
    return static_cast<int>(std::ranges::count_if(m_playable, [&](CellPos c) { return IsOpen(c) && IsFedAtStart(c); }));
}

std::vector<CellPos> Opening::MatchAfterSwap(CellPos cell, CellPos a, CellPos b) const {
    // The colours as they would be after the swap: a shows b's and b shows a's. Cover stays with
    // the cell, not the piece. With a equal to b nothing changes, which MatchAt uses.
    const auto colourAt = [&](CellPos at) { return At(at).covered ? 0 : At(at == a ? b : at == b ? a : at).colour; };
    const int colour = colourAt(cell);
    if (colour == 0) return {};
    std::vector<CellPos> members;
    for (const CellPos axis : {kStepRight, kStepUp}) {
        std::vector<CellPos> run;
        for (CellPos at = cell + axis; colourAt(at) == colour; at = at + axis) run.push_back(at);
        for (CellPos at = cell - axis; colourAt(at) == colour; at = at - axis) run.push_back(at);
        // The run leaves out the cell itself, so two others make a line of three.
        if (run.size() >= 2) members.insert(members.end(), run.begin(), run.end());
    }
    for (const CellPos across : {kStepLeft, kStepRight}) {
        for (const CellPos along : {kStepUp, kStepDown}) {
            // The cell is one corner of four possible two-by-two squares, and the other three
            // corners must share its colour. A piece in both a line and a square is listed twice.
            const auto square = {cell + across, cell + along, cell + across + along};
            if (std::ranges::count(square, colour, colourAt) == 3) members.insert(members.end(), square);
        }
    }
    if (!members.empty()) members.push_back(cell);
    return members;
}

std::vector<CellPos> Opening::MatchAt(CellPos cell) const {
    return MatchAfterSwap(cell, cell, cell);
}

std::vector<CellPos> Opening::SureSwap(CellPos a, CellPos b) const {
    if (std::ranges::count(kSteps, b - a) == 0 || !CanMove(a) || !CanMove(b)) return {};
    // A special piece goes off with any partner, except that Color_Clear does nothing sure with a
    // goal piece. Both ends are tried, as either may hold the special.
    const auto fires = [&](CellPos piece, CellPos partner) {
        const SpecialType special = At(piece).special;
        return special != SpecialType::No_Clear && (special != SpecialType::Color_Clear || !At(partner).goalPiece);
    };
    if (fires(a, b) || fires(b, a)) return {a, b};
    std::vector<CellPos> cells = MatchAfterSwap(a, a, b);
    for (const CellPos cell : MatchAfterSwap(b, a, b)) cells.push_back(cell);
    return cells;
}

bool Opening::HasSureMove() const {
    return std::ranges::any_of(m_playable, [&](CellPos cell) {
        // Right and up are enough, since every pair of neighbours is then met from one of its two
        // ends.
        return !SureSwap(cell, cell + kStepRight).empty() || !SureSwap(cell, cell + kStepUp).empty();
    });
}

std::vector<ObjElement> Opening::PlanMove(unsigned choice) const {
    if (m_colours.empty()) return {};
    // One number picks everything: the remainder gives the colour, the quotient the first hole to
    // try, and the number itself the first direction. With 5 colours, 13 takes m_colours[3] and
    // starts from playable cell 2 if there are that many.
    const int colour = m_colours[choice % m_colours.size()];
    const auto canPin = [&](CellPos cell) {
        // A pin next to a piece of its own colour could match before the player moves.
        const auto alike = [&](CellPos step) { return At(cell + step).colour == colour; };
        return IsFree(cell) && IsFedAtStart(cell) && std::ranges::none_of(kSteps, alike);
    };
    for (size_t i = 0; i < m_playable.size(); ++i) {
        // Two in a line, and a third beside the cell that would complete it.
        const CellPos hole = m_playable[(i + choice / m_colours.size()) % m_playable.size()];
        for (size_t turn = 0; turn < std::size(kSteps); ++turn) {
            const CellPos along = kSteps[(turn + choice) % std::size(kSteps)];
            // Swapping x and y turns the step to the side. For a step of (1, 0) the pins lie at
            // (1, 0), (2, 0) and (0, 1) from the hole, and swapping the last one into the hole
            // completes the line.
            const auto pins = {hole + along, hole + along + along, hole + CellPos{along.y, along.x}};
            if (!IsFree(hole) || !std::ranges::all_of(pins, canPin)) continue;
            std::vector<ObjElement> pieces;
            for (const CellPos pin : pins) pieces.push_back({Code(BoxKind::Piece), colour, 0, "", pin.x, pin.y});
            return pieces;
        }
    }
    return {};
}

}  // namespace vireo::levels
