/*
 * Keeps the half-week's record in the save: which kind runs, when it ends, and the points and
 * level reached. AddPoints only books points; a stage is paid when a caller finds it filled and
 * calls PayStage, or when PayFilledStages catches up. StartIfDue resets the record for the next
 * half-week.
 */
#include "events/books/BookEvent.h"

#include "core/Core.h"
#include "core/popup/UIPopManager.h"
#include "core/reward/Unshown.h"
#include "engine/io/Resources.h"
#include "events/album/PasterManager.h"
#include "events/animals/AnimalManager.h"
#include "platform/analytics/UserEventSdk.h"

namespace vireo::BookEvent {

HalfWeek HalfWeekAt(DateTime now) {
    constexpr int kNoon = 12;
    constexpr int kBookDays = Friday - Monday;
    constexpr int kWeekDays = 7;
    // Counted in days that begin at noon.
    const DateTime day = now.AddHours(-kNoon).Date();
    // Friday 11:00 less 12 hours falls on Thursday, 3 days since Monday, so books run until that
    // day's noon. From Friday noon the count is 4 and drones begin.
    const int sinceMonday = (day.DayOfWeek() + kWeekDays - Monday) % kWeekDays;
    const DateTime mondayNoon = day.AddDays(-sinceMonday).AddHours(kNoon);
    if (sinceMonday < kBookDays) return {BookData::TaskType::book, mondayNoon.AddDays(kBookDays)};
    return {BookData::TaskType::drone, mondayNoon.AddDays(kWeekDays)};
}

void BookEndDate() {
    BookData& data = SaveManager::GetBookData();
    const HalfWeek halfWeek = HalfWeekAt(DateTime::Now());
    data.taskType = halfWeek.taskType;
    data.endDate = halfWeek.endDate;
    Trigger(Event::BookEnd);
}

void StartIfDue() {
    BookData& data = SaveManager::GetBookData();
    if (data.isOpen && DateTime::Now() < data.endDate) return;
    BookEndDate();
    data.isOpen = true;
    data.score = data.level = Global().bookScore = 0;
    // The old half-week's points, which no bar shows now.
    Unshown::Forget(HeldKind::BookPoints);
    SaveManager::SaveGameData();
    UIPopManager::AddPopList(PopLayerName::BookStart);
}

bool IsDrones() {
    return SaveManager::GetBookData().taskType == BookData::TaskType::drone;
}

List<BookStep> LoadStages() {
    const std::string table = IsDrones() ? "Configs/DroneConfigs" : "Configs/BookConfigs";
    return Resources::LoadTable<BookConfigs>(PasterManager::Instance().openCardPack ? table + "2" : table).list;
}

void AddPoints(int points) {
    SaveManager::GetBookData().score += points;
    SaveManager::SaveGameData();
}

bool IsStageFilled(const List<BookStep>& stages) {
    const BookData& data = SaveManager::GetBookData();
    return data.level < stages.Count() && data.score >= stages[data.level].needs;
}

void PayStage(const List<BookStep>& stages, const List<RewardStep>& rewards) {
    BookData& data = SaveManager::GetBookData();
    // The surplus carries over: 130 points on a stage of 100 leave 30 for the next. The level must
    // still be below the count here.
    data.score -= stages[data.level].needs;
    if (++data.level == stages.Count()) data.score = 0;
    AnimalManager::DOAnimalTask(AnimalTaskType::book, 1);
    SaveManager::SaveRewardData(rewards, "book");
    UserEventSdk::Event(IsDrones() ? "DroneEvent" : "BookEvent", "passLv", data.level);
}

// Has to run before StartIfDue, as in BookPanel::InitData: the table is chosen by the saved kind,
// and a new half-week zeroes the score that shows which stages are filled.
List<RewardStep> PayFilledStages() {
    const List<BookStep> stages = LoadStages();
    List<RewardStep> paid;
    while (IsStageFilled(stages)) {
        const List<RewardStep>& rewards = stages[SaveManager::GetBookData().level].list;
        PayStage(stages, rewards);
        paid.insert(paid.end(), rewards.begin(), rewards.end());
    }
    return paid;
}

}  // namespace vireo::BookEvent
