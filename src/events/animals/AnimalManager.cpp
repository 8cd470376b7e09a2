/*
 * Keeps the week's rescue in one save file and holds the rules that change it. Play adds to a
 * task's count, a finished row is claimed for score, and enough score makes the page's chest due;
 * paying it turns the page. Counts run on from page to page, while the claimed marks belong to the
 * current page and are cleared with each turn. Once the page index reaches 4 the rescue is over,
 * and code that looks up a need or a chest score by page must rule that out first.
 */
#include "events/animals/AnimalManager.h"

#include "core/Core.h"
#include "engine/base/Strings.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveFile.h"
#include "events/album/PasterManager.h"
#include "events/animals/AnimalTopCtrl.h"

namespace vireo {
namespace {

using enum AnimalTaskType;

constexpr int kRandomTasksLevel = 15;
constexpr int kMergeTaskLevel = 100;
/// Of the first row; the second is worth twice that, and so on.
constexpr Array<int, AnimalSaveData::kPages> kPageScores{30, 40, 50, 80};

const SaveFile<AnimalSaveData> kRescueSave{"AnimalsConfigs.save"};

// Below level 15 the five tasks are fixed. From there they are drawn from seven kinds, or from six
// below level 100, where `merge` is left out. Each pick leaves the pool, so no kind comes twice;
// lookups by type rely on that, as they stop at the first match. The pool must hold at least
// `kRows` kinds.
List<AnimalTaskType> ChooseTasks(int level) {
    if (level < kRandomTasksLevel) return {coin, boom, super_hard, element, rocket};
    List<AnimalTaskType> pool{coin, super_hard, merge, element, boom, rocket, color};
    if (level < kMergeTaskLevel) pool.Remove(merge);
    List<AnimalTaskType> chosen;
    while (chosen.Count() < AnimalSaveData::kRows) {
        chosen.push_back(Random::Pick(pool));
        pool.Remove(chosen.back());
    }
    return chosen;
}

bool IsRunning() {
    return kRescueSave->animal_open && !kRescueSave->IsRescued();
}

// Valid only while the page index is below `kPages`; callers check `IsRescued` or `IsRunning`
// first.
int CurrentNeed(const AnimalDataStep& step) {
    return AnimalManager::Task(step.type).needCounts[kRescueSave->pageIndex];
}

}  // namespace

std::string AnimalTask::Describe(int page) const {
    return Replace(detail, "{0}", FormatCount(needCounts[page]));
}

AnimalManager::AnimalManager()
    : taskDatas(Resources::LoadTable<AnimalData>("UI/animals/AnimalData")),
      m_icons(Resources::LoadTable<AnimalTaskSprites>("UI/animals/AnimalTaskSprites")) {}

AnimalSaveData& AnimalManager::GetAnimalData() {
    return *kRescueSave;
}

void AnimalManager::SaveData() {
    kRescueSave.Save();
}

void AnimalManager::ResetAnimalData() {
    AnimalSaveData& data = GetAnimalData();
    data.stepLists.clear();
    for (const AnimalTaskType type : ChooseTasks(Global().curLevel)) data.stepLists.push_back({static_cast<int>(type)});
    // Must come before the page index is cleared, because `IsRescued` reads it. Type 2 becomes 3,
    // and 5 wraps round to 5 % 5 + 1 = 1. An animal that was not rescued stays for another week.
    if (data.IsRescued()) data.animal_type = data.animal_type % kAnimals + 1;
    data.pageIndex = 0;
    data.animal_total_count = 0;
    data.first_open = true;
    data.hasBoxRewards = {};
    ResetItemRewards();
}

List<RewardStep> AnimalManager::ChestRewards(int page) {
    const bool withPacks = PasterManager::Instance().openCardPack;
    const char* table = withPacks ? "UI/animals/AnimalsBoxReward2" : "UI/animals/AnimalsBoxReward";
    return Resources::LoadTable<BookConfigs>(table).list[page].list;
}

// The five rows of page 0 give 30 + 60 + 90 + 120 + 150 = 450, exactly the first chest's score.
// Page 1 adds 600 and reaches 1050, so each chest needs every row up to its page. Change these
// scores and `kChestScores` together.
int AnimalManager::RowScore(int page, int row) {
    return kPageScores[page] * (row + 1);
}

void AnimalManager::DOAnimalTask(AnimalTaskType type, int num) {
    if (num == 0 || !IsRunning()) return;
    List<AnimalDataStep>& steps = kRescueSave->stepLists;
    const auto step = std::ranges::find(steps, static_cast<int>(type), &AnimalDataStep::type);
    if (step == steps.end()) return;
    // Added before the toast is considered, since `ShowPanel` subtracts `num` again to find the
    // earlier count.
    step->num += num;
    SaveData();
    ShowPanel(*step, num);
}

bool AnimalManager::Counts(AnimalTaskType type) {
    const List<AnimalDataStep>& steps = kRescueSave->stepLists;
    return IsRunning() && std::ranges::find(steps, static_cast<int>(type), &AnimalDataStep::type) != steps.end();
}

int AnimalManager::TaskCount(AnimalTaskType type) {
    const List<AnimalDataStep>& steps = kRescueSave->stepLists;
    const auto step = std::ranges::find(steps, static_cast<int>(type), &AnimalDataStep::type);
    return step == steps.end() ? 0 : step->num;
}

// Only the addition that crosses the need shows the toast. With a need of 10, going from 8 to 11
// does (11 >= 10, 8 < 10), but 11 to 13 does not.
void AnimalManager::ShowPanel(const AnimalDataStep& step, int num) {
    const int need = CurrentNeed(step);
    // The boot scene has nowhere to show it.
    if (step.num < need || step.num - num >= need || !Global().UIRoot2) return;
    const Ref<AnimalTopCtrl> toast = Instantiate<AnimalTopCtrl>("UI/animals/animal_top", Global().UIRoot2);
    toast->Init(step.type, num, need);
    toast->SetDetail(Task(step.type).Describe(kRescueSave->pageIndex));
}

void AnimalManager::DoLevelWin() {
    if (!IsRunning()) return;
    AnimalManager& level = Instance();
    // Each counter is emptied as it is handed over, so the next level starts from zero.
    DOAnimalTask(element, std::exchange(level.elementNum, 0));
    DOAnimalTask(rocket, std::exchange(level.rocketNum, 0));
    DOAnimalTask(boom, std::exchange(level.bombNum, 0));
    DOAnimalTask(color, std::exchange(level.colorNum, 0));
}

void AnimalManager::DoLevelLose() {
    AnimalManager& level = Instance();
    level.elementNum = level.rocketNum = level.bombNum = level.colorNum = 0;
}

void AnimalManager::AddDebugCount() {
    if (kRescueSave->IsRescued()) return;
    for (AnimalDataStep& step : kRescueSave->stepLists) {
        step.num = CurrentNeed(step);
        Log::Info("AddDebugCount {}", step.num);
    }
    SaveData();
}

bool AnimalManager::CanClaim(int row) {
    const AnimalSaveData& data = GetAnimalData();
    // The rescued test comes first, as there is no need to look up beyond the last page.
    if (data.IsRescued() || data.hasItemRewards[row]) return false;
    return data.stepLists[row].num >= CurrentNeed(data.stepLists[row]);
}

bool AnimalManager::HasClaimableRow() {
    for (int row = 0; row < kRescueSave->stepLists.Count(); ++row) {
        if (CanClaim(row)) return true;
    }
    return false;
}

void AnimalManager::SetRewardItem(int row) {
    // A second call for the same row stops here, so its score is added once.
    if (!CanClaim(row)) return;
    kRescueSave->hasItemRewards[row] = true;
    kRescueSave->animal_total_count += RowScore(kRescueSave->pageIndex, row);
    SaveData();
}

bool AnimalManager::IsChestDue() {
    return !kRescueSave->IsRescued() && kRescueSave->animal_total_count >= kChestScores[kRescueSave->pageIndex];
}

void AnimalManager::PayChest() {
    // Read before the index moves on, or the next page's chest would be granted. The caller must
    // have checked `IsChestDue`; it is not tested here.
    const List<RewardStep> rewards = ChestRewards(kRescueSave->pageIndex);
    ++kRescueSave->pageIndex;
    ResetItemRewards();
    SaveData();
    SaveManager::SaveRewardData(rewards, "save_animal");
}

}  // namespace vireo
