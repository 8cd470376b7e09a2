/*
 * Carries out the player's moves: swaps, taps on special pieces, and the nudge when no swap is
 * possible. `SwapElement` exchanges the two pieces in the grid at once and tests the result; then
 * `PlayMove` keeps the exchange and charges a move, or `PlayBack` undoes it and only shows the
 * motion. When the slide is over, `Land` settles the pieces and `Resolve` clears matches or fires
 * specials. A move that fired no special ends with `RunEndOfMove`, in which the monsters climb.
 * `movelock` keeps a new move from starting during the slide.
 */
#include "rules/AlgorithmSwap.h"

#include "core/audio/AudioManger.h"
#include "core/base/EventManager.h"
#include "obstacles/AlgorithmDoObj.h"
#include "rules/AlgorithmAi.h"
#include "rules/AlgorithmDown.h"
#include "rules/AlgorithmGuide.h"
#include "rules/AlgorithmMatch.h"
#include "rules/specials/AlgorithmSpecial.h"

namespace vireo {
namespace {

constexpr float kSwapSeconds = 0.18f;
constexpr float kWobbleSeconds = 0.16f;
constexpr float kWobbleUnits = 16;
constexpr float kClimbSeconds = 0.2f;

CellPos StepOf(Direction direction) {
    constexpr Array<CellPos, 4> kByDirection{kStepLeft, kStepDown, kStepRight, kStepUp};
    // Directions are numbered from 1, so 1 is left, 2 down, 3 right and 4 up. A value outside 1 to
    // 4 has no entry here.
    return kByDirection[Code(direction) - 1];
}

Tween& Slide(Element& piece, Vec2 to, float seconds) {
    // Marks the piece as being moved by a swap; whoever starts a slide must finish it with
    // `SwapEnd`.
    piece.m_swaping = true;
    return piece.StartMotion().Move(to, seconds).Eased(Ease::InSine);
}

bool IsMonster(const Element& piece) {
    return piece.Is(BoxKind::Chick) && piece.m_type == kMonsterType;
}

}  // namespace

void AlgorithmSwap::Init(GameControl& control) {
    AlgorithmBase::Init(control);
    // A new board must not inherit a lock from a move that was cut short on the last one.
    movelock = readyMatching = false;
}

bool AlgorithmSwap::CanMove(int r, int c) const {
    const GameControl& board = *gameControl;
    if (!board.m_touchEnble || board.m_isWin || board.m_isLost || board.m_moveNum <= 0) return false;
    if (movelock || board.m_dynamiteBombing || board.m_shuffling) return false;
    // This concerns the cell rather than the game: a piece that is covered, caged or marked in
    // `Jump_Arr` cannot be the one that is dragged.
    return !IsCovered(r, c) && Jump_Arr[r][c] < 1 && !Cage_Arr[r][c];
}

CellPos AlgorithmSwap::GetElementByDirection(const Element& box1, Direction direction) const {
    const auto [r, c] = box1.Cell() + StepOf(direction);
    if (!CheckAvail(r, c) || !IsPlayable(r, c) || IsCovered(r, c)) return kNoCell;
    if (Jump_Arr[r][c] == 1 || Obstacle_Arr[r][c] || Cage_Arr[r][c]) return kNoCell;
    // A frozen or jumping piece may be swapped with too, once it has come to rest; one that has fired may not.
    const Element* partner = PieceAt(r, c);
    // An empty cell is a valid target, so a piece can be moved into a gap.
    return !partner || (partner->IsIdleStatus() && !partner->m_matching) ? CellPos{r, c} : kNoCell;
}

bool AlgorithmSwap::PassTutorialGate(CellPos from, CellPos to) {
    AlgorithmGuide& guide = AlgorithmGuide::Instance();
    if (!guide.GuideSwitch) return true;
    // Both ends must be marked. A swap that fails here changes nothing, and the step stays up.
    if (Guide_Arr[from] == 0 || Guide_Arr[to] == 0) return false;
    // The marks are used up by the swap, so that none remain to open cells during the next step.
    Guide_Arr[from] = Guide_Arr[to] = 0;
    guide.HideGuide();
    return true;
}

void AlgorithmSwap::SwapElement(Element& element1, int r2, int c2) {
    const CellPos from = element1.Cell(), to{r2, c2};
    if (!PassTutorialGate(from, to) || gameControl->m_isWin) return;

    // Held by `Ref`, since after the exchange this cell no longer leads to the partner.
    const Ref<Element> element2 = Element_Arr[to];
    // The grid changes before the tests below, which therefore judge the board as it would be
    // after the swap. `match1` is then about the partner, now at `from`, and `match2` about the
    // dragged piece, now at `to`.
    ExchangePieces(element1, r2, c2);
    const AlgorithmMatch& match = AlgorithmMatch::Instance();
    const Swap swap{.element1 = &element1,
                    .element2 = element2,
                    .from = from,
                    .to = to,
                    .match1 = match.CheckMatch(from.x, from.y),
                    .match2 = match.CheckMatch(r2, c2),
                    .spical = AlgorithmMatch::MatchSpical(&element1, element2.Get())};
    element1.SetAsLastSibling();
    // Any one of the three makes it a move. Otherwise the exchange is undone and no move is
    // charged.
    swap.match1 || swap.match2 || swap.spical ? PlayMove(swap) : PlayBack(swap);
}

void AlgorithmSwap::PlayMove(const Swap& swap) {
    SetMoveLock(kSwapSeconds);
    readyMatching = true;
    gameControl->m_combo = 0;
    gameControl->m_gaming = true;
    AlgorithmAi::Instance().StopTipAction();
    SetMove();
    AlgorithmSpecial::Instance().InitFlyTarget();
    // A piece that leaves the carpet for a bare cell takes the carpet there. Only the dragged
    // piece does so, not its partner.
    if (GrassBg_Arr[swap.from] && !GrassBg_Arr[swap.to]) {
        AlgorithmDoObj::Instance().SetGrassBg(swap.to.x, swap.to.y);
        AlgorithmDoObj::Instance().DoGrass();
    }

    Slide(*swap.element1, GetPoint(swap.to.x, swap.to.y), kSwapSeconds);
    if (swap.element2) Slide(*swap.element2, GetPoint(swap.from.x, swap.from.y), kSwapSeconds);
    // The piece that was to fall through the empty cell can no longer fill what lies below it.
    if (!swap.element2) swap.element1->m_willFalling = true;
    // The board's own delay, so that the move goes on even if a piece is destroyed on its way.
    Later(kSwapSeconds, [this, swap] { Land(swap); });
}

void AlgorithmSwap::PlayBack(const Swap& swap) {
    SetMoveLock(2 * kSwapSeconds);
    // The grid is restored before anything is shown, so the whole motion is for the eye only, and
    // each piece's row and column already name the home to which it returns.
    ExchangePieces(*swap.element1, swap.from.x, swap.from.y);

    const auto thereAndBack = [this](const Ref<Element>& piece, CellPos there, Action atTurn) {
        const Vec2 home = GetPoint(piece->m_row, piece->m_col);
        Tween& motion = Slide(*piece, GetPoint(there.x, there.y), kSwapSeconds).Call(std::move(atTurn));
        motion.Move(home, kSwapSeconds).Call([piece] { piece->SwapEnd(); });
    };
    thereAndBack(swap.element1, swap.to, [] {});
    // The dragged piece was put in front for the way out; at the turn its partner comes to the
    // front for the way back.
    if (swap.element2) thereAndBack(swap.element2, swap.from, [piece = swap.element2] { piece->SetAsLastSibling(); });
    gameControl->m_scheduled.HoldFor(2 * kSwapSeconds);
}

void AlgorithmSwap::Land(const Swap& swap) {
    readyMatching = false;
    // Either piece may have been destroyed during the slide, so both are tested wherever they are
    // used here.
    if (swap.element1) swap.element1->FallEnd();
    Resolve(swap);
    if (swap.element2) swap.element2->FallEnd();

    for (const Ref<Element>& piece : {swap.element1, swap.element2}) {
        // A monster may have begun to climb during `Resolve`; that jump has its own end, which
        // calls `SwapEnd` itself.
        if (!piece || piece->m_jumping) continue;
        // A special piece that has fired waits where it is for its own hit.
        if (piece->m_matching) piece->m_willFalling = false;
        piece->SwapEnd();
    }
}

void AlgorithmSwap::Resolve(const Swap& swap) {
    AlgorithmSpecial& special = AlgorithmSpecial::Instance();
    // Two pieces that act together use up the whole swap: no single match is cleared, and neither
    // special fires on its own.
    if (special.MatchSuper(swap.element1, swap.element2)) return Log::Info("this super match");

    Trigger(Event::ResetStatus);
    if (swap.match1) AlgorithmMatch::Instance().ClearSwapMatch(swap.from.x, swap.from.y);
    if (swap.match2) AlgorithmMatch::Instance().ClearSwapMatch(swap.to.x, swap.to.y);
    if (swap.spical) {
        special.DoSpecial(swap.from.x, swap.from.y);
        special.DoSpecial(swap.to.x, swap.to.y);
    } else {
        // Runs only for moves without a special piece; when one fires, this method leaves the end
        // of the move alone.
        RunEndOfMove();
    }
    for (const auto [r, c] : {swap.to, swap.from}) {
        // A swap into a gap leaves `from` empty, and nothing else would announce that cell for
        // refilling.
        if (!Element_Arr[r][c]) AlgorithmDown::Instance().EmptyGridEvent(r, c);
    }
}

void AlgorithmSwap::NotSwapAction(Element& element1, Direction direction) {
    const CellPos step = StepOf(direction);
    const Vec2 home = GetPoint(element1.m_row, element1.m_col);
    // The piece is squeezed along the direction of the push: to 0.92 of its width sideways, or 0.9
    // of its height up and down. It moves 16 units and returns, 0.32 seconds in all; the grid and
    // the move count are not touched.
    const Vec2 squeezed = step.x != 0 ? Vec2(0.92f, 1) : Vec2(1, 0.9f);
    element1.m_swaping = true;
    Tween& wobble = element1.StartMotion().DefaultEase(Ease::OutSine);
    wobble.Scale(squeezed, kWobbleSeconds).Move(home + Vec2(step.x, step.y) * kWobbleUnits, kWobbleSeconds);
    wobble.Then().Scale(1, kWobbleSeconds).Move(home, kWobbleSeconds);
    wobble.Call([piece = Ref<Element>(&element1)] { piece->SwapEnd(); });
    gameControl->m_scheduled.HoldFor(2 * kWobbleSeconds);
}

void AlgorithmSwap::FireByTap(const Element& piece) {
    // A tap on a special piece costs a move like a swap does, and is charged before the piece
    // fires.
    SetMove();
    AlgorithmSpecial::Instance().InitFlyTarget();
    Trigger(Event::ResetStatus);
    AlgorithmSpecial::Instance().DoSpecial(piece.m_row, piece.m_col);
    gameControl->m_gaming = true;
    AlgorithmAi::Instance().StopTipAction();
    // A lesson may ask for this tap.
    if (AlgorithmGuide::Instance().GuideSwitch) AlgorithmGuide::Instance().HideGuide();
}

void AlgorithmSwap::SetMoveLock(float tt) {
    movelock = true;
    // Runs on the board's own timer, so it does not depend on the pieces that are moving.
    gameControl->After(tt, [this] { movelock = false; });
}

void AlgorithmSwap::SetMove(int move) {
    gameControl->m_moveNum = move;
    gameControl->SetMove();
}

void AlgorithmSwap::SetMove() {
    SetMove(gameControl->m_moveNum - 1);
    // Once `m_beganFuhuo` is set, moves are counted here too, beside the falling `m_moveNum`.
    if (gameControl->m_beganFuhuo) ++gameControl->m_fuhuoStep;
}

void AlgorithmSwap::RunEndOfMove() {
    Trigger(Event::ChangeOvenOpenState);
    MonsterJump();
    Trigger(Event::ChangeColor);
    AlgorithmDoObj::Instance().MoveMacarool();
}

void AlgorithmSwap::MonsterJump() {
    for (const auto [r, c] : Cells()) {
        const Element* piece = PieceAt(r, c);
        // A climb sets `m_jumping`, so a monster that the scan meets again in its new cell does
        // not climb twice in one move.
        if (!piece || !IsMonster(*piece) || piece->m_jumping || !piece->IsIdleStatus()) continue;
        if (Window_Arr[r][c] == 0 && !Cage_Arr[r][c]) MonsterJump(r, c);
    }
}

void AlgorithmSwap::MonsterJump(int r, int c) {
    const Ref<Element> monster = Element_Arr[r][c];
    const Ref<Element> above = PieceAt(r, c + 1);
    // A monster needs a resting piece to change places with. Another chick or monster above stops
    // it, so two of them do not just trade cells.
    if (!above || Cage_Arr[r][c + 1] || !above->IsIdleStatus() || above->Is(BoxKind::Chick)) return;
    // Something thrown is about to take that cell, and would take the monster with it.
    if (Jump_Arr[r][c + 1] >= 1 || IsMonsterDown(r, c)) return;

    // The grid is exchanged first and the slides only follow it, so matches and falls already see
    // the monster in its higher cell.
    ExchangePieces(*monster, r, c + 1);
    monster->m_jumping = true;
    monster->SetAsLastSibling();
    monster->DoJump();
    AudioManger::PlaySound("monst");
    Slide(*monster, GetPoint(r, c + 1), kClimbSeconds);
    Slide(*above, GetPoint(r, c), kClimbSeconds);
    Later(kClimbSeconds, [monster, above] {
        if (above) {
            above->SwapEnd();
            // The piece that was pushed down goes back to falling, so that it settles in its new
            // cell like any other that lands.
            above->SetCurState(FSMElementState::Falling);
        }
        if (!monster) return;
        monster->m_jumping = false;
        monster->SwapEnd();
    });
}

bool AlgorithmSwap::IsMonsterDown(int r, int c) const {
    for (int below = c - 1; below >= 0 && !Obstacle_Arr[r][below]; --below) {
        const Element* piece = PieceAt(r, below);
        // True when something further down is a gap or is about to become one, because the monster
        // would then fall instead of climb. An obstacle ends the search, as nothing below it can
        // make this piece fall; an empty cell that is not playable is passed over.
        if (piece ? piece->IsClearing() || piece->m_combining : IsPlayable(r, below)) return true;
    }
    return false;
}

}  // namespace vireo
