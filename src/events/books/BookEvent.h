#pragma once

#include "core/reward/Reward.h"
#include "core/save/SaveData.h"

/// The collection that alternates between books and drones twice a week, on the main save's `BookData`.
///
/// Points stay in `BookData::score` until the stage that they fill has been paid, so none are lost when the map is left
/// or the app stops in between.
namespace vireo::BookEvent {

struct HalfWeek {
    BookData::TaskType taskType;
    DateTime endDate;
};

/// Books from Monday noon to Friday noon, drones for the rest.
HalfWeek HalfWeekAt(DateTime now);
/// Moves the record to the half-week of the clock, without saving.
void BookEndDate();
/// Starts the first half-week, or the next when its time has come, and queues its popup.
void StartIfDue();

bool IsDrones();
/// The running half-week's, with card packs once the album is open.
List<BookStep> LoadStages();

void AddPoints(int points);
/// The current stage has all its points and waits for its payment.
bool IsStageFilled(const List<BookStep>& stages);
/// Grants the rewards for the current stage and moves on to the next in one save. The last stage's surplus is dropped.
void PayStage(const List<BookStep>& stages, const List<RewardStep>& rewards);
/// Pays the stages whose payment was cut short, and gives their rewards.
List<RewardStep> PayFilledStages();
/// The card packs of a stage whose payment a kill cut off, drawn unseen. Early at a map entry, before the album or the
/// stages change.
void PayOwedStagePacks();

}  // namespace vireo::BookEvent
