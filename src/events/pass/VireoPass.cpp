/*
 * Opens the pass's screen, builds its list of levels and plays the unlocking of the premium track.
 * Start copies the record into the screen's own fields and draws from those copies, then
 * ApplyCrowns moves them on and writes them back; claims are not copied but asked of SeasonPass
 * each time. A purchase arrives as an event and changes the cells already built, without making
 * the list anew.
 */
#include "events/pass/VireoPass.h"

#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "core/popup/UIPopManager.h"
#include "events/album/PasterManager.h"

namespace vireo {
namespace {

/// The list's room for the column heads and level 0 above the rows, and for the piggy below them.
constexpr float kRowsTop = 411;
constexpr float kRowsBottom = 459;
/// Only the first locks burst one by one; the others are out of view.
constexpr int kBurstingLocks = 3;

}  // namespace

DEFINE_COMPONENT(VireoPass)

void VireoPass::Start() {
    m_closeBtn->OnClick(this, &VireoPass::OnCloseEvent);
    m_infoBtn->OnClick(this, &VireoPass::OnInfoEvent);
    Listen(this, Event::BuyVireoPass, &VireoPass::OnBuyVireoPass);
    Listen(this, Event::ShowActiveGoldPass, &VireoPass::OnActiveGoldPass);
    Listen(this, Event::GuidePassNext, &VireoPass::GuideNext);
    // InitUi draws from the level, the crowns and the premium flag that InitData copies, so it
    // must come after it.
    InitAdapt();
    InitData();
    InitUi();
    isGuide = SeasonPass::IsGuideAhead();
    // The start popup that leads here is owed until the guide's first reward, though the player came by the button.
    if (isGuide) UIPopManager::Owe(PopLayerName::VireoPassStart);
    // Comes after isGuide is set, since ApplyCrowns reads it at its end to choose between starting
    // the guide and letting taps through.
    StartRoutine(ApplyCrowns());
}

// curExp is 0 until InitData has run, and the header divides by it. Otherwise the header is
// redrawn from the copies, so that a roll stopped halfway does not leave a number in between.
void VireoPass::OnDisable() {
    // Hiding stops the numbers that are still counting.
    if (curExp == 0 || IsDoomed() || Scene::IsUnloading()) return;
    ShowHeader();
}

void VireoPass::OnCloseEvent() {
    AudioManger::PlayButtonSound();
    Destroy();
}

void VireoPass::OpenOver(std::string_view path) {
    AudioManger::PlayButtonSound();
    UIManager::OpenOver(this, path, Global().UIRoot);
}

void VireoPass::InitAdapt() {
    const float factor = Screen::NarrowFactor();
    // Sizes are set in units from before the scaling, hence the division: a canvas 900 wide with a
    // factor of 0.9 gives 1000, which the scale brings back to 900. The header's height is in
    // those units too, so it can be subtracted below.
    const Vec2 canvas = Screen::CanvasSize() / factor;
    const float headerHeight = ban1->Size().y;
    ban1->SetScale(factor);
    ban1->SetSize({canvas.x, headerHeight});
    scrollRect->SetScale(factor);
    scrollRect->SetSize(canvas - Vec2(0, headerHeight));
}

void VireoPass::InitData() {
    const VireoData& pass = SaveManager::GetVireoData();
    passLv = pass.passLv;
    passExp = pass.passExp;
    getExp = pass.getExp;
    pigCoin = pass.pigCoin;
    buyGoldPass = pass.buyGoldPass;
    // Not part of the record but derived from the level, so it has to follow passLv here and
    // wherever the level changes.
    curExp = passList.NeedAt(passLv);
}

void VireoPass::InitUi() {
    const Ref<Object> content = scrollRect->content;
    // With 30 levels this is 411 + 258 × 30 + 459 = 8610.
    content->SetSize({content->Size().x, kRowsTop + kRowHeight * static_cast<float>(passList.Levels()) + kRowsBottom});
    for (int level = 1; level <= passList.Levels(); ++level) CreateItem(level);
    // The model is hidden once every row has been cloned from it.
    item->SetActive(false);

    InitCell(firstGoldItem, Track::Gold, 0);
    InitCell(firstFreeItem, Track::Free, 0);
    firstFreeItem->SetClaim(SeasonPass::IsClaimed(Track::Free, 0), false);
    if (buyGoldPass) {
        // Gold has no reward at level 0, so its cell counts as claimed as soon as the premium pass
        // is owned.
        firstGoldItem->SetClaim(true, false);
        ShowPremium();
    }
    ShowHeader();
    PlaceMarker();
    content->SetAnchoredPosition({0, ScrollFor(passLv)});
}

void VireoPass::CreateItem(int level) {
    const Ref<Object> row = Clone(item, itemPanel);
    row->SetName(fmt::format("level{}", level));
    // Half a row below the row's upper edge: level 1 lies at −540 and level 2 at −798.
    row->SetAnchoredPosition({0, -kRowsTop - kRowHeight * (static_cast<float>(level) - 0.5f)});
    row->Find<Text>("jindubg/Text")->SetText(level);
    const List<Ref<PassItem>> cells = row->GetComponentsInChildren<PassItem>();
    InitCell(cells[0], Track::Gold, level);
    InitCell(cells[1], Track::Free, level);
    goldPassItems.push_back(cells[0]);
    freePassItems.push_back(cells[1]);
    passPanelItems.push_back(row);
    // A level not reached yet keeps its bar unfilled and offers no claim. The lists have been
    // extended by now, as ShowReached looks the cells up in them.
    if (level > passLv) return;
    ShowReached(level, false);
    row->Find<Image>("jindubg/jindu")->SetFill(1);
}

void VireoPass::InitCell(const Ref<PassItem>& cell, Track track, int level) const {
    cell->Init(track, passList.Entry(track, level), level);
    const int pack = SeasonTable::CardPackAt(track, level);
    if (pack > 0 && PasterManager::Instance().openCardPack) cell->SetCardPack(pack);
    if (buyGoldPass) cell->SetUnLock();
}

// Takes levels from 1, as level 0 has its own two cells outside the lists. Gold cells are left
// alone until the premium pass is owned.
void VireoPass::ShowReached(int level, bool isAction) {
    passPanelItems[level - 1]->Find("jindubg/reached")->SetActive(true);
    freePassItems[level - 1]->SetClaim(SeasonPass::IsClaimed(Track::Free, level), isAction);
    if (buyGoldPass) goldPassItems[level - 1]->SetClaim(SeasonPass::IsClaimed(Track::Gold, level), isAction);
}

void VireoPass::ShowPremium() {
    activeObj->GetComponent<Image>()->SetSprite(activeSprite);
    activeObj->GetComponentInChildren<Text>()->SetText("Activated");
    activeObj->SetInteractable(false);
    pigDetialObj->SetSprite(ziSprite2);
    pigLockObj->SetActive(false);
}

void VireoPass::PlaceMarker() {
    // The lower edge of the last reached row. At passLv 3 it is −1185, so the lines lie at −1185
    // and −1443 and the glow at −1314, the middle of row 4. At the top level there is no next row,
    // and all three are hidden.
    const float top = -kRowsTop - kRowHeight * static_cast<float>(passLv);
    const auto place = [&](const Ref<Object>& part, float rows) {
        part->SetActive(passLv < SeasonPass::kMaxLevel);
        part->SetAnchoredPosition({0, top - kRowHeight * rows});
    };
    place(lineObj1, 0);
    place(guangObj, 0.5f);
    place(lineObj2, 1);
}

float VireoPass::ScrollFor(int level) const {
    // Level 10 asks for 2580. The top level asks for 80 more than its rows, 7820, and the line
    // below holds any result within the list's range.
    const float wanted = kRowHeight * static_cast<float>(level) + (level < SeasonPass::kMaxLevel ? 0 : 80);
    return std::min(wanted, scrollRect->Range().y);
}

// Sets the screen's copy alone; neither this nor SaveProgress writes the purchase to the record.
// The touch panel stays up until UnlockPremiumTrack takes it down at its end.
void VireoPass::OnBuyVireoPass() {
    buyGoldPass = true;
    m_touchPanel->SetActive(true);
    SetActive(true);
    ShowPremium();
    StartRoutine(UnlockPremiumTrack());
}

Routine VireoPass::UnlockPremiumTrack() {
    // Stops a list still gliding from a swipe, which could carry it away from the top where the
    // locks burst.
    scrollRect->StopMovement();
    scrollRect->SetVerticalPosition(1);
    co_await Wait(0.2f);
    firstGoldItem->SetUnLock();
    firstGoldItem->SetClaim(true, true);
    co_await Wait(0.5f);
    for (int level = 1; level <= goldPassItems.Count(); ++level) {
        const Ref<PassItem> cell = goldPassItems[level - 1];
        cell->SetUnLock();
        if (level <= passLv) cell->SetClaim(SeasonPass::IsClaimed(Track::Gold, level), true);
        // Past the third level the loop no longer waits, so the remaining cells unlock in one go.
        // Taps are blocked for 0.2 + 0.5 + 3 × 0.5 = 2.2 seconds in all.
        if (level > kBurstingLocks) continue;
        Instantiate("game_prefabs/unlockSpine", cell)->SetLocalPosition(cell->objLock->LocalPosition());
        co_await Wait(0.5f);
    }
    m_touchPanel->SetActive(false);
}

}  // namespace vireo
