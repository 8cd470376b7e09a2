#include "events/books/BookEvent.h"

#include "core/Core.h"
#include "core/popup/UIPopManager.h"
#include "core/save/OwedBundle.h"
#include "engine/io/Resources.h"
#include "events/album/PasterManager.h"
#include "events/animals/AnimalManager.h"
#include "platform/analytics/UserEventSdk.h"

namespace vireo::BookEvent {
namespace {

/// What a stage's payment adds to the rescue's tasks, in the rescue's own save, by kind: owed from the stage's booking
/// until paid.
constexpr std::string_view kOwedRescueCounts = "book stage's rescue counts", kCoins = "coins", kBooks = "books";

Owed::Payee RescuePayee(std::string_view kind, AnimalTaskType task) {
    return {std::string(kind), std::string(kind), [task] { return AnimalManager::TaskCount(task); },
            [task](int count) { AnimalManager::DOAnimalTask(task, count); }};
}

/// The rescue writes each count as it takes it. The stage's booking is the count of stages paid, which grows with each.
Owed::Payment RescueCountsPayment() {
    return {.payees = {RescuePayee(kCoins, AnimalTaskType::coin), RescuePayee(kBooks, AnimalTaskType::book)},
            .booking = [] { return SaveManager::GetBookData().level; }};
}

}  // namespace

HalfWeek HalfWeekAt(DateTime now) {
    constexpr int kNoon = 12;
    constexpr int kBookDays = Friday - Monday;
    constexpr int kWeekDays = 7;
    // Counted in days that begin at noon.
    const DateTime day = now.AddHours(-kNoon).Date();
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

int PointsToShow() {
    const int points = std::max(Global().bookScore, 0);
    return Global().doubleReward ? 2 * points : points;
}

bool IsStageFilled(const List<BookStep>& stages) {
    const BookData& data = SaveManager::GetBookData();
    return data.level < stages.Count() && data.score >= stages[data.level].needs;
}

void PayStage(const List<BookStep>& stages, const List<RewardStep>& rewards) {
    BookData& data = SaveManager::GetBookData();
    data.score -= stages[data.level].needs;
    if (++data.level == stages.Count()) data.score = 0;
    const RewardConfig bundle{.list = rewards};
    // The rescue's counts are owed before the stage's write, and paid once it is on disk: counted before it, a kill
    // between the two kept them, and the next entry, paying the stage again, counted them twice.
    Owed::Keep(kOwedRescueCounts, {{std::string(kCoins), SaveManager::CoinsOf(bundle)}, {std::string(kBooks), 1}},
               data.level);
    SaveManager::GrantIntoWallet(bundle, "book");
    WriteMainSave();
    PayOwedRescueCounts();
    UserEventSdk::Event(IsDrones() ? "DroneEvent" : "BookEvent", "passLv", data.level);
}

void PayOwedRescueCounts() {
    Owed::Pay(kOwedRescueCounts, RescueCountsPayment());
}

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
