// Each counter on the map that a won level feeds shows the win only as its fly-in lands, and what has been booked after
// a kill or a fly-in cut short.

#include "core/widgets/CountdownLabel.h"
#include "events/books/BookEvent.h"
#include "map/MapTest.h"
#include "minigames/merge/MergeManager.h"
#include "races/tasks/TaskManager.h"

namespace vireo {
namespace {

constexpr int kLevel = 300;

Ref<Object> Named(const Ref<Object>& under, std::string_view name) {
    for (const Ref<Object>& child : under->Children()) {
        if (child->Name() == name) return child;
        if (const Ref<Object> found = Named(child, name)) return found;
    }
    return {};
}

/// An icon that has flown onto it, with its "+3".
bool IsFlying(const Ref<Component>& part, const Ref<Object>& counter) {
    for (Ref<Object> object = part->Parent(); object && object != counter; object = object->Parent()) {
        if (object->Name().ends_with("(Clone)")) return true;
    }
    return part->Name().ends_with("(Clone)");
}

/// What a counter shows on screen: its dots, bars and texts, without its countdown and the icons that fly onto it.
std::string Shows(std::string_view counter) {
    const Ref<Object> found = Named(Scene::Root(), counter);
    if (!found) return "missing";
    std::string shown;
    for (const Ref<Image>& image : found->GetComponentsInChildren<Image>()) {
        if (IsFlying(image, found) || image->GetComponentInParent<CountdownLabel>()) continue;
        shown += image->Name() + "|";
        if (image->fill != Fill::None) shown += fmt::format("{:.3f}|", image->fillAmount);
    }
    for (const Ref<Text>& text : found->GetComponentsInChildren<Text>()) {
        if (!IsFlying(text, found) && !text->GetComponentInParent<CountdownLabel>()) shown += text->text + "|";
    }
    return shown;
}

struct Counter {
    const char* name;
    /// The icon that flies onto it, as the driver finds it.
    const char* icon;
};

/// In the order in which their icons fly.
// clang-format off
const Counter kCounters[] = {
    {"bookPanel", "bookNode"},
    {"CarnieBtn", "CarnieBtn/icon_candy(Clone)"},
    {"BingoBtn", "BingoBtn/Image1(Clone)"},
    {"SuperBallBtn", "SuperBallBtn/ball(Clone)"},
    {"piggyBtn", "piggyBtn/icon(Clone)"},
    {"taskBtn", "taskBtn/Image(Clone)"},
    {"MergeBtn", "MergeBtn/Image(Clone)"},
};
// clang-format on

class FlyInCounters : public MapTest {
protected:
    /// Every counter open, each one win short of a change that shows: a tier of the task, the first bingo card.
    void SetUp() override {
        MapTest::SetUp();
        // A Thursday, when the chests and the super ball run.
        Run("clock \"2026-03-12 10:00:00\"");
        Launch(kLevel);
        GameProgress& progress = Progress();
        progress.carnie_open = true;
        progress.carnie_progress_lv = 3;
        progress.bingo_open = true;
        progress.bingoCardNum = 0;
        MergeManager::GetMergeConfigData().mergeBoxNum = 0;
        progress.superball_count = 4;
        progress.piggy_coin = 1000;
        progress.task_type = static_cast<int>(DailyTask::GreenPieces);
        progress.task_index = 0;
        progress.task_num = TaskManager::Tiers()[0].collect - 1;
        SaveManager::GetBookData().score = 1;
        Run("quit\nlaunch\ndismiss");
        TurnToPage(MapPage::Main);
        for (const Counter& counter : kCounters) m_before[counter.name] = Shows(counter.name);
        ServeEasyLevelWithGreens();
        TapPlay();
        WinAndReturn();
    }

    /// Won by one move that clears three green pieces, with two moves left for the book's points.
    void ServeEasyLevelWithGreens() {
        Run(fmt::format(R"(level {} "moves 3;goals green:3;g g b y;r b g r;y r y b;b y p p")", kLevel));
    }

    std::map<std::string, std::string, std::less<>> m_before;
};

TEST_F(FlyInCounters, EachMovesAsItsIconLandsAndShowsWhatIsBookedAfterAKill) {
    std::map<std::string, std::string, std::less<>> landed;
    for (const Counter& counter : kCounters) {
        SCOPED_TRACE(counter.name);
        Run(fmt::format("until {}", counter.icon));
        EXPECT_EQ(Shows(counter.name), m_before[counter.name]) << "before its icon lands";
    }
    Run("wait 5\ndismiss");
    for (const Counter& counter : kCounters) {
        SCOPED_TRACE(counter.name);
        landed[counter.name] = Shows(counter.name);
        EXPECT_NE(landed[counter.name], m_before[counter.name]) << "as its icon has landed";
    }

    Run("kill\nlaunch\ndismiss");
    TurnToPage(MapPage::Main);
    for (const Counter& counter : kCounters) EXPECT_EQ(Shows(counter.name), landed[counter.name]) << counter.name;
}

/// A kill in mid-flight, and a map entered again while the icons fly, show what the win booked.
TEST_F(FlyInCounters, EachShowsWhatIsBookedWhenItsFlyInIsCutShort) {
    Run("until CarnieBtn/icon_candy(Clone)");
    Scene::Load("MainScene");
    Run("wait 3\ndismiss");
    TurnToPage(MapPage::Main);
    std::map<std::string, std::string, std::less<>> entered;
    for (const Counter& counter : kCounters) entered[counter.name] = Shows(counter.name);

    Run("kill\nlaunch\ndismiss");
    TurnToPage(MapPage::Main);
    for (const Counter& counter : kCounters) {
        SCOPED_TRACE(counter.name);
        EXPECT_EQ(entered[counter.name], Shows(counter.name));
        EXPECT_NE(entered[counter.name], m_before[counter.name]);
    }
}

}  // namespace
}  // namespace vireo
