#pragma once

// At every entry of the map each event and offer has a gate, which decides by the level and the calendar whether it is
// open, starts its new period, queues its popup and places its button.

#include "core/base/Global.h"
#include "core/base/Periods.h"
#include "core/popup/UIPopManager.h"
#include "core/save/SaveManager.h"

namespace vireo {

/// What a gate goes by, and the two columns for its button.
class MapEntry {
public:
    MapEntry(Ref<Object> leftColumn, Ref<Object> rightColumn) : left(leftColumn), right(rightColumn) {}
    virtual ~MapEntry() = default;

    /// The next level to play.
    const int level = Global().curLevel;
    const DateTime now = DateTime::Now();
    /// Of the year.
    const int day = now.DayOfYear();
    /// Events go left, offers right.
    const Ref<Object> left, right;

    /// Puts the template at the column's end. Fly-ins find it by `name`.
    Ref<Object> AddButton(const Ref<Object>& column, std::string_view path, std::string_view name = {});

protected:
    virtual Ref<Object> CreateButton(std::string_view path, const Ref<Object>& column);
};

/// All the gates, in their order.
void RunGates(MapEntry& entry);

// Events.

void InitMergeBtn(MapEntry& entry);
void InitIcecreamMerge(MapEntry& entry);
void InitAnimalBtn(MapEntry& entry);
void InitCardPack(MapEntry& entry);
void InitLuckyBingo(MapEntry& entry);
void InitSkyRaceBtn(MapEntry& entry);
void InitCarnieReward(MapEntry& entry);
void InitBoxingDuel(MapEntry& entry);
void InitSuperBall(MapEntry& entry);
void InitDailyTask(MapEntry& entry);

// Offers.

void InitStarterPackBtn(MapEntry& entry);
void InitPiggyBtn(MapEntry& entry);
void InitCiclePack(MapEntry& entry);
void InitGrandaPackBtn(MapEntry& entry);
void InitTeamPackBtn(MapEntry& entry);
void InitRemoveAd(MapEntry& entry);
void IniCrazyGift(MapEntry& entry);
void InitCoupon(MapEntry& entry);

// Gates that are out of use: `RunGates` does not list them.

/// An hour of the remove-ads offer, at most once a launch and a day.
void ShowRemoveAdLayer(MapEntry& entry);
/// Opens the circle pack, the chests or both, past the queue.
void ShowCiclePackLayer(const MapEntry& entry, bool isShowPack1, bool isShowPack2);
/// The sale at the end of 2023.
void InitBlackPackBtn(MapEntry& entry);
/// The day's free lives, for a player who has none.
void ShowFreeLives(const MapEntry& entry);

}  // namespace vireo
