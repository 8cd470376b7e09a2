/*
 * Carries out what a piece does on entering each state, apart from falling. Idle turns a press
 * into one swipe or a tap for AlgorithmSwap, Match looks for a match after a landing, Clear
 * bursts, merges or builds, and Combine sends a newly built special piece on. The states share the
 * flags on Element, which input and matching rely on. Match and Combine switch state again before
 * their OnEnter returns.
 */
#include "board/pieces/ElementStates.h"

#include "obstacles/AlgorithmAction.h"
#include "rules/AlgorithmDown.h"
#include "rules/AlgorithmMatch.h"
#include "rules/AlgorithmSwap.h"
#include "rules/outcome/LevelEvents.h"
#include "rules/specials/AlgorithmSpecial.h"

namespace vireo {
namespace {

constexpr float kSwipePixels = 10;
/// A cleared piece keeps its cell this much longer than its `m_clearTime`.
constexpr float kClearMargin = 0.1f;

// An exact diagonal counts as vertical: (12, -12) gives Down.
Direction DirectionOf(Vec2 swipe) {
    if (std::abs(swipe.x) > std::abs(swipe.y)) return swipe.x < 0 ? Direction::Left : Direction::Right;
    return swipe.y > 0 ? Direction::Up : Direction::Down;
}

}  // namespace

FSMElementManager::FSMElementManager(Element& element)
    : idle(*this, element),
      falling(*this, element),
      match(*this, element),
      clear(*this, element),
      combine(*this, element) {
    AddStates({&idle, &falling, &match, &clear, &combine});
}

Vec2 FSMElement::CellCentre() const {
    return AlgorithmDown::Instance().GetPoint(element.m_row, element.m_col);
}

void FSMElementIdle::OnEnter() {
    element.m_matching = false;
    element.m_idling = true;
}

void FSMElementIdle::OnExit() {
    element.m_idling = false;
}

// The identity check turns away a copy that has a cell's coordinates without being the piece the
// grid holds there.
bool FSMElementIdle::TakesInput() const {
    const AlgorithmSwap& swap = AlgorithmSwap::Instance();
    return !m_drag && element.m_idling && !element.m_stoping && !element.m_matching &&
           swap.PieceAt(element.m_row, element.m_col) == &element && swap.CanMove(element.m_row, element.m_col);
}

void FSMElementIdle::OnPointerDownEvent(const PointerEvent& event) {
    m_beginVec = event.position;
    m_drag = false;
}

void FSMElementIdle::OnPointerDrogEvent(const PointerEvent& event) {
    const Vec2 swipe = event.position - m_beginVec;
    // The longer axis must pass 10 pixels: (10, 3) is not yet a swipe, (11, 3) is.
    if (std::max(std::abs(swipe.x), std::abs(swipe.y)) <= kSwipePixels || element.m_jumping || !TakesInput()) return;

    // Set before the swap, so that later drag events and the release of this press fail
    // TakesInput.
    m_drag = true;
    AlgorithmSwap& swap = AlgorithmSwap::Instance();
    const Direction direction = DirectionOf(swipe);
    const CellPos target = swap.GetElementByDirection(element, direction);
    if (target == kNoCell) return swap.NotSwapAction(element, direction);
    swap.SwapElement(element, target.x, target.y);
}

void FSMElementIdle::OnPointerUpEvent() {
    if (!element.IsSpecial() || !TakesInput()) return;
    if (element.m_specialType == SpecialType::Color_Clear && !AlgorithmSpecial::Instance().HasElementType()) return;
    AlgorithmSwap::Instance().FireByTap(element);
}

void FSMElementMatch::OnEnter() {
    element.m_idling = true;
    AlgorithmMatch& match = AlgorithmMatch::Instance();
    match.gameControl->RequestSettleCheck();
    const bool matched = match.CheckMatchhAutoNew(element.m_row, element.m_col, element.m_type);
    // The match may lie lower in the column and leave this piece out.
    if (matched && manager.CurrentState() != this) return;

    manager.SwitchTo(FSMElementState::Idle);
    if (element.m_swaping) return;
    const Vec2 centre = CellCentre();
    Tween& bounce = element.StartMotion().DefaultEase(Ease::Linear);
    bounce.Scale({1.02f, 0.94f}, 0.1f).Move(centre - Vec2(0, 2), 0.1f);
    bounce.Then().Scale(1, 0.1f).Move(centre + Vec2(0, 1), 0.1f);
    bounce.Then().Move(centre, 0.1f);
}

void FSMElementClear::OnEnter() {
    element.m_matching = true;
    element.m_idling = element.m_swaping = element.m_willFalling = false;
    if (element.IsPlain()) LevelEvents::PieceCleared(element);

    // Reset on reading, since a built piece lives on and must not build again at its next clear.
    if (!std::exchange(element.m_combining, false)) return Burst();
    // Only a piece with an m_buildType turns into the special one; the others slide to its cell.
    element.m_buildType == SpecialType::No_Clear ? Merge() : Build();
}

// The cell stays taken until End: with the default m_clearTime of 0.2 that is 0.3 s, though the
// picture is gone sooner.
void FSMElementClear::Burst() {
    element.After(element.m_clearTime + kClearMargin, [this] { End(); });
    if (element.m_kind == kSpecialKind) {
        element.SetActive(false);
        AlgorithmSpecial::Instance().DoSpecial(element.m_row, element.m_col);
        return;
    }
    element.StartMotion().Scale(0, 0.1f).Call([this] { element.SetActive(false); });
    if (element.IsPlain()) AlgorithmAction::Instance().BoxAction(element.m_row, element.m_col, element.m_type);
}

void FSMElementClear::Merge() {
    element.After(element.m_clearTime + kClearMargin, [this] { End(); });
    const Vec2 site = AlgorithmDown::Instance().GetPoint(element.m_combineVec.x, element.m_combineVec.y);
    element.StartMotion().Move(site, 0.2f).Call([this] { element.SetActive(false); });
}

// No End is scheduled, as the element itself survives. The change waits 0.2 s, the time that
// merging pieces take to slide in, and Combine follows 0.1 s later.
void FSMElementClear::Build() {
    AlgorithmAction::Instance().BuildAction(element.m_row, element.m_col);
    element.StartMotion().Move(CellCentre(), 0.1f);
    element.After(0.2f, [this] {
        const SpecialType type = std::exchange(element.m_buildType, SpecialType::No_Clear);
        element.SetSpectial(type);
        AlgorithmSpecial::Instance().MakeCombine(element.m_row, element.m_col, type);
    });
    element.After(0.3f, [this] { manager.SwitchTo(FSMElementState::Combine); });
}

void FSMElementClear::End() {
    // Makes the removal run once, and not at all when OnDestroy has come first.
    if (std::exchange(element.m_isDestroy, true)) return;
    element.Destroy();
    AlgorithmMatch& match = AlgorithmMatch::Instance();
    // Something thrown may have taken the cell meanwhile.
    if (match.PieceAt(element.m_row, element.m_col) == &element) match.ClearElementData(element.m_row, element.m_col);
    match.gameControl->RequestSettleCheck();
}

void FSMElementCombine::OnEnter() {
    element.m_matching = false;
    // Only a straight drop counts; with just a diagonal way open the piece goes to Idle.
    // SetCurState would not do here, as it starts a fall from Idle alone.
    const bool falls = AlgorithmDown::Instance().CheckFallDown(element.m_row, element.m_col) == FallDirection::Down;
    manager.SwitchTo(falls ? FSMElementState::Falling : FSMElementState::Idle);
}

}  // namespace vireo
