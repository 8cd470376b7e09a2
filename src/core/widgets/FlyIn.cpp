/*
 * Sends icons from one point to another, each on its own tween: it pops up while scattering, waits
 * its turn, arcs to the target and is destroyed. Each landing goes through `Land`, which plays the
 * sound and runs the callbacks. The coin flight is a preset of the same path.
 */
#include "core/widgets/FlyIn.h"

#include "core/audio/AudioManger.h"
#include "engine/Engine.h"

namespace vireo {
namespace {

constexpr float kAppearSeconds = 0.25f;
constexpr float kArcHeight = -0.5f;
constexpr float kLandingScale = 0.7f;
// Caps the icons, not the sum: 250 coins fly as 10 icons, 3 coins as 3.
constexpr int kMostCoins = 10;

Ref<Object> CreateIcon(const Ref<Object>& parent, const Flight& flight) {
    const Ref<Image> icon = CreateObject("FlyingIcon", parent)->AddComponent<Image>();
    icon->SetSprite(flight.sprite);
    icon->keepAspect = true;
    icon->SetSize(Vec2(flight.size));
    icon->SetWorldPosition(flight.from);
    icon->SetScale(0);
    return icon;
}

void Land(const Flight& flight, bool isLast) {
    if (!flight.sound.empty()) AudioManger::PlaySoundAndHit(flight.sound);
    if (flight.onEach) flight.onEach();
    if (isLast && flight.onDone) flight.onDone();
}

}  // namespace

void FlyIcons(const Ref<Object>& parent, const Flight& flight) {
    // With no icon to land, nothing else would call `onDone`.
    if (flight.count <= 0 && flight.onDone) return flight.onDone();
    // One copy serves all the tweens, which land after this function has returned and the caller's
    // `flight` may be gone.
    const auto shared = std::make_shared<const Flight>(flight);
    for (int i = 0; i < flight.count; ++i) {
        const Vec2 scatter = Vec2(Decor::Range(-1.f, 1.f), Decor::Range(-1.f, 1.f)) * flight.spread;
        Tween tween(CreateIcon(parent, flight));
        tween.OwnedBy(SceneOwner()).Scale(1, kAppearSeconds).Eased(Ease::OutBack).MoveBy(scatter, kAppearSeconds);
        // Staggers the departures: with a gap of 0.1 the third icon waits 0.2 seconds.
        tween.Wait(flight.gap * static_cast<float>(i));
        tween.JumpWorld(flight.to, kArcHeight, flight.seconds).Eased(Ease::InQuad);
        tween.Scale(kLandingScale, flight.seconds).Eased(Ease::InQuad).ThenDestroy();
        tween.OnComplete([shared, isLast = i + 1 == flight.count] { Land(*shared, isLast); });
    }
}

void FlyCoins(const Ref<Object>& parent, Vec2 from, Vec2 to, int amount, Action onDone) {
    AudioManger::PlaySound("coin_appear");
    FlyIcons(parent, {.sprite = "ui/coin",
                      .from = from,
                      .to = to,
                      .count = std::min(amount, kMostCoins),
                      .size = 68,
                      .spread = 70,
                      .sound = "coin_collect",
                      .onDone = std::move(onDone)});
}

}  // namespace vireo
