// The boxes that won levels earn, and how they release their items.

#include "core/Core.h"
#include "engine/io/Prefs.h"
#include "minigames/merge/MergeControl.h"
#include "minigames/merge/MergeManager.h"

namespace vireo {
namespace {

constexpr int kItemsInBox = 10;
constexpr int kDebugBoxes = 50;
constexpr float kJumpHeight = 100;

MergeConfigData& Saved() {
    return MergeManager::GetMergeConfigData();
}

}  // namespace

void MergeControl::ShowBoxNum() {
    curboxNumText->SetText(Saved().mergeBoxNum);
    curboxNumText->Parent()->SetActive(Saved().mergeBoxNum != 0);
    boxNumText->SetText(Prefs::GetInt(MergeManager::kOpenedBoxesPref));
    boxNumText->Parent()->SetActive(Global().isDebug);
}

void MergeControl::AddBoxes(int count) {
    Saved().mergeBoxNum += count;
    ShowBoxNum();
    Trigger(Event::ChangeMergeBoxNum);
}

void MergeControl::OnBoxEvent() {
    if (Saved().hasSeed || isMerging) return;
    if (Saved().mergeBoxNum <= 0) {
        OfferLevel("UI/merge/MergeGuide1");
        if (!Global().isDebug) return;
        AddBoxes(kDebugBoxes);
        return OnSaveMergeData();
    }
    if (!HasEmptyCell()) return;
    Prefs::SetInt(MergeManager::kOpenedBoxesPref, Prefs::GetInt(MergeManager::kOpenedBoxesPref) + 1);
    AddBoxes(-1);
    AudioManger::PlaySound("jam_click");
    ResetTip();

    Saved().seedCount = 0;
    const BoardCell cell = Random::Pick(GetEmptyVec());
    const Ref<MergeItem> box = CreateItem(cell, MergeItem::kSeedCode);
    box->InitSeedBox(cell);
    box->SetWorldPosition(boxBtn->WorldPosition());
    Tween(box).Jump(GetPoint(cell), kJumpHeight, 0.6f).Eased(Ease::OutSine);
    StartRoutine(JumpElement(box, 0.7f, Saved().guide_index == kGuideUnseen));
}

Ref<MergeItem> MergeControl::FindSeedBox() const {
    return FindMergeItem(MergeItem::kSeedCode);
}

/// A save that was written while a box was in the air has its cell, but not the mark that it waits.
void MergeControl::ResumeInterruptedBox() {
    const Ref<MergeItem> box = FindSeedBox();
    if (!box) Saved().hasSeed = false;
    if (box && !Saved().hasSeed && !isMerging) StartRoutine(JumpElement(box, 0.1f));
}

void MergeControl::AutoJumpElement() {
    Trigger(Event::SaveMergeData);
    if (isMerging) {
        m_jumpIsDue = true;
    } else if (Saved().hasSeed) {
        StartRoutine(JumpElement(FindSeedBox(), 0.1f));
    }
}

Routine MergeControl::JumpElement(Ref<MergeItem> box, float delay, bool isGuided) {
    isMerging = true;
    co_await Wait(delay);
    isGuided = isGuided && JumpGuideElement(box);
    if (!isGuided) ReleaseItems(box);
    AudioManger::PlaySound("merge/drag_item");
    co_await Wait(0.5f);
    UpdateUi();
    Trigger(Event::SaveMergeData);
    EndMerging();
    if (isGuided) GuideTip2();
}

/// The box's last item takes its own cell. When the rest do not fit, it stays and waits.
void MergeControl::ReleaseItems(const Ref<MergeItem>& box) {
    const int left = kItemsInBox - Saved().seedCount;
    Saved().hasSeed = GetEmptyVec().Count() < left - 1;
    if (Saved().hasSeed) {
        Saved().seedVec = box->Cell();
        box->SetSeedBoxWait();
    } else {
        RemoveItem(box);
    }
    List<BoardCell> cells = GetEmptyVec();
    for (int i = 0; i < left && !cells.empty(); ++i) {
        const BoardCell cell = TakeAtRandom(cells);
        JumpOut(box->Cell(), cell, MergeManager::GetSeedElement());
    }
}

void MergeControl::JumpOut(BoardCell from, BoardCell to, MergeId id) {
    const Ref<MergeItem> item = CreateItem(to, id.Text());
    item->SetLocalPosition(GetPoint(from));
    Tween(item).Jump(GetPoint(to), kJumpHeight, 0.45f);
    ++Saved().seedCount;
}

void MergeControl::EndMerging() {
    isMerging = false;
    if (std::exchange(m_jumpIsDue, false)) AutoJumpElement();
}

}  // namespace vireo
