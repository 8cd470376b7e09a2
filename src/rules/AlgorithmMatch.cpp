/*
 * Finds matches on the grid and clears them. `ShapeAt` measures the row, the column and the square
 * through a cell without changing anything; `Collect` turns that shape into a list of pieces, and
 * `ClearMembers` clears them, hits their neighbours and books the score. Swapped pieces enter
 * through `ClearSwapMatch` and landed ones through `CheckMatchhAutoNew`, while `ClearLeftovers`
 * sweeps the whole board. `Cause` travels along the whole way, because it decides which moving
 * pieces may count and when the neighbours are hit. A plan to build must be made before the
 * clearing, which reads it from the first member.
 */
#include "rules/AlgorithmMatch.h"

#include "core/audio/AudioManger.h"
#include "obstacles/AlgorithmDoObj.h"
#include "rules/AlgorithmCollect.h"
#include "rules/AlgorithmDown.h"
#include "rules/outcome/LevelEvents.h"

namespace vireo {
namespace {

constexpr int kShortestLine = 3, kRocketLine = 4, kLightBallLine = 5;
constexpr float kPlainClearTime = 0.12f, kBuildClearTime = 0.3f;
/// A cascade hits its neighbours this long before its pieces' clear time is up.
constexpr float kCascadeHitLead = 0.1f;

void AddOnce(List<Ref<Element>>& list, const Ref<Element>& piece) {
    // A piece where a row and a column cross is found twice but must be cleared and scored only
    // once.
    if (!list.Contains(piece)) list.push_back(piece);
}

bool AllIdling(const List<Ref<Element>>& list) {
    return std::ranges::all_of(list, [](const Ref<Element>& piece) { return piece->m_idling; });
}

/// In a cascade the strongest plan is built, the first of equals; a propeller only when there is no other, the last.
bool Outranks(SpecialType plan, SpecialType best) {
    if (plan == SpecialType::No_Clear) return false;
    if (best == SpecialType::No_Clear || best == SpecialType::Fly_Clear) return true;
    // Strength is the order of the `SpecialType` values, so reordering that enum changes what a
    // cascade builds.
    return plan != SpecialType::Fly_Clear && plan > best;
}

}  // namespace

bool AlgorithmMatch::Shape::IsMatch() const {
    return rowNum >= kShortestLine || colNum >= kShortestLine || IsSquare();
}

SpecialType AlgorithmMatch::Shape::Builds() const {
    // The order of these tests is the ranking. A row of 5 crossing a column of 3 gives
    // `Color_Clear`, 4 by 3 gives `Area_Clear`, and 4 by 1 gives `Col_Clear`. A square counts only
    // when no longer line does, so a row of 3 that contains one gives `Fly_Clear`.
    if (rowNum >= kLightBallLine || colNum >= kLightBallLine) return SpecialType::Color_Clear;
    if (rowNum >= kShortestLine && colNum >= kShortestLine) return SpecialType::Area_Clear;
    if (rowNum >= kRocketLine) return SpecialType::Col_Clear;
    if (colNum >= kRocketLine) return SpecialType::Row_Clear;
    return IsSquare() ? SpecialType::Fly_Clear : SpecialType::No_Clear;
}

bool AlgorithmMatch::CheckSame(CellPos cell, int type, Cause cause) const {
    const auto [r, c] = cell;
    const Element* piece = PieceAt(r, c);
    if (!piece || piece->m_type != type || !piece->IsPlain()) return false;
    if (piece->m_jumping || piece->m_stoping || piece->m_matching || IsCovered(r, c)) return false;
    // A cascade demands a `Jump_Arr` of exactly 0 and a piece at rest. A swap also accepts a
    // negative mark and a piece that is not idling, as long as its next step is not straight down.
    if (cause == Cause::Cascade) return Jump_Arr[r][c] == 0 && piece->m_idling;
    return Jump_Arr[r][c] < 1 && !CheckElementFall(*piece);
}

bool AlgorithmMatch::CheckElementFall(const Element& piece) const {
    return !piece.m_idling && AlgorithmDown::Instance().CheckFallDown(piece.m_row, piece.m_col) == FallDirection::Down;
}

bool AlgorithmMatch::CanStartMatch(int r, int c) const {
    const Element* piece = PieceAt(r, c);
    // The starting piece must be at rest even for a swap; only the others may still be sliding.
    // The null test here is also what lets `MatchLine` and `MatchSquare` read the start's type
    // unchecked.
    return piece && piece->m_idling && CheckSame({r, c}, piece->m_type, Cause::Swap);
}

/// The length of the run through `start` along `step`. Its other members are listed outwards, the lower side first.
int AlgorithmMatch::MatchLine(CellPos start, CellPos step, Cause cause, Members* list) const {
    const int type = Element_Arr[start]->m_type;
    int length = 1;
    const auto extend = [&](CellPos cell) {
        if (!CheckSame(cell, type, cause)) return false;
        if (list) AddOnce(*list, Element_Arr[cell]);
        ++length;
        return true;
    };
    CellPos low = start, high = start;
    for (bool lowOpen = true, highOpen = true; lowOpen || highOpen;) {
        // Each side closes at its first mismatch and stays closed. With one colour in cells 2 to 5
        // and the start at 3, the first pass takes 2 and 4, the second fails at 1 and takes 5, and
        // the third fails at 6: the length is 4. The start is counted but not listed, so the
        // caller adds it.
        lowOpen = lowOpen && extend(low = low - step);
        highOpen = highOpen && extend(high = high + step);
    }
    return length;
}

CellPos AlgorithmMatch::MatchSquare(CellPos start, Cause cause) const {
    const int type = Element_Arr[start]->m_type;
    const auto same = [&](CellPos step) { return CheckSame(start + step, type, cause); };
    // Tries the four squares that have `start` as a corner, those below first, and returns the
    // first that fits.
    for (const CellPos vertical : {kStepDown, kStepUp}) {
        if (!same(vertical)) continue;
        for (const CellPos horizontal : {kStepLeft, kStepRight}) {
            if (same(horizontal) && same(vertical + horizontal)) return vertical + horizontal;
        }
    }
    // A zero step means no square. Testing `x` alone is enough in `IsSquare`, because a diagonal
    // step is never zero there.
    return {};
}

AlgorithmMatch::Shape AlgorithmMatch::ShapeAt(int r, int c, Cause cause) const {
    // The empty shape has lengths of 0, so it neither matches nor builds.
    if (!CanStartMatch(r, c)) return {};
    const CellPos cell{r, c};
    return {MatchLine(cell, kStepRight, cause, nullptr), MatchLine(cell, kStepUp, cause, nullptr),
            MatchSquare(cell, cause)};
}

void AlgorithmMatch::Collect(CellPos start, const Shape& shape, Cause cause, Members& list) const {
    // The start goes in first; `ClearSwapMatch` relies on `list[0]` being the swapped piece.
    AddOnce(list, Element_Arr[start]);
    // A run of two beside a longer line is left alone. With a row of 4 and a column of 2, only the
    // row is collected.
    if (shape.rowNum >= kShortestLine) MatchLine(start, kStepRight, cause, &list);
    if (shape.colNum >= kShortestLine) MatchLine(start, kStepUp, cause, &list);
    if (!shape.IsSquare()) return;
    // The other three corners follow from the diagonal step: for (1, -1) they are (0, -1), (1, 0)
    // and (1, -1).
    for (const CellPos step : {CellPos{0, shape.square.y}, CellPos{shape.square.x, 0}, shape.square}) {
        AddOnce(list, Element_Arr[start + step]);
    }
}

bool AlgorithmMatch::MatchItem(int r, int c) const {
    return ShapeAt(r, c, Cause::Swap).IsMatch();
}

bool AlgorithmMatch::MatchAll() const {
    for (const auto [r, c] : Cells()) {
        if (MatchItem(r, c)) return true;
    }
    return false;
}

bool AlgorithmMatch::CheckMatch(int r, int c) const {
    const Element* piece = PieceAt(r, c);
    return piece && (piece->m_matching || MatchItem(r, c));
}

bool AlgorithmMatch::MatchSpical(const Element* box1, const Element* box2) {
    // Afterwards `box1` is the special piece if there is one at all, so one test serves both
    // orders.
    if (!box1 || !box1->IsSpecial()) std::swap(box1, box2);
    if (!box1 || !box1->IsSpecial()) return false;
    // A `Color_Clear` needs a partner that is not a goal piece. Other special pieces fire even
    // when swapped with an empty cell.
    return box1->m_specialType != SpecialType::Color_Clear || (box2 && !box2->IsGoalPiece());
}

void AlgorithmMatch::BuildEff(Element& site, SpecialType type, const Members& list) {
    if (type == SpecialType::No_Clear) return;
    site.m_buildType = type;
    for (const Ref<Element>& member : list) member->SetCombine(site.m_row, site.m_col);
}

void AlgorithmMatch::ClearSwapMatch(int r, int c) {
    // Measured afresh rather than taken from the swap, because clearing the match at the other end
    // may have taken pieces from this one.
    const Shape shape = ShapeAt(r, c, Cause::Swap);
    if (!shape.IsMatch()) return;
    Members list;
    Collect({r, c}, shape, Cause::Swap, list);
    // A member that is still moving finds the match again when it lands.
    if (!AllIdling(list)) return;

    BuildEff(*list[0], shape.Builds(), list);
    if (shape.Builds() != SpecialType::No_Clear) ++gameControl->texiaoCount;
    ClearMembers(list, Cause::Swap);
}

bool AlgorithmMatch::CheckElemetTopSameType(int r, int c, int type) const {
    const Element* above = PieceAt(r, c + 1);
    return above && above->IsPlain() && above->m_type == type && above->GetCurrState() == FSMElementState::Falling;
}

/// Collects the matches of the landed piece and of the pieces of its colour directly below it, and plans their build.
AlgorithmMatch::Members AlgorithmMatch::CheckElementDownMatch(int r, int c, int type) const {
    Members list;
    Element* site = nullptr;
    SpecialType built = SpecialType::No_Clear;
    // Goes down from the landed piece and stops at the first gap or other colour. Every match on
    // the way joins one list, so a column that lands together is cleared together.
    for (Element* piece; (piece = PieceAt(r, c)) && piece->IsPlain() && piece->m_type == type; --c) {
        const Shape shape = ShapeAt(r, c, Cause::Cascade);
        if (!shape.IsMatch()) continue;
        Collect({r, c}, shape, Cause::Cascade, list);
        if (!Outranks(shape.Builds(), built)) continue;
        site = piece;
        built = shape.Builds();
    }
    // All members gather at one site, even those from a match that would have built nothing
    // itself, so one landing builds at most one special piece.
    if (site) BuildEff(*site, built, list);
    return list;
}

bool AlgorithmMatch::CheckMatchhAutoNew(int r, int c, int type) {
    const Element* piece = PieceAt(r, c);
    // A piece of this colour that is about to land on top looks down through this one, and may find more.
    if (!piece || !piece->IsPlain() || piece->m_stoping || CheckElemetTopSameType(r, c, type)) return false;
    const Members list = CheckElementDownMatch(r, c, type);
    if (list.empty()) return false;
    ClearMembers(list, Cause::Cascade);
    return true;
}

void AlgorithmMatch::ClearMembers(const Members& list, Cause cause) {
    // The list must not be empty. Its first member stands for all, since a plan is set on every
    // member or on none.
    const float clearTime = list[0]->m_combining ? kBuildClearTime : kPlainClearTime;
    // Read for the whole list before anything is cleared: one member on the carpet is enough to
    // spread it under all of them.
    const bool onCarpet = std::ranges::any_of(list, [&](const Ref<Element>& one) { return GrassBg_Arr[one->Cell()]; });
    const int type = list[0]->m_type;
    AlgorithmDoObj& hits = AlgorithmDoObj::Instance();

    List<CellPos> delayedHits;
    for (const Ref<Element>& member : list) {
        // The hit on an earlier member's neighbour may have set off a blast that took this one.
        if (member->IsClearing()) continue;
        const CellPos cell = member->Cell();
        member->Clear(clearTime);
        // A swap hits its neighbours at once. For a cascade only the cells are kept, as the pieces
        // may be gone when the hits are due.
        cause == Cause::Swap ? hits.DoMatch(cell.x, cell.y, type) : delayedHits.push_back(cell);
        AlgorithmCollect::Instance().CollectPiece(*member);
        if (onCarpet) GrassBg_Arr[cell] = true;
    }
    if (!delayedHits.empty()) {
        // This is 0.02 seconds after a plain clear begins, and 0.2 seconds after one that builds.
        Later(clearTime - kCascadeHitLead, [&hits, cells = std::move(delayedHits), type] {
            for (const auto [r, c] : cells) hits.DoMatch(r, c, type);
        });
    }
    FinishClearing(list);
    // Raised after the sound is played, so the first match of a move sounds with a combo of 0.
    ++gameControl->m_combo;
}

void AlgorithmMatch::FinishClearing(const Members& list) {
    // Comes after the members' cells have been marked, so that the newly covered ones are
    // included.
    AlgorithmDoObj::Instance().DoGrass();
    AudioManger::PlayMatchSound(gameControl->m_combo);
    for (const Ref<Element>& member : list) LevelEvents::ScoreBook(*member);
}

void AlgorithmMatch::ClearLeftovers() {
    Members list;
    bool wouldBuild = false;
    // The whole board is searched before anything is cleared, since clearing one match would hide
    // others that share its pieces.
    for (const auto [r, c] : Cells()) {
        const Shape shape = ShapeAt(r, c, Cause::Swap);
        if (shape.IsMatch()) Collect({r, c}, shape, Cause::Swap, list);
        // One shape that could build is enough to give every piece the longer time, although
        // nothing is built.
        wouldBuild = wouldBuild || shape.Builds() != SpecialType::No_Clear;
    }
    for (const Ref<Element>& member : list) {
        if (member->IsClearing()) continue;
        member->Clear(wouldBuild ? kBuildClearTime : kPlainClearTime);
        AlgorithmDoObj::Instance().DoMatch(member->m_row, member->m_col, member->m_type);
        AlgorithmCollect::Instance().CollectPiece(*member);
    }
    FinishClearing(list);
}

void AlgorithmMatch::ClearElementData(int r, int c) {
    // The cell is emptied first, so that the refill finds it free.
    Element_Arr[r][c] = nullptr;
    AlgorithmDown::Instance().EmptyGridEvent(r, c);
}

}  // namespace vireo
