/*
 * Builds the flights as tweens on freshly made objects that destroy themselves at the end. The two
 * hearts differ in their bookkeeping: FlyHeart releases what its caller has held, while
 * FlyUnlimitedHeart holds its minutes itself and releases the same number on landing. Coins leave
 * the held amounts alone.
 */
#include "map/scene/TopBarFlights.h"

#include "core/Core.h"
#include "core/reward/Unshown.h"

namespace vireo {
namespace {

constexpr float kFadeSeconds = 0.1f;

/// Draws back, then speeds to the target, shrinking on the second half of the way.
Tween& Swoop(Tween& tween, Vec2 target, float seconds, float scale) {
    // In a flight of 1 second the shrinking runs from 0.5 to 1. The closing Then makes whatever
    // the caller adds, such as a burst or a release, start on arrival.
    return tween.MoveWorld(target, seconds).Eased(Ease::InBack).Scale(scale, seconds / 2).Delay(seconds / 2).Then();
}

Ref<Object> PopUpHeart(std::string_view path, std::string label, float scale) {
    const Ref<Object> heart = Instantiate(path, Global().UIRoot);
    heart->GetComponentInChildren<Text>()->SetText(std::move(label));
    heart->SetLocalPosition({0, -80});
    Utils::PopScale(heart, 0, scale);
    return heart;
}

}  // namespace

Tween FlyOneCoin(const Ref<Object>& parent, Vec2 start, Vec2 target, float delay, bool burst) {
    const Ref<Object> coin = Instantiate("game_prefabs/coin", parent);
    coin->SetLocalPosition(start);
    // The coin exists from the call on, so it is kept invisible until its delay is over.
    coin->GetOrAddComponent<CanvasGroup>()->alpha = 0;
    Tween flight(coin);
    flight.Wait(delay).Fade(1, kFadeSeconds).Then();
    Swoop(flight, target, 1, 0.8f);
    if (burst)
        flight.Call([target] { Instantiate("game_prefabs/CoinCollect", Global().UIRoot)->SetWorldPosition(target); });
    // The coin arrives 1.1 seconds after its delay: 0.1 to fade in and 1 to fly.
    return flight.Fade(0, kFadeSeconds).ThenDestroy();
}

void FlyHeart(int lives, Vec2 target) {
    const Ref<Object> heart = PopUpHeart("game_prefabs/livesobj", std::to_string(lives), 1);
    Tween flight(heart);
    Swoop(flight.Wait(0.4f), target, 1, 0.8f).Call([lives] { Unshown::Release(HeldKind::Lives, lives); });
    flight.Fade(0, kFadeSeconds).ThenDestroy();
}

void FlyUnlimitedHeart(int minutes, Vec2 target) {
    const Ref<Object> heart = PopUpHeart("game_prefabs/unlimtLiveObj", UnlimitText(minutes), 1.5f);
    // Held before the flight starts, so that the bar does not show the minutes ahead of the heart.
    Unshown::Hold(HeldKind::UnlimitedMinutes, minutes, heart);
    Tween flight(heart);
    Swoop(flight.Wait(0.4f), target, 0.8f, 1).Call([minutes] {
        Unshown::Release(HeldKind::UnlimitedMinutes, minutes);
    });
    flight.Fade(0, kFadeSeconds).ThenDestroy();
}

}  // namespace vireo
