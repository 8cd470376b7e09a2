/*
 * Plays a versus intro before a level when a duel is running, and then runs the caller's action.
 * `OpenLevel` creates the screen, `EnterPKGame` slides the two cards in, and a coroutine waits a
 * second before `Hide` slides them out. The action runs when the closing fade ends, about 1.4
 * seconds after the start.
 */
#include "races/duel/DuelLoading.h"

#include "core/Core.h"
#include "races/duel/BoxingDuelManager.h"

namespace vireo {
namespace {

constexpr Vec2 kEntryOffset{600, 0};
constexpr float kRestX = 53;
constexpr float kExitX = 353;

}  // namespace

DEFINE_COMPONENT(DuelLoading)

void DuelLoading::OpenLevel(const Ref<Object>& canvas, Action action) {
    if (!BoxingDuelManager::IsRunning()) return action();
    Instantiate<DuelLoading>("UI/BoxingDuel/DuelLoading", canvas)->EnterPKGame(std::move(action));
    BoxingDuelManager::BeginLevel();
}

void DuelLoading::Start() {
    img_line->SetScale({Screen::CanvasSize().x / ConfigData::designWidth, 1});
    const BoxingDuelData& duel = BoxingDuelManager::GetBoxingDuelData();
    ownItem->InitOwn();
    userItem->InitUser();
    ownItem->SetHp(duel.OwnHp(), false);
    userItem->SetHp(duel.RivalHp(), false);
}

void DuelLoading::EnterPKGame(Action action) {
    ownItem->SetLocalPosition(ownItem->LocalPosition() + kEntryOffset);
    userItem->SetLocalPosition(userItem->LocalPosition() - kEntryOffset);
    SlideCards(kRestX, 0.5f, Ease::OutBack);
    Utils::DoFade(GetComponent<CanvasGroup>(), 0, 1, 0.3f, 0);
    StartRoutine(EnterPKGameAsync(std::move(action)));
}

Routine DuelLoading::EnterPKGameAsync(Action action) {
    co_await Wait(1);
    Hide(action);
}

void DuelLoading::Hide(Action action) {
    SlideCards(kExitX, 0.3f, Ease::InBack);
    // The fade ends at 0.4 seconds, after the 0.3 second slide, so destroying the screen does not
    // cut the slide short. The action is captured by value, as it runs after `Destroy`.
    Utils::DoFade(GetComponent<CanvasGroup>(), 1, 0, 0.3f, 0.1f, [this, action] {
        Destroy();
        action();
    });
}

void DuelLoading::SlideCards(float x, float seconds, Ease ease) {
    Tween(ownItem).MoveX(-x, seconds).Eased(ease);
    Tween(userItem).MoveX(x, seconds).Eased(ease);
}

}  // namespace vireo
