/*
 * Runs the reward popup from reveal to claim. SetRewardNoBox stores the callback and starts
 * Reveal, which places the items one by one at positions read from a temporary RewardSlots layout
 * and only then lets a tap through; the tap starts Claim. Claim shrinks everything away and hands
 * the card-pack levels collected during the reveal to OpenCardPacks, which calls the callback
 * last. The items hang under UIRoot and not under the popup, so the popup keeps its own list of
 * them to remove.
 */
#include "core/reward/RewardCtrl.h"

#include "core/Core.h"
#include "core/reward/RewardItem.h"
#include "engine/ui/TapLock.h"
#include "events/album/PasterReward.h"

namespace vireo {
namespace {

/// More than this many take a fourth column and push the texts apart.
constexpr int kUsualRewards = 9;
constexpr float kShrinkSeconds = 0.2f;

void MoveUp(const Ref<Object>& object, float distance) {
    object->SetLocalPosition(object->LocalPosition() + Vec2(0, distance));
}

// A reward that is not a card pack comes to 0.88 alone, 0.8 in a pair and 0.72 from three on; a
// card pack to 1.1, 1 and 0.9.
float ItemScale(RewardType type, int count) {
    const float base = IsCardPack(type) ? 1 : 0.8f;
    if (count == 2) return base;
    return base * (count == 1 ? 1.1f : 0.9f);
}

}  // namespace

DEFINE_COMPONENT(RewardTitleCtrl)
DEFINE_COMPONENT(RewardSlots)
DEFINE_COMPONENT(RewardCtrl)

void OpenCardPacks(List<int> levels, RewardAction action, bool flag) {
    if (levels.empty()) {
        if (action) action(flag);
        return;
    }
    const int level = levels.front();
    levels.RemoveAt(0);
    // The popup may call this after the function has returned, so the shortened list and the
    // action are captured by value. Each round removes one level, and the empty list ends the
    // chain.
    const auto openRest = [levels, action](bool lastFlag) { OpenCardPacks(levels, action, lastFlag); };
    PasterReward::Open(level, openRest, Global().UIRoot);
}

void VanishInSparkle(const Ref<Object>& item) {
    Tween(item).Scale(0, kShrinkSeconds).OnComplete([item] {
        Instantiate("Lizi/last2", item->Parent())->SetWorldPosition(item->WorldPosition());
        item->Destroy();
    });
}

void RewardTitleCtrl::SetRewardTitle(RewardTitleType type) {
    const Ref<Image> image = GetComponent<Image>();
    // The enumerator is the index, so the sprites must follow the order of RewardTitleType,
    // starting with one for None.
    image->SetSprite(titleSps[static_cast<int>(type)]);
    image->SetNativeSize();
}

void RewardSlots::Arrange(int count) {
    const int columns = count > kUsualRewards ? 4 : count == 4 ? 2 : 3;
    const int rows = (count + columns - 1) / columns;
    const Vec2 step = Vec2(columns > 3 ? pitch.x * 0.85f : pitch.x, -pitch.y) * Screen::NarrowFactor();
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // The last row may be shorter and is centred on its own width: of five rewards, the fourth
        // and fifth stand half a pitch left and right of the middle.
        const int inRow = std::min(columns, count - row * columns);
        Child(i)->SetLocalPosition((Vec2(i % columns, row) - Vec2(inRow - 1, rows - 1) * 0.5f) * step);
    }
}

Ref<RewardCtrl> RewardCtrl::Open(const BookStep& stage, RewardAction action) {
    const Ref<RewardCtrl> popup = Instantiate<RewardCtrl>("Reward/Reward", Global().UIRoot);
    popup->SetRewardNoBox(std::move(action), stage);
    return popup;
}

void RewardCtrl::Awake() {
    m_tilleObj->SetScale(Screen::NarrowFactor());
    m_continueText->SetScale(Screen::NarrowFactor());
    m_continueText->SetActive(false);
}

void RewardCtrl::SetRewardNoBox(RewardAction action, const BookStep& stage) {
    m_action = std::move(action);
    Utils::PopScaleSoon(m_tilleObj, 0, Screen::NarrowFactor());
    if (stage.list.Count() > kUsualRewards) {
        MoveUp(m_tilleObj, 100);
        MoveUp(detailText, 100);
        MoveUp(m_continueText, -100);
    }
    m_acceptsTap = false;
    StartRoutine(Reveal(stage.list));
}

void RewardCtrl::SetDetailText() {
    Utils::PopScale(detailText, 0.2f, 1);
}

// The list is taken by value because the routine goes on after the caller's stage may be gone.
// With three rewards m_acceptsTap turns true after about 0.8 seconds: 0.2, three times 0.1, and
// 0.3.
Routine RewardCtrl::Reveal(List<RewardStep> rewards) {
    co_await Wait(0.2f);
    Log::Info("count {}", rewards.Count());
    const Ref<RewardSlots> slots = Instantiate<RewardSlots>("Reward/rewardPos", Global().UIRoot);
    slots->Arrange(rewards.Count());
    for (int i = 0; i < rewards.Count(); ++i) {
        ShowReward(rewards[i], slots->Child(i)->LocalPosition(), rewards.Count());
        co_await Wait(0.1f);
    }
    slots->Destroy();
    co_await Wait(0.3f);
    Utils::PopScale(m_continueText, 0.2f, 1);
    m_acceptsTap = true;
    TapLock::Hold(this, kClaimLockSeconds, m_continueText);
}

void RewardCtrl::ShowReward(const RewardStep& step, Vec2 position, int count) {
    const Ref<RewardItem> item = Instantiate<RewardItem>(rewardItemPrefab, Global().UIRoot);
    item->SetLocalPosition(position);
    item->InitStep(step);
    if (IsCardPack(step.type)) cardPackList.push_back(CardPackLevel(step.type));
    if (count <= 2) Utils::SetLiziScale(item->Child(0), count == 1 ? 1.2f : 1.1f);
    Utils::PopScale(item, 0, ItemScale(step.type, count) * Screen::NarrowFactor());
    m_rewardItmes.push_back(item);

    AudioManger::PlaySoundAndHit("vireo3");
    Instantiate("UI/book/RewardIn_6", Global().UIRoot)->SetLocalPosition(position);
}

void RewardCtrl::OnPointerClick(const PointerEvent&) {
    // Reading and clearing the flag in one step means that a second tap cannot start another
    // Claim.
    if (std::exchange(m_acceptsTap, false)) StartRoutine(Claim());
}

Routine RewardCtrl::Claim() {
    Tween(m_tilleObj).Scale(0, kShrinkSeconds).On(detailText).Scale(0, kShrinkSeconds);
    Tween(m_continueText).Scale(0, kShrinkSeconds);
    for (const Ref<Object>& item : m_rewardItmes) VanishInSparkle(item);
    m_rewardItmes.clear();
    co_await Wait(kShrinkSeconds);
    // Without packs, OpenCardPacks below runs the action straight away with false; with packs, the
    // popup stays 0.3 seconds longer while the first one opens.
    if (cardPackList.empty()) {
        Destroy();
    } else {
        co_await Wait(0.2f);
        DestroyAfter(0.3f);
    }
    OpenCardPacks(cardPackList, m_action);
}

Routine RewardCtrl::DoFireWork() {
    co_await Wait(0.2f);
    const Ref<Object> firework = Instantiate("game_prefabs/FireWork", this);
    firework->SetLocalPosition({Decor::Range(-100, 100), Decor::Range(50, 300)});
    firework->DestroyAfter(2);
    co_await Wait(0.6f);
}

}  // namespace vireo
