/*
 * Offers the player a hint after a pause. CountTick raises `ShowTipTime`, and at `kTicksToHint`
 * ShowTip draws one move at random from GetCanMatchList and leans the two pictures towards each
 * other. That counter, kept in `gameControl`, is the only state here: StartTipAction restarts it,
 * and StopTipAction puts it out of reach.
 */
#include "rules/AlgorithmAi.h"

#include "rules/AlgorithmGuide.h"
#include "rules/AlgorithmValidate.h"

namespace vireo {
namespace {

constexpr int kTicksToHint = 5;
/// Past `kTicksToHint`, so that no hint comes.
constexpr int kTimerStopped = 100;

constexpr float kNudgeUnits = kCellSize / 6;
constexpr float kNudgeSeconds = 0.2f, kNudgePause = 0.1f;

/// The piece's picture leans towards its partner, twice.
void Nudge(const Element& piece, CellPos step) {
    if (piece.ChildCount() == 0) return;
    const Ref<Object> picture = piece.Child(0);
    const Vec2 offset = Vec2(step.x, step.y) * kNudgeUnits;
    const Vec2 size = picture->Scale();
    // The picture narrows along the step and stretches across it: a sideways step scales it by 0.9
    // in x and 1.05 in y.
    const Vec2 squeezed = size * (step.x != 0 ? Vec2(0.9f, 1.05f) : Vec2(1.05f, 0.9f));
    Tween nudge(picture);
    for (int time = 0; time < 2; ++time) {
        nudge.MoveBy(offset, kNudgeSeconds).Scale(squeezed, kNudgeSeconds).Wait(kNudgePause);
        nudge.MoveBy(-offset, kNudgeSeconds).Scale(size, kNudgeSeconds).Then();
    }
}

/// The cell above the piece, else the one to its right, that passes the test.
template <class Test>
CellPos AboveOrRight(const Element& piece, Test accepts) {
    // When both cells pass, the one above wins, so a piece gives at most one move.
    for (const CellPos cell : {piece.Cell() + kStepUp, piece.Cell() + kStepRight}) {
        if (accepts(cell.x, cell.y)) return cell;
    }
    return kNoCell;
}

bool CanMove(int r, int c) {
    return AlgorithmValidate::Instance().CheckCanMove(r, c);
}

}  // namespace

void AlgorithmAi::StartTipAction() {
    gameControl->ShowTipTime = 0;
}

void AlgorithmAi::StopTipAction() {
    gameControl->ShowTipTime = kTimerStopped;
}

void AlgorithmAi::CountTick() {
    // The test is for equality, so counting on past 5, or from `kTimerStopped`, brings nothing
    // until a restart.
    if (++gameControl->ShowTipTime == kTicksToHint) ShowTip();
}

void AlgorithmAi::ShowTip() {
    // A hint would contradict a lesson, and a level that is over needs none.
    if (AlgorithmGuide::Instance().GuideSwitch || gameControl->m_isWin || gameControl->m_isShow) return;
    Log::Info("ShowTip");
    const List<TipElement> tips = GetCanMatchList();
    if (tips.empty()) return;
    const TipElement tip = Decor::Pick(tips);
    ShowTipAction(*Element_Arr[tip.r1][tip.c1], tip.r2, tip.c2);
}

List<TipElement> AlgorithmAi::GetCanMatchList() const {
    List<TipElement> tips;
    // The kinds of move are tried from best to worst, and the first that yields any ends the
    // search. One pair of specials thus hides every plain match.
    for (const auto partnerOf : {&AlgorithmAi::PairPartner, &AlgorithmAi::SpecialPartner, &AlgorithmAi::MatchPartner}) {
        for (const auto [r, c] : Cells()) {
            const CellPos partner = CanMove(r, c) ? (this->*partnerOf)(*Element_Arr[r][c]) : kNoCell;
            if (partner != kNoCell) tips.push_back({r, c, partner.x, partner.y});
        }
        if (!tips.empty()) break;
    }
    return tips;
}

CellPos AlgorithmAi::PairPartner(Element& piece) const {
    if (!piece.IsSpecial()) return kNoCell;
    return AboveOrRight(piece, [this](int r, int c) { return CanMove(r, c) && Element_Arr[r][c]->IsSpecial(); });
}

CellPos AlgorithmAi::SpecialPartner(Element& piece) const {
    if (!piece.IsSpecial()) return kNoCell;
    if (piece.m_specialType != SpecialType::Color_Clear) return AboveOrRight(piece, CanMove);
    // A Color_Clear piece may take a neighbour that CanMove would refuse, as long as it is not a
    // goal piece.
    return AboveOrRight(piece, [this](int r, int c) { return PieceAt(r, c) && !Element_Arr[r][c]->IsGoalPiece(); });
}

CellPos AlgorithmAi::MatchPartner(Element& piece) const {
    return AlgorithmValidate::Instance().FindMatchingSwap(piece);
}

void AlgorithmAi::ShowTipAction(const Element& box1, int row2, int col2) {
    const CellPos step = CellPos{row2, col2} - box1.Cell();
    Nudge(box1, step);
    // The target cell may hold no piece; then only the first one leans.
    if (const Element* partner = PieceAt(row2, col2)) Nudge(*partner, CellPos{} - step);
    // After 2 * 0.2 + 0.1 = 0.5 s the count starts again from 0, unless `m_gaming` is set by then.
    gameControl->After(2 * kNudgeSeconds + kNudgePause, [this] {
        if (!gameControl->m_gaming) StartTipAction();
    });
}

}  // namespace vireo
