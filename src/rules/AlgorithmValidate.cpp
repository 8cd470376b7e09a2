/*
 * Decides what follows once the pieces stop moving, and answers whether the player has a move. A
 * settle check passes `IsAtRest`, sweeps up unfinished matches, then looks at the win, the moves
 * left and the possible swaps in that order; the first that applies ends it. With no swap left,
 * `ExchangeBox` trades pieces in pairs, and a timer repeats it until `CheckCanMatch` finds
 * something.
 */
#include "rules/AlgorithmValidate.h"

#include "core/audio/AudioManger.h"
#include "rules/AlgorithmAi.h"
#include "rules/AlgorithmBring.h"
#include "rules/AlgorithmGuide.h"
#include "rules/AlgorithmMatch.h"
#include "rules/AlgorithmSwap.h"

namespace vireo {
namespace {

constexpr float kShuffleDelay = 0.4f, kShuffleSeconds = 0.6f;
// Longer than the 0.4 + 0.6 = 1 s that one shuffle takes, so a repeat starts after the pieces have
// landed.
constexpr float kShuffleRepeatSeconds = 1.2f;

bool IsLightBall(const Element* piece) {
    return piece && piece->m_specialType == SpecialType::Color_Clear;
}

}  // namespace

void AlgorithmValidate::Init(GameControl& control) {
    AlgorithmBase::Init(control);
    m_harvesting = SecondChange = false;
    m_nextShuffle = m_reviveOffer = {};
}

bool AlgorithmValidate::IsAtRest() const {
    if (!gameControl->m_touchEnble || gameControl->IsBusy()) return false;
    if (m_harvesting || AlgorithmSwap::Instance().readyMatching) return false;
    for (const auto [r, c] : Cells()) {
        const Element* piece = PieceAt(r, c);
        if (piece && (!piece->IsIdleStatus() || piece->m_jumping)) return false;
    }
    return true;
}

void AlgorithmValidate::CheckFallEnd() {
    GameControl& board = *gameControl;
    // A tutorial's board stays as drawn, and a level's end is decided once.
    if (AlgorithmGuide::Instance().GuideSwitch || board.m_isShow || board.m_isLost || !IsAtRest()) return;

    // Matches come before the verdict: a win or a loss judged now would miss what they still
    // clear.
    if (AlgorithmMatch::Instance().MatchAll()) {
        Log::Error("Fall End Not Match !!");
        return AlgorithmMatch::Instance().ClearLeftovers();
    }
    AlgorithmBring& bring = AlgorithmBring::Instance();
    if (bring.bringCount > 0 && bring.EnoughtCount() && !board.m_isWin) {
        board.StartRoutine(bring.InitBringTool());
        return;
    }

    board.m_gaming = false;
    if (CheckWin()) board.m_isWin = true;
    if (board.m_isWin) return CheckGame();
    // The win is tested first, so reaching the goal with the last move does not count as running
    // out of moves.
    if (board.m_moveNum <= 0) return ShowFuhuo();
    if (bring.bringCount != 0 || CheckCanMatch()) return AlgorithmAi::Instance().StartTipAction();
    // A repeat may be pending between the end of one shuffle and the next; a second one must not
    // start beside it.
    if (!m_nextShuffle.IsRunning()) ExchangeBox();
}

bool AlgorithmValidate::CheckCanMove(int r, int c) const {
    return PieceAt(r, c) && !IsCovered(r, c) && !Cage_Arr[r][c];
}

bool AlgorithmValidate::CheckCanMatch() const {
    for (const auto [r, c] : Cells()) {
        if (!CheckCanMove(r, c)) continue;
        Element& piece = *Element_Arr[r][c];
        if (IsLightBall(&piece)) {
            // Looking right and up is enough, as a neighbouring pair is met from its left or lower
            // cell.
            if (IsLightBall(PieceAt(r, c + 1)) || IsLightBall(PieceAt(r + 1, c))) return true;
        } else if (piece.IsSpecial() || FindMatchingSwap(piece) != kNoCell) {
            return true;
        }
    }
    return false;
}

bool AlgorithmValidate::CanSwapWith(int r, int c) const {
    return CheckAvail(r, c) && IsPlayable(r, c) && !Obstacle_Arr[r][c] && !Cage_Arr[r][c];
}

CellPos AlgorithmValidate::FindMatchingSwap(Element& piece) const {
    for (const auto [r, c] : {piece.Cell() + kStepRight, piece.Cell() + kStepUp}) {
        if (!CanSwapWith(r, c)) continue;
        if (IsCovered(r, c)) break;
        if (CheckSwap(piece, r, c)) return {r, c};
    }
    return kNoCell;
}

bool AlgorithmValidate::CheckSwap(Element& box1, int row2, int col2) const {
    const AlgorithmMatch& match = AlgorithmMatch::Instance();
    const auto [row1, col1] = box1.Cell();
    // A trial on the live grid: either piece may complete a match in its new cell, so both cells
    // are asked. The old cell was copied beforehand, and nothing may return before the second
    // exchange undoes the first.
    ExchangePieces(box1, row2, col2);
    const bool matches = match.MatchItem(row1, col1) || match.MatchItem(row2, col2);
    ExchangePieces(box1, row1, col1);
    return matches;
}

void AlgorithmValidate::ExchangeBox() {
    if (gameControl->m_isWin || gameControl->m_isLost) return;
    AudioManger::PlaySound("m_exchange");
    List<Ref<Element>> pieces;
    for (const auto [r, c] : Cells()) {
        if (!CheckCanMove(r, c)) continue;
        const Ref<Element>& piece = Element_Arr[r][c];
        const bool isTaken = piece->m_stoping || piece->m_jumping || piece->m_matching || Jump_Arr[r][c] >= 1;
        if (!piece->IsGoalPiece() && piece->IsIdleStatus() && !isTaken) pieces.push_back(piece);
    }

    Random::Shuffle(pieces);
    // With an odd count the last piece stays: of five, 0 trades with 1 and 2 with 3, while 4 only
    // moves to its own cell.
    for (int i = 0; i + 1 < pieces.Count(); i += 2)
        ExchangePieces(*pieces[i], pieces[i + 1]->m_row, pieces[i + 1]->m_col);
    for (const Ref<Element>& piece : pieces) {
        piece->m_swaping = true;
        piece->StartMotion().Wait(kShuffleDelay).Move(GetPoint(piece->m_row, piece->m_col), kShuffleSeconds);
    }
    gameControl->m_shuffling.HoldFor(kShuffleDelay + kShuffleSeconds, [this, pieces] { FinishShuffle(pieces); });

    m_nextShuffle.Cancel();
    // The grid already has its new order although the pieces are still gliding, so the need for
    // another shuffle can be decided now.
    if (!CheckCanMatch()) m_nextShuffle = gameControl->After(kShuffleRepeatSeconds, [this] { ExchangeBox(); });
}

void AlgorithmValidate::FinishShuffle(const List<Ref<Element>>& pieces) {
    for (const Ref<Element>& piece : pieces) {
        if (!piece) continue;
        if (piece->IsIdleStatus())
            AlgorithmMatch::Instance().CheckMatchhAutoNew(piece->m_row, piece->m_col, piece->m_type);
        piece->SwapEnd();
    }
}

}  // namespace vireo
