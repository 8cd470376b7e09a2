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
    AddBoxes(-1);
    MergeManager::CountOpenedBox();
    AudioManger::PlaySound("jam_click");
    ResetTip();

    Saved().seedCount = 0;
    const BoardCell cell = Random::Pick(GetEmptyVec());
    const Ref<MergeItem> box = CreateItem(cell, MergeItem::kSeedCode);
    box->InitSeedBox(cell);
    box->SetWorldPosition(boxBtn->WorldPosition());
    Tween(box).Jump(GetPoint(cell), kJumpHeight, 0.6f).Eased(Ease::OutSine);
    OpenBox(box, 0.7f, Saved().guide_index == kGuideUnseen);
    // The box that the guide points at ends the month's opening, in the frame that books it.
    MergeManager::OpeningSeen();
    ShowBoxNum();
}

Ref<MergeItem> MergeControl::FindSeedBox() const {
    return FindMergeItem(MergeItem::kSeedCode);
}

/// A save that was written while a box was in the air has its cell, but not the mark that it waits.
void MergeControl::ResumeInterruptedBox() {
    const Ref<MergeItem> box = FindSeedBox();
    if (!box) Saved().hasSeed = false;
    if (box && !Saved().hasSeed && !isMerging) OpenBox(box, 0.1f);
}

void MergeControl::AutoJumpElement() {
    Trigger(Event::SaveMergeData);
    if (isMerging) {
        m_jumpIsDue = true;
    } else if (Saved().hasSeed) {
        OpenBox(FindSeedBox(), 0.1f);
    }
}

void MergeControl::OpenBox(const Ref<MergeItem>& box, float delay, bool isGuided) {
    std::optional<List<Ref<MergeItem>>> items = isGuided ? JumpGuideElement(box) : std::nullopt;
    isGuided = items.has_value();
    if (!items) items = ReleaseItems(box);
    OnSaveMergeData();
    StartRoutine(JumpElement(box, std::move(*items), delay, isGuided));
}

/// The box's last item takes its own cell. When the rest do not fit, it stays and waits.
List<Ref<MergeItem>> MergeControl::ReleaseItems(const Ref<MergeItem>& box) {
    const int left = kItemsInBox - Saved().seedCount;
    Saved().hasSeed = GetEmptyVec().Count() < left - 1;
    if (Saved().hasSeed) {
        Saved().seedVec = box->Cell();
    } else {
        SetEmpty(box->Cell());
    }
    List<BoardCell> cells = GetEmptyVec();
    List<Ref<MergeItem>> items;
    for (int i = 0; i < left && !cells.empty(); ++i)
        items.push_back(BookItem(TakeAtRandom(cells), MergeManager::GetSeedElement()));
    return items;
}

Ref<MergeItem> MergeControl::BookItem(BoardCell cell, MergeId id) {
    const Ref<MergeItem> item = CreateItem(cell, id.Text());
    item->isLanding = true;
    item->SetActive(false);
    ++Saved().seedCount;
    return item;
}

/// Shows what `OpenBox` has booked: the box opens, and its items jump out to their cells.
Routine MergeControl::JumpElement(Ref<MergeItem> box, List<Ref<MergeItem>> items, float delay, bool isGuided) {
    isMerging = true;
    co_await Wait(delay);
    const Vec2 from = GetPoint(box->Cell());
    GetMergeItem(box->Cell()) == box ? box->SetSeedBoxWait() : box->Destroy();
    for (const Ref<MergeItem>& item : items) {
        item->isLanding = false;
        item->SetActive(true);
        item->SetLocalPosition(from);
        Tween(item).Jump(GetPoint(item->Cell()), kJumpHeight, 0.45f);
    }
    AudioManger::PlaySound("merge/drag_item");
    co_await Wait(0.5f);
    UpdateUi();
    Trigger(Event::SaveMergeData);
    EndMerging();
    if (isGuided) GuideTip2();
}

void MergeControl::EndMerging() {
    isMerging = false;
    if (std::exchange(m_jumpIsDue, false)) AutoJumpElement();
}

}  // namespace vireo
