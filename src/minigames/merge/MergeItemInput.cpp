// How an item of the merge board answers taps and drags.

#include "core/Core.h"
#include "core/reward/Bubbles.h"
#include "minigames/merge/MergeControl.h"
#include "minigames/merge/MergeManager.h"

namespace vireo {
namespace {

// The turning point for both bubbles: they lean to the right on the lower rows and to the left on
// the higher ones.
constexpr int kMiddleRow = 3;
/// Narrow enough to stay on the screen over the outer cells.
constexpr Vec2 kTooltipSize{290, 104};
constexpr float kTooltipHeight = 100;
constexpr float kPreviewHeight = 150;

/// Stands the bubble `x` to the side, with its arrow still over the item.
void PlaceBubble(const Ref<ShowTextObj>& bubble, float x, float y) {
    // The sign of x picks the side and its size goes to SetPoint, so one number sets both the
    // shift and the arrow. An x of 0 takes the RightDown branch.
    bubble->SetLocalPosition({x, y});
    bubble->SetPoint(std::abs(x));
    x > 0 ? bubble->LeftDown() : bubble->RightDown();
}

}  // namespace

bool MergeItem::TakesTouches() const {
    return !isSeed && !MergeControl::Instance()->isTouch;
}

// The event goes out before the lock is looked at, so a press on a locked item also announces a
// new selection. The item's own selectObj is switched on after it, out of reach of whatever the
// event clears.
void MergeItem::OnPointerDown(const PointerEvent&) {
    if (!TakesTouches()) return;
    Trigger(Event::MergeSelectElement);
    AudioManger::PlaySound("merge/move");
    // The sell panel must not go on offering an item that no longer has its frame.
    if (isLocked) return MergeControl::Instance()->HideMergeSell();
    selectObj->SetActive(true);
    MergeControl::Instance()->ShowMergeSell(this);
}

void MergeItem::OnPointerUp(const PointerEvent&) {
    if (!TakesTouches()) return;
    if (isLocked) {
        isShow = true;
        jinduBg->SetActive(true);
        return m_isRewardBox ? PreviewBox() : ExplainLock();
    }
    AnswerRelease();
    MergeControl::Instance()->ResetTip();
}

void MergeItem::ExplainLock() {
    const auto bubble = Instantiate<ShowTextObj>("UI/vireopass/showTextObj", this);
    bubble->SetSize(kTooltipSize);
    bubble->ShowText("Complete more tasks to unlock rewards!");
    // Rows 0 to 3 give 80, 40, 0 and -40. From row 4 the slope is halved: 40 - 20 * 4 is again
    // -40, and row 5 gives -60.
    PlaceBubble(bubble, static_cast<float>(row <= kMiddleRow ? 80 - 40 * row : 40 - 20 * row), kTooltipHeight);
}

void MergeItem::PreviewBox() {
    const List<RewardStep> rewards = BoxStage().list;
    const bool isGrand = curLevel == kGrandBoxLevel;
    const int side = row < kMiddleRow ? 1 : row > kMiddleRow ? -1 : 0;
    // A wider bubble has to move further: three rewards in a low row give 55 * 2 = 110, a single
    // one stays centred at 0, as does any count in the middle row. The grand box takes 122
    // whatever its row.
    const int x = isGrand ? 122 : side * 55 * (rewards.Count() - 1);
    PlaceBubble(ShowBoxes::Create(rewards, this, isGrand), static_cast<float>(x), kPreviewHeight);
}

// The lock and the board's isTouch are checked here alone. OnDrag and OnEndDrag go by isDragging,
// so a drag that has begun is still finished if isTouch goes up meanwhile.
void MergeItem::OnBeginDrag(const PointerEvent& event) {
    if (isLocked || !TakesTouches()) return;
    MergeControl::Instance()->HideGuide2();
    MergeControl::Instance()->StopTip();
    KillTweens();
    ResetTip();
    ShowOrderMark(false);
    Grip(event);
}

void MergeItem::OnDrag(const PointerEvent& event) {
    if (isDragging) Follow(event);
}

void MergeItem::OnEndDrag(const PointerEvent&) {
    // Reads and clears the flag in one step, so an end without a drag, or a second end, drops
    // nothing.
    if (!std::exchange(isDragging, false)) return;
    ShowOrderMark(isOkOrder);
    Drop();
}

// The item's own cell counts as out too, so a release over it goes the same way as a miss: back to
// the cell's centre.
bool MergeItem::IsOutBroad(BoardCell cell) const {
    return !MergeControl::Instance()->IsOnBoard(cell) || cell == Cell();
}

// Tries the outcomes in order: return home, merge, then move or swap. The target is read from
// where the item hangs now, so it must be taken before any tween or reset moves it.
void MergeItem::Drop() {
    const Ref<MergeControl> board = MergeControl::Instance();
    const BoardCell target = MergeControl::GetRowCol(LocalPosition());
    const Vec2 home = MergeControl::GetPoint(Cell());
    const Ref<MergeItem> other = board->GetMergeItem(target);
    if (IsOutBroad(target) || (other && (other->isLocked || other->isSeed || other->isLanding)))
        return SetLocalPosition(home);

    // Two equal items at the top level fail this test and fall through to the swap.
    if (other && other->mergeId == mergeId && curLevel < maxLevel) {
        board->CombineItem(other, this);
        board->ShowMergeSell(other);
        board->AutoJumpElement();
        return;
    }
    if (other) {
        // A movement still running on the other item would pull against the tween that sends it to
        // this item's old cell.
        other->KillTweens();
        Tween(other).Move(home, 0.3f).Eased(Ease::OutBack, 1);
    }
    Tween(this).Move(MergeControl::GetPoint(target), 0.1f);
    board->ChangeMergeItem(this, target);
    AudioManger::PlaySound("gem_click");
}

}  // namespace vireo
