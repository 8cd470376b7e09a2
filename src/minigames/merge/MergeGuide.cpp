// The merge board's first-time guide: open a box, merge a pair, complete an order, open another box. Its later steps
// are shown only on the visit on which it began.

#include "core/Core.h"
#include "minigames/merge/MergeControl.h"
#include "minigames/merge/MergeManager.h"

namespace vireo {
namespace {

constexpr Vec2 kFramePosition{0, 50};
constexpr float kArrowOffset = -180;

struct GuideItem {
    BoardCell cell;
    MergeId id;
};
/// The first two merge into what the first order asks for.
constexpr Array<GuideItem, 3> kGuideItems{{{{2, 8}, {1, 2}}, {{3, 8}, {1, 2}}, {{0, 8}, {2, 1}}}};

int& GuideIndex() {
    return MergeManager::GetMergeConfigData().guide_index;
}

/// False unless the guide stands at `step`.
bool AdvanceFrom(MergeGuideStep step) {
    if (GuideIndex() != step) return false;
    ++GuideIndex();
    return true;
}

}  // namespace

void MergeControl::GuideTip1() {
    if (GuideIndex() != kGuideUnseen || isMerging) return;
    m_guide.Begin();
    PointAtBox("Open the box to obtain items!");
}

void MergeControl::PointAtBox(std::string text) {
    m_guide.PointAt(boxBtn->Parent(), kArrowOffset, std::move(text), kFramePosition);
    boxBtn->OnClick(this, &MergeControl::HideGuide);
}

void MergeControl::HideGuide() {
    boxBtn->clicked.Remove(this, &MergeControl::HideGuide);
    m_guide.Hide();
    m_guide.MoveInto(m_guideRoot);
}

std::optional<List<Ref<MergeItem>>> MergeControl::JumpGuideElement(const Ref<MergeItem>& box) {
    if (GetEmptyVec().Count() + 1 < kGuideItems.Count()) return {};
    SetEmpty(box->Cell());
    List<BoardCell> spare = GetEmptyVec();
    for (const GuideItem& item : kGuideItems) spare.Remove(item.cell);
    List<Ref<MergeItem>> items;
    for (const GuideItem& item : kGuideItems) {
        // A guide that was left before its drag comes again, and finds its earlier items in the way.
        if (const Ref<MergeItem> occupant = GetMergeItem(item.cell)) {
            ChangeMergeItem(occupant, TakeAtRandom(spare));
            Tween(occupant).Move(GetPoint(occupant->Cell()), 0.3f);
        }
        MergeManager::UnlockItem(item.id);
        items.push_back(BookItem(item.cell, item.id));
    }
    return items;
}

void MergeControl::GuideTip2() {
    const Ref<MergeItem> first = GetMergeItem(kGuideItems[0].cell), second = GetMergeItem(kGuideItems[1].cell);
    if (GuideIndex() != kGuideUnseen || !m_guide.HasBegun() || !first || !second) return;
    StopTip();
    m_guide.ShowDrag(first, second, HandDirection::Right, "Merge two of the same level!");
    m_guide.LightCells(GridSize);
}

void MergeControl::HideGuide2() {
    if (AdvanceFrom(kGuideUnseen)) m_guide.Hide();
}

void MergeControl::GuideTip3() {
    if (!AdvanceFrom(kGuideDragged) || !m_guide.HasBegun()) return;
    StopTip();
    m_guide.PointAt(orderMgr->FreezeRow(), kArrowOffset, "You can complete the task!", kFramePosition);
}

bool MergeControl::HideGuide3() {
    if (!AdvanceFrom(kGuideOrderReady)) return false;
    m_guide.Hide();
    orderMgr->ThawRow();
    WhenInFront(2.2f, Bind(&MergeControl::GuideTip4));
    return true;
}

void MergeControl::GuideTip4() {
    if (!m_guide.HasBegun()) return;
    StopTip();
    PointAtBox("Obtain Items");
}

}  // namespace vireo
