#pragma once

// A won level books each running event's share in the frame its win is saved; back on the map, an icon hops onto the
// event's button to show it. A button that counts the share holds it back (`core/reward/Unshown.h`) until its icon
// lands, and shows it at once when there is no icon to fly.

#include "engine/anim/Tween.h"

namespace vireo {

/// What a fly-in goes by.
struct WonLevel {
    /// The next level to play.
    int level = 0;
    /// 1, 3 or 5 by difficulty, and twice that under the double reward.
    int items = 0;
    /// In a booking, the coins that the level gave, before the bonus phase's; 0 in a fly-in.
    int coins = 0;
    Ref<Object> left{}, right{};

    /// Empty when the map has no such button. That skips the icon.
    Ref<Object> Button(std::string_view name) const;
};

/// An icon that appears beside a side button and hops onto it. Positions are local to the button.
struct Hop {
    std::string_view icon;
    Vec2 from{120, -30};
    Vec2 to{0, -20};
    float scale = 1;
    float delay = 0;
    /// For the icon's text, if it has one.
    std::string label{};
    Action onLanded{};
};

/// The icon pops in, and bursts when it lands. Gives the icon; without a button, does nothing.
Ref<Object> HopOnto(const Ref<Object>& button, const Hop& hop);
/// One of a stream of items, which fades in at a random place on the button's inner side, and out again on the button.
/// Gives the item; without a button, does nothing.
Ref<Object> DriftOnto(const Ref<Object>& button, std::string_view icon, Action onGone = {});

/// The shares of the events, without buttons. Each saves what it books.
void BookEventWins(const WonLevel& won);
/// What a won level's shares hold back on their buttons, for fly-ins that will not come: the next level's, or a map's
/// entered without the return from that win. Its buttons show all that is booked.
void ForgetUnflown();
/// The icons that fly once for each item.
void ShowItemIcons(const WonLevel& won);
/// The icons that fly once, in their order. They book nothing.
void RunFlyIns(const WonLevel& won);

void FlyCrown(const WonLevel& won);
void FlyCandy(const WonLevel& won);
void AddCarnieWins(const WonLevel& won);
void FlyBingoCard(const WonLevel& won);
void AddBingoCards(const WonLevel& won);
void FlyDuelHits(const WonLevel& won);
void CountSuperBallWin(const WonLevel& won);
void FlySuperBall(const WonLevel& won);
void FlyRaceStep(const WonLevel& won);
void FlyPiggyCoins(const WonLevel& won);
void FlyTaskCount(const WonLevel& won);
/// The merge box and the milk, which the level's shares pay.
void HoldMinigameShares(const WonLevel& won);
void FlyMergeBox(const WonLevel& won);
void FlyMilk(const WonLevel& won);

}  // namespace vireo
