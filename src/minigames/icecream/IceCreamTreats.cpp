// The milk button, and the items that a tap uses up.

#include "core/Core.h"
#include "core/reward/RewardCtrl.h"
#include "core/reward/RewardItem.h"
#include "core/save/OwedRecord.h"
#include "engine/ui/Layout.h"
#include "events/animals/AnimalManager.h"
#include "minigames/icecream/IceCreamNotices.h"
#include "minigames/icecream/IceCreamScene.h"
#include "minigames/shared/MergeImageConfig.h"
#include "offers/PackManager.h"

namespace vireo {
namespace {

/// For each level of pig, its coins of levels 1 to 3.
constexpr Array<Array<int, 3>, 3> kPigCoins{{{3, 2, 0}, {2, 3, 2}, {2, 3, 6}}};
constexpr int kTopCoinValue = 100;
constexpr int kUnlimitedMinutes = 15;
/// What older code left owed of a tap on the milk: what it cost, and what an ordinary tap earns.
constexpr std::string_view kOwedMilk = "ice-cream milk", kMilk = "milk", kRescuePoints = "rescue points";

RewardStep OneOrUnlimited(RewardType type) {
    // A positive amount is a number of pieces; a negative one is minutes of unlimited use, so -15
    // means a quarter of an hour.
    return {type, Random::Range(0, 2) == 1 ? 1 : -kUnlimitedMinutes};
}

// Coins and tools can be used only at their highest level, while seeds, boxes and pigs work at any
// level. Whatever cannot be moved is refused, as are the basic elements.
bool CanConsumeBoardItem(const Ref<IceCreamItem>& item) {
    const bool mustGrow = item->IsCoinElement() || item->IsToolElement();
    return item->IsMovable() && !item->IsBasicElement() && (!mustGrow || item->IsMaxLevel());
}

/// Lets the icons overlap once they outgrow the button.
void FitIcons(const Ref<Object>& button) {
    const Ref<Row> row = button->GetComponent<Row>();
    const float count = static_cast<float>(button->ChildCount());
    // With 4 icons of 40 in a room of 130, 30 is missing. Shared over the 3 gaps that is a spacing
    // of -10, and 160 - 30 fits exactly.
    const float spare = button->Size().x - row->paddingLeft - row->paddingRight - count * button->Child(0)->Size().x;
    row->spacing.x = spare < 0 ? spare / (count - 1) : 0;
}

}  // namespace

void IceCreamScene::OnSeedEvent() {
    // First of all, so that the guide lets go even when the press leads nowhere.
    const bool isGuide = m_guideStep == GuideStep::Seed && m_guide.HasBegun();
    // Cleared only after isGuide has been read from it; the flag then carries the answer through
    // the rest of the press.
    m_guideStep = GuideStep::None;
    m_guide.Hide();
    SpendMilk(isGuide);
    // After what the press has booked, the guided ice cream among it: a kill before finds the guide still due.
    if (isGuide) EndGuide();
}

// Room is checked before milk, and both before anything is spent, so a refused press costs
// nothing.
void IceCreamScene::SpendMilk(bool isGuide) {
    if (EmptyCells().empty()) return Utils::ShowGuideTip2(kNoSpaceTip);
    // A reference into the pack data: the decrement below changes the saved count itself, not a
    // copy.
    int& milk = PackManager::GetPackData().icecream_milk_count;
    if (milk <= 0 && !Global().isDebug) {
        Log::Info("milkCount <= 0!!!");
        return OfferLevel("UI/icecream_merge/MergeGuide1");
    }
    --milk;
    if (isGuide) {
        // The guide's one ice cream, on its cell; it earns no rescue point.
        StartRoutine(JumpGuideElement());
    } else {
        // One milk yields seedSpawnCount ice creams, so 3 of them for a count of 3, but still a
        // single rescue point.
        SpawnOrStore(List<ElementData>(m_state.seedSpawnCount, ElementData::IceCream()), seedBtn->WorldPosition());
        AnimalManager::DOAnimalTask(AnimalTaskType::merge, 1);
    }
    // Saved once the milk is taken and the new items are booked, so the two go into the save
    // together.
    SaveBoard();
    milkText->SetText(milk);
    Trigger(Event::ChangeIcecreamMilkNum);
    if (!isGuide) AudioManger::PlaySound("merge/drag_item");
}

// Settles the record under kOwedMilk. The milk part is taken off the count, and the points go to
// the same animal task that an ordinary press feeds.
void IceCreamScene::PayOwedMilk() {
    Owed::Pay(
        kOwedMilk,
        {{std::string(kMilk), [](int spent) { PackManager::GetPackData().icecream_milk_count -= spent; }},
         {std::string(kRescuePoints), [](int points) { AnimalManager::DOAnimalTask(AnimalTaskType::merge, points); }}});
}

// Only adds icons, up to the current count, so calling it again changes nothing. The button needs
// one child to begin with, as the model for the rest.
void IceCreamScene::InitSeedUI() {
    while (seedBtn->ChildCount() < m_state.seedSpawnCount) Clone(seedBtn->Child(0), seedBtn);
    FitIcons(seedBtn);
}

// Runs as the callback of the notice that ConsumeSeedItem opens, when the count has already been
// raised.
void IceCreamScene::AddSeedUI() {
    InitSeedUI();
    Utils::PopScale(seedBtn->Children().back(), 0, 1);
}

void IceCreamScene::HandleItemDoubleClick(const Ref<IceCreamItem>& item) {
    if (!CanConsumeBoardItem(item)) return;
    switch (item->itemType) {
        case ItemType::Seed: return ConsumeSeedItem(item);
        case ItemType::Box: return ConsumeBoxItem(item);
        case ItemType::Pig: return ConsumePigItem(item);
        case ItemType::Coin: return ConsumeMaxCoinItem(item);
        case ItemType::Tool: return ConsumeMaxToolItem(item);
        case ItemType::Normal: return;
    }
}

void IceCreamScene::ConsumeSeedItem(const Ref<IceCreamItem>& item) {
    RemoveBoardItem(item);
    // At kMostSeeds the item is still used up, but the count stays where it is.
    m_state.seedSpawnCount = std::min(m_state.seedSpawnCount + 1, IceCreamRules::kMostSeeds);
    SaveBoard();
    const auto notice = Instantiate<ShowEfficiencyBoost>("UI/icecream_merge/show_icecream", Global().UIRoot);
    notice->SetCallBack(Bind(&IceCreamScene::AddSeedUI));
    AudioManger::PlaySound("reward2");
}

// Levels count from 1 and stages from 0, so a box of level 1 reads stage 0. Levels above
// kGrandPrizeStage share that stage's reward.
void IceCreamScene::ConsumeBoxItem(const Ref<IceCreamItem>& item) {
    // Read first, so that a damaged table does not cost the box.
    const BookStep stage = LoadRewardStage(kRewardTable, std::min(item->curLevel, kGrandPrizeStage) - 1);
    RemoveBoardItem(item);
    SaveBoard();
    // The rewards are booked before the popup opens, so they do not depend on how it is closed.
    SaveManager::SaveRewardData(stage.list, kRewardReason);
    RewardCtrl::Open(stage)->SetTitle(RewardTitleType::Merge);
}

void IceCreamScene::ConsumePigItem(const Ref<IceCreamItem>& item) {
    // Removed first, so that the pig's own cell is free for its coins. The item must stay readable
    // after this, since its position and level are used next.
    RemoveBoardItem(item);
    SpawnPigCoinRewards(item->WorldPosition(), item->curLevel);
    SaveBoard();
}

void IceCreamScene::SpawnPigCoinRewards(Vec2 spawnWorldPosition, int lv) {
    List<ElementData> coins;
    int level = 0;
    // Each pass moves on one coin level, even when its count is 0. A pig of level 1 gives 3 coins
    // of level 1 and 2 of level 2; any pig above level 3 uses the third row, which makes 11 coins.
    for (const int count : kPigCoins[std::min(lv, kPigCoins.Count()) - 1])
        coins.insert(coins.end(), count, ElementData::Coin(++level));
    SpawnOrStore(coins, spawnWorldPosition);
    AudioManger::PlaySound("coin_appear");
}

// Gives a light ball and either a rocket or TNT. Each of the two is rolled on its own for one
// piece or unlimited time.
void IceCreamScene::ConsumeMaxToolItem(const Ref<IceCreamItem>& item) {
    const RewardType second = Random::Range(0, 2) == 0 ? RewardType::Rocket : RewardType::TNT;
    CashIn(item, {OneOrUnlimited(RewardType::Lightball), OneOrUnlimited(second)});
}

void IceCreamScene::ConsumeMaxCoinItem(const Ref<IceCreamItem>& item) {
    CashIn(item, {{RewardType::Coin, kTopCoinValue}});
}

// The shared end of the top coin and the top tool. Board and rewards are saved before the routine
// starts, which only shows them, so cutting the animation short loses nothing.
void IceCreamScene::CashIn(const Ref<IceCreamItem>& item, const List<RewardStep>& rewards) {
    RemoveBoardItem(item);
    SaveBoard();
    SaveManager::SaveRewardData(rewards, kRewardReason);
    StartRoutine(ShowRewardIcons(rewards, item->WorldPosition()));
}

// Takes its arguments by value: the routine goes on after the caller has returned, and a reference
// to the caller's list would then be dangling.
Routine IceCreamScene::ShowRewardIcons(List<RewardStep> rewards, Vec2 worldPosition) {
    constexpr float kPitch = 90;
    Instantiate("UI/book/RewardIn_3", Global().UIRoot)->SetWorldPosition(worldPosition);
    // Two icons stand at -45 and 45, evenly around the item; a single one rises straight above it.
    Vec2 offset = rewards.Count() == 1 ? Vec2(0, 50) : Vec2(-kPitch / 2, 60);
    for (const RewardStep& reward : rewards) {
        AudioManger::PlaySound("reward2");
        FloatReward(RewardIcon::Create(reward, Global().UIRoot), worldPosition, offset, 0.75f);
        offset.x += kPitch;
        co_await Wait(0.1f);
    }
}

}  // namespace vireo
