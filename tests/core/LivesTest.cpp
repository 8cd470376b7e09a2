/*
 * Checks how lives are spent, granted and regained as the game's clock is moved by hand. The tests
 * set the saved energy directly or go through LifeManager, and most then read the result from a
 * LivesCounter on screen, so the stored state and the text are checked together.
 */
#include "core/lives/LifeManager.h"
#include "support/UiTest.h"

namespace vireo {
namespace {

struct Lives : UiTest {
    static int& Energy() { return SaveManager::GetWalletData().energy; }

    /// "3 10:00", or "unlimited 59:00".
    static std::string Reading(const Ref<Object>& bar) {
        const Ref<Text> count = bar->Find<Text>("icon/lifeTxt");
        return (count->IsActive() ? count->text : "unlimited") + " " + bar->Find<Text>("timeTxt")->text;
    }
};

TEST_F(Lives, GrowBackWhileTheGameIsClosed) {
    struct Case {
        int lives, minutesAway;
        const char* reading;
    };
    // A life takes 20 minutes: 30 minutes away turn 2 lives into 3 with 10:00 to go. Seven lives,
    // above the cap, stay as they are. A last time 30 minutes ahead adds to the wait, 20 + 30 =
    // 50:00.
    for (const Case& c :
         {Case{0, 80, "4 20:00"}, {0, 100, "5 Full"}, {2, 30, "3 10:00"}, {7, 60, "7 Full"}, {2, -30, "2 50:00"}}) {
        Run("clock \"2026-03-04 10:00:00\"");
        Energy() = c.lives;
        SaveManager::GetSingleData().lastTime = DateTime::Now().AddMinutes(-c.minutesAway);
        const Ref<Object> bar = Show("<LivesCounter/>");
        EXPECT_EQ(Reading(bar), c.reading);
        bar->Destroy();
        Step();
    }
}

TEST_F(Lives, TheClockStartsAtTheFirstSpendAndALifeComesAfterZero) {
    Run("clock +7m");
    const Ref<Object> bar = Show("<LivesCounter/>");
    LifeManager::UseLife(1);
    Run("clock +1198s");
    // The second spend must not restart the countdown: 1198 s and 2.1 s more just pass the 1200 s
    // of a life, so 00:00 shows before the life arrives.
    LifeManager::UseLife(1);
    Pass(2.1);
    EXPECT_EQ(Reading(bar), "3 00:00");
    Pass(1);
    EXPECT_EQ(Reading(bar), "4 20:00");
}

TEST_F(Lives, AddingStopsAtTheCapButNeverTakesLivesAway) {
    Energy() = 7;
    LifeManager::AddLife(1);
    EXPECT_EQ(Energy(), 7);
    Energy() = 2;
    SaveManager::GetVireoData().buyGoldPass = true;
    Show("<LivesCounter/>");
    // With the pass the cap is 8, so 2 + 8 stops there.
    LifeManager::AddLife(8);
    EXPECT_EQ(Energy(), 8);
}

TEST_F(Lives, AnUnlimitedPeriodCountsDownAndEnds) {
    Energy() = 0;
    LifeManager::SetUnlimit(3000);
    LifeManager::SetUnlimit(601);
    const Ref<Object> bar = Show("<LivesCounter/>");
    // Periods add up: 3000 + 601 = 3601 s. Hours show only above 3600 s, hence "60:00" a second
    // later.
    EXPECT_EQ(Reading(bar), "unlimited 01:00:01");
    LifeManager::UseLife(1);
    EXPECT_FALSE(LifeManager::IsNoEnoughLife());
    Pass(1.1);
    EXPECT_EQ(Reading(bar), "unlimited 60:00");
    Run("clock +1h\nwait 1");
    EXPECT_TRUE(LifeManager::IsNoEnoughLife());
    EXPECT_TRUE(Reading(bar).starts_with("0 "));
}

TEST_F(Lives, AGrantIsNotSwallowedByAPeriodThatHasRunOut) {
    LifeManager::SetUnlimit(60);
    Run("clock +1h");
    // Counted from now; added to the end of the old period, it would already be over.
    LifeManager::SetUnlimit(900);
    EXPECT_EQ(LifeManager::UnlimitSecondsLeft(), 900);
}

}  // namespace
}  // namespace vireo
