/*
 * Runs a single piece of the merge board through its life: its look, the energy it gathers, its
 * unlocking and its rise in level. Init chooses between item, reward box and releasing box by the
 * code, and SetEnergy or setIsLock then settles the lock. Energy counts as soon as AddEnergy is
 * called, while a routine shows it later and ends in Unlock. That frees an item, but for a reward
 * box it opens the reward, whose claim takes the box off the board and out of the save.
 */
#include "minigames/merge/MergeItem.h"

#include "core/Core.h"
#include "events/album/PasterManager.h"
#include "events/chest/BoxReward.h"
#include "minigames/merge/MergeControl.h"
#include "minigames/merge/MergeManager.h"
#include "minigames/shared/MergeImageConfig.h"

namespace vireo {
namespace {

/// Where a reward box's code, such as "box_03", has its level.
constexpr size_t kBoxLevelPosition = 5;
constexpr float kNudge = 15;

/// The box leaves the save only together with its grant, so that a kill neither loses nor repeats the reward.
void OnClaimBack(const Ref<MergeItem>& box, BoardCell cell, const List<RewardStep>& rewards) {
    // The board may have closed while the reward was showing. The box object is then gone, and
    // only its saved record is left to remove.
    if (box && !box->IsDoomed()) {
        MergeControl::Instance()->RemoveItem(box);
        MergeControl::Instance()->AutoJumpElement();
    }
    std::erase_if(MergeManager::GetMergeConfigData().dataList, [cell](const MergeData& saved) {
        // The lock test spares an unlocked item that the waiting box may just have put on the
        // freed cell.
        return saved.islocked && BoardCell{saved.row, saved.col} == cell;
    });
    MergeManager::SaveData();
    SaveManager::SaveRewardData(rewards, "merge");
}

}  // namespace

DEFINE_COMPONENT(MergeItem)

void MergeItem::Start() {
    Listen(this, Event::MergeSelectElement, &MergeItem::OnSelectElement);
}

void MergeItem::Update() {
    // The flag is cleared only on a frame where a touch begins, since the exchange is not
    // evaluated otherwise.
    if (Input::TouchBegan() && std::exchange(isShow, false)) jinduBg->SetActive(false);
}

void MergeItem::Init(BoardCell cell, const std::string& id) {
    mergeIdStr = id;
    SetGridPosition(cell);
    if (id == kSeedCode) {
        InitSeedBox(cell);
        // A releasing box restored from its code is one that waits, so this replaces the look
        // InitSeedBox has just set.
        return SetSeedBoxWait();
    }
    if (id.starts_with("box")) return InitBox(id);
    const std::optional<MergeId> parsed = MergeId::Parse(id);
    // An unreadable id leaves the kind at 0, which keeps the piece out of pairing, while its text
    // stays in mergeIdStr and is saved again unchanged.
    if (!parsed) return;
    mergeId = *parsed;
    maxLevel = mergeId.TopLevel();
    ShowLevel();
}

void MergeItem::InitBox(const std::string& idstr) {
    curLevel = idstr.size() > kBoxLevelPosition ? idstr[kBoxLevelPosition] - '0' : 0;
    m_isRewardBox = curLevel >= 1 && curLevel <= kGrandBoxLevel;
    if (!m_isRewardBox) return Log::Error("Merge id error!!! {}", idstr);
    if (curLevel < kGrandBoxLevel) return SetLook(Sprite::Load("Reward/box_1_small"), 0.84f);
    SetLook(Sprite::Load("UI/merge/reward"), 0.94f);
    iconImage->SetNativeSize();
}

void MergeItem::InitSeedBox(BoardCell cell) {
    mergeIdStr = kSeedCode;
    SetGridPosition(cell);
    isSeed = true;
    SetLook(Sprite::Load("Reward/box_3_small"), 0.68f);
}

void MergeItem::SetSeedBoxWait() {
    SetLook(Sprite::Load("UI/merge/Bubble box"), 0.9f);
}

void MergeItem::ShowLevel() {
    curLevel = mergeId.level;
    // Where the level has no scale of its own the last one stays: an item rising from level 4 to 5
    // keeps 0.95.
    SetLook(mergeId.Picture(), mergeId.IconScale().value_or(iconLocalScale));
}

void MergeItem::SetLook(Sprite sprite, float scale) {
    iconImage->SetSprite(sprite);
    iconLocalScale = scale;
    // A hint still running would end by scaling the icon back to the old picture's size.
    ResetTip();
}

void MergeItem::SetEnergy(int cur_energy, int max_energy) {
    curEnergy = cur_energy;
    maxEnergy = max_energy;
    jingduText->SetText("{}/{}", curEnergy, maxEnergy);
    jinduBar->SetFill(static_cast<float>(curEnergy) / static_cast<float>(maxEnergy));
    setIsLock(true);
}

void MergeItem::setIsLock(bool isLock) {
    isLocked = isLock;
    iconImage->grey = isLock;
    greyBg->SetActive(isLock);
}

void MergeItem::AddEnergy(int num, float delay) {
    const int startEnergy = curEnergy;
    curEnergy += num;
    if (NeedEnergy() == 0) MergeControl::Instance()->RemoveMergeLockList(this);
    // One routine serves all energy that arrives before it begins. At 3 of 10, gifts of 4 and then
    // 3 give a single roll from 3 to 10, and the second gift's delay is not used.
    if (!std::exchange(isAction, true)) StartRoutine(AddEnergyAtcion(startEnergy, delay));
}

Routine MergeItem::AddEnergyAtcion(int startEnergy, float delay) {
    co_await Wait(0.5f + delay);
    // From here on new energy starts a routine of its own, because this one is about to read the
    // total.
    isAction = false;
    jinduBg->SetActive(true);
    Tween(jinduBar).FillTo(Clamp01(static_cast<float>(curEnergy) / static_cast<float>(maxEnergy)), 0.5f);
    StartRoutine(Utils::RollNumber(jingduText, "{0}/" + std::to_string(maxEnergy), startEnergy, curEnergy));
    co_await Wait(0.5f);
    // Routines can overlap, so the lock is tested again to keep an item from being unlocked twice.
    if (isLocked && NeedEnergy() == 0) {
        Unlock();
        co_await Wait(0.3f);
    }
    jinduBg->SetActive(false);
}

void MergeItem::Unlock() {
    const Ref<Object> bubbles = Instantiate("effect/bubble", Parent());
    bubbles->SetLocalPosition(LocalPosition());
    bubbles->DestroyAfter(2);
    AudioManger::PlaySound("merge/unlock");
    // A reward box stays locked, which is how OnClaimBack recognises its saved record.
    if (m_isRewardBox) return GetBoxReward();

    MergeManager::UnlockItem(mergeId);
    setIsLock(false);
    if (MergeManager::OpenKind(mergeId.kind)) Trigger(Event::UnlockNewOrder, mergeId.kind);
    MergeControl::Instance()->UpdateUi();
    Trigger(Event::SaveMergeData);
}

BookStep MergeItem::BoxStage() const {
    const bool withCards = PasterManager::Instance().openCardPack;
    return LoadRewardStage(withCards ? "UI/merge/MergeBoxReward" : "UI/merge/MergeBoxReward3", curLevel - 1);
}

void MergeItem::GetBoxReward() {
    const BookStep stage = BoxStage();
    // The cell and the rewards are captured by value, as the claim may come when the box no longer
    // exists.
    const auto claim = [box = Ref<MergeItem>(this), cell = Cell(), stage](bool) { OnClaimBack(box, cell, stage.list); };
    const auto chest = Instantiate<BoxReward>(BoxReward::kTemplate, Global().UIRoot);
    chest->SetReward(claim, stage, {0, 0});
    chest->CallBackBeforeCardPacks();
    // Hiding also stops a second energy animation from opening it again.
    SetActive(false);
}

void MergeItem::UpdateLevel() {
    ++mergeId.level;
    mergeIdStr = mergeId.Text();
    MergeManager::UnlockItem(mergeId);
    MergeManager::UpdateLevel(mergeId);
    // Sets iconLocalScale for the new level, which the pop below needs.
    ShowLevel();
    Pop(iconImage, iconLocalScale, 1.5f);
    if (!isMark) PulseFrame();

    const Ref<OrderMgr> orders = MergeControl::Instance()->Orders();
    SetOrderOk(orders->CheckOrderBy(mergeIdStr));
    orders->UpdateOrderUi();
}

void MergeItem::SetOrderOk(bool flag) {
    isOkOrder = flag;
    // The mark is hidden during a drag, but isOkOrder is still set and keeps the item out of
    // pairing.
    ShowOrderMark(flag && !isDragging);
    if (flag) Trigger(Event::CompleteOrderList, mergeIdStr);
}

void MergeItem::ShowOrderMark(bool shown) {
    okBgObj->SetActive(shown);
    gouObj->SetActive(shown);
}

void MergeItem::SetTipAction(BoardCell partner) {
    constexpr float kSeconds = 0.22f, kPause = 0.05f;
    SetAsLastSibling();
    // A partner 3 cells across and 4 up gives a step of (9, 12), always 15 long. The partner must
    // be another cell, since a zero vector has no direction.
    const Vec2 step = kNudge * glm::normalize(Vec2(partner.x - row, partner.y - col));
    Tween nudge(iconImage);
    nudge.Scale(1.3f * iconLocalScale, kSeconds).MoveBy(step, kSeconds).Wait(kPause).MoveBy(-step, kSeconds).Then();
    nudge.MoveBy(step, kSeconds).Wait(kPause).MoveBy(-step, kSeconds).Scale(iconLocalScale, kSeconds);
}

void MergeItem::ResetTip() {
    // Killing the tweens can leave the icon enlarged or off centre, so its scale and place are
    // restored by hand.
    iconImage->KillTweens();
    iconImage->SetScale(iconLocalScale);
    iconImage->SetLocalPosition({0, 0});
}

void MergeItem::PopAction() {
    Tween(this).Scale(1.2f, 0.1f).Then().Scale(1, 0.1f);
}

void MergeItem::OnSelectElement() {
    jinduBg->SetActive(false);
    selectObj->SetActive(false);
}

}  // namespace vireo
