/*
 * Holds the two animations that carry an icon onto a side button, and the tables that run the
 * events' bookings and fly-ins. Bookings change the saved progress, while fly-ins only show it, so
 * the two run separately. HopOnto and DriftOnto return their icon so that a caller can tie a
 * held-back share to it.
 */
#include "map/gates/FlyIns.h"

#include "core/Core.h"
#include "core/reward/Unshown.h"

namespace vireo {
namespace {

constexpr float kHopDelay = 0.3f;
constexpr float kHopHeight = 80;
constexpr float kHopSeconds = 0.7f;

using FlyIn = void (*)(const WonLevel&);
constexpr FlyIn kBookings[] = {AddCarnieWins, AddBingoCards, CountSuperBallWin, HoldMinigameShares};
// Candy and bingo cards are missing here because ShowItemIcons flies them, once for each item.
constexpr FlyIn kFlyIns[] = {FlyDuelHits, FlySuperBall, FlyRaceStep, FlyPiggyCoins, FlyTaskCount, FlyMergeBox, FlyMilk};

void Burst(const Ref<Object>& button) {
    // Not in the column, whose layout would make room for it.
    Instantiate("game_prefabs/CoinCollect2", button)->SetLocalPosition({0, 0});
}

}  // namespace

void BookEventWins(const WonLevel& won) {
    // A booking that fails must not cost the others their progress.
    for (const FlyIn booking : kBookings) Guarded([&] { booking(won); });
}

// A kind left out of this list would stay held back after its fly-in was dropped.
void ForgetUnflown() {
    for (const HeldKind kind :
         {HeldKind::BookPoints, HeldKind::ChestSteps, HeldKind::TaskCount, HeldKind::SuperBallWins,
          HeldKind::PiggyCoins, HeldKind::BingoCards, HeldKind::MergeBoxes, HeldKind::Milk})
        Unshown::Forget(kind);
}

void ShowItemIcons(const WonLevel& won) {
    Guarded([&] { FlyCandy(won); });
    Guarded([&] { FlyBingoCard(won); });
}

void RunFlyIns(const WonLevel& won) {
    for (const FlyIn flyIn : kFlyIns) Guarded([&] { flyIn(won); });
}

// Searches the left column first, so a name found in both gives the left button; an unset column
// is skipped.
Ref<Object> WonLevel::Button(std::string_view name) const {
    for (const Ref<Object>& column : {left, right}) {
        if (const Ref<Object> button = column ? column->Find(name) : nullptr) return button;
    }
    return {};
}

Ref<Object> HopOnto(const Ref<Object>& button, const Hop& hop) {
    if (!button) return {};
    const Ref<Object> icon = Instantiate(hop.icon, button);
    if (!hop.label.empty()) icon->GetComponentInChildren<Text>()->SetText(hop.label);
    icon->SetLocalPosition(hop.from);
    Utils::PopScale(icon, hop.delay, hop.scale);
    Tween flight(icon);
    // With no extra delay, the icon waits 0.3 s, jumps for 0.7 s and lands after about 1 s.
    flight.Wait(hop.delay + kHopDelay).Jump(hop.to, kHopHeight, kHopSeconds).ThenDestroy();
    // Copies the callback, because the caller's Hop may be a temporary that is gone before the
    // icon lands.
    flight.OnComplete([button, onLanded = hop.onLanded] {
        Burst(button);
        if (onLanded) onLanded();
    });
    return icon;
}

// Without a button onGone never runs, so callers release their held share themselves in that case.
Ref<Object> DriftOnto(const Ref<Object>& button, std::string_view icon, Action onGone) {
    if (!button) return {};
    AudioManger::PlaySound("vireo1");
    const Ref<Object> item = Instantiate(icon, button);
    // A column left of centre has a negative x, so its items start 90 to 140 to the right of the
    // button; otherwise they start as far to the left.
    const float inwards = button->Parent()->LocalPosition().x < 0 ? 1 : -1;
    item->SetLocalPosition({inwards * Decor::Range(90.f, 140.f), Decor::Range(-50.f, 0.f)});
    item->GetOrAddComponent<CanvasGroup>()->alpha = 0;
    Tween flight(item);
    flight.Fade(1, 0.4f).Jump({0, 0}, kHopHeight, kHopSeconds).Delay(kHopDelay).Call([button] { Burst(button); });
    // The burst marks the landing, but onGone waits until the item has faded out.
    flight.Fade(0, 0.1f).ThenDestroy().OnComplete([onGone] {
        AudioManger::PlaySound("vireo2");
        if (onGone) onGone();
    });
    return item;
}

void FlyCrown(const WonLevel& won) {
    // Relies on the ring being the right column's first child; an inactive ring gets no crown.
    if (const Ref<Object> ring = won.right->Child(0); ring->IsActive()) DriftOnto(ring, "UI/vireopass/icon_crown");
}

}  // namespace vireo
