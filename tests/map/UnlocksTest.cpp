// Which feature the real map shows at which level and on which date.

#include "core/popup/UIManager.h"
#include "core/popup/UIPopManager.h"
#include "drive/Targets.h"
#include "map/MapTest.h"
#include "team/UserManager.h"

namespace vireo {
namespace {

using Names = List<std::string>;

constexpr int kCouponLevel = 35;

std::string Joined(const Names& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
    return text;
}

std::string NameOf(const Ref<Object>& object) {
    return object->Name().substr(0, object->Name().find('('));
}

class Unlocks : public MapTest {
protected:
    static Ref<Object> OnMainPage(std::string_view name) {
        return Scene::Find("Canvas/pager/pages/mainPage")->Find(name);
    }

    /// Comes to the map from a win that has earned nothing.
    void Arrive(int level) {
        Wallet().curLevel = level;
        Global().playNext = true;
        // The coupon is offered until it is scratched.
        Global().playCount = level <= kCouponLevel ? 1 : 0;
        Scene::Load("MainScene");
        Pass(0.2);
    }

    /// Takes away each popup that opens, however many there are.
    Names PopupsThatOpen() {
        constexpr int kQuietLooks = 12;
        Names names;
        for (int quiet = 0; quiet < kQuietLooks; ++quiet) {
            Global().popLayerNum = 0;
            Pass(0.25);
            for (const Ref<UIInterface>& popup : Scene::Root()->GetComponentsInChildren<UIInterface>()) {
                names.push_back(NameOf(popup));
                popup->isReward = false;
                popup->Destroy();
                quiet = 0;
            }
        }
        return names;
    }

    static Names ButtonsOf(std::string_view column) {
        Names names;
        for (const Ref<Object>& button : OnMainPage(column)->Children()) {
            if (button->IsActive()) names.push_back(NameOf(button));
        }
        return names;
    }

    static Names AllButtons() {
        Names names = ButtonsOf("leftPanel");
        for (const std::string& name : ButtonsOf("rightPanel")) names.push_back(name);
        if (OnMainPage("bookPanel")->IsActive()) names.push_back("bookPanel");
        return names;
    }

    /// What a level brings that the one before it did not have.
    struct Unlock {
        int level;
        std::string buttons, popups;
    };

    /// From level 4, at the date and hour that the test's clock has been set to, which the climb keeps: an event that
    /// runs at other hours gives its level an empty row here, and shows its button in a day of the columns at one of
    /// its hours.
    void Climb(const List<Unlock>& unlocks) {
        Launch(4);
        Names known = AllButtons();
        EXPECT_EQ(Joined(known), "AnimalBtn");
        int reached = 4;
        const auto expect = [&](const Unlock& unlock) {
            SCOPED_TRACE(unlock.level);
            Arrive(reached = unlock.level);
            EXPECT_EQ(Joined(PopupsThatOpen()), unlock.popups);
            Names fresh = AllButtons();
            std::erase_if(fresh, [&](const std::string& name) { return known.Contains(name); });
            EXPECT_EQ(Joined(fresh), unlock.buttons);
            known.insert(known.end(), fresh.begin(), fresh.end());
        };
        for (const Unlock& unlock : unlocks) {
            if (unlock.level - 1 > reached) expect({unlock.level - 1, "", ""});
            expect(unlock);
        }
    }
};

TEST_F(Unlocks, OnAWednesdayEachFeatureComesExactlyAtItsLevel) {
    Run("clock \"2026-03-04 10:00:00\"");
    Climb({
        {6, "BreakIceBtn", "BreakIcePack"},
        {9, "", "UnlockBooster"},
        {10, "BigCatchBtn", "BigCatchPack"},
        {13, "MergeBtn", "MergeScene"},
        {14, "piggyBtn", "PiggyBank"},
        {15, "", "UnlockBooster"},
        {18, "", "UnlockBooster"},
        {19, "StarterBtn", "StarterPack"},
        {20, "", "UnlockBooster"},
        {21, "", "RateLayer"},
        {23, "", "TeamUnlock"},
        {24, "bookPanel", "BookTreasure1"},
        {27, "RaceBtn", "DinghyRaceStartLayer"},
        {31, "taskBtn", ""},
        {34, "CarnieBtn", "CarnieReward"},
        {35, "", "ScratchLayer"},
        {39, "BingoBtn", "LuckyBingo"},
        {40, "passBtn", "VireoStart"},
        {45, "CirclePackBtn", "CirclePack"},
        {64, "ChooseOneBtn GrandpaPackBtn", "GrandpaPack"},
        {70, "", ""},
        {73, "", "PasterStart"},
        {101, "", "100LvPack RateLayer"},
        {291, "SuperBallBtn", ""},
    });
}

TEST_F(Unlocks, SoItDoesOnASaturdayLateInTheMonth) {
    Run("clock \"2026-03-21 10:00:00\"\nset pref.rate 1");
    Climb({
        {6, "BreakIceBtn", "BreakIcePack"},
        {9, "", "UnlockBooster"},
        {10, "BigCatchBtn", "BigCatchPack"},
        {13, "IcecreamBtn", "MergeIceCreamScene"},
        {14, "piggyBtn", "PiggyBank"},
        {18, "", "UnlockBooster"},
        {19, "StarterBtn", "StarterPack"},
        {23, "", "TeamUnlock"},
        {24, "bookPanel", "BookTreasure1"},
        {25, "WeekendBtn", "WeekendPack"},
        {26, "", "WeekendPack"},  // once for the week, and once for the day
        {27, "RaceBtn", "SkyRaceStartLayer"},
        {31, "taskBtn", ""},
        {34, "CarnieBtn", "CarnieReward"},
        {35, "", "ScratchLayer"},
        {39, "", ""},
        {40, "passBtn", "VireoStart"},
        {45, "CirclePackBtn", "CirclePack"},
        {64, "", ""},
        {70, "BoxingBtn", "BoxingDuelStart"},
    });
}

TEST_F(Unlocks, TheColumnsFollowTheDateAndEveryButtonCanBeTapped) {
    /// At the hour, and as many minutes past it as the day of the month.
    struct Day {
        int ofMarch, hour;
        const char *left, *right;
    };
    // The 12th is a Thursday. A feature of some hours only adds a day at one of them.
    const Day days[] = {
        {12, 10, "MergeBtn AnimalBtn BingoBtn RaceBtn CarnieBtn SuperBallBtn taskBtn",
         "passBtn BigCatchBtn ChooseOneBtn StarterBtn piggyBtn CirclePackBtn GrandpaPackBtn BreakIceBtn"},
        {13, 10, "MergeBtn AnimalBtn RaceBtn CarnieBtn BoxingBtn SuperBallBtn taskBtn",
         "passBtn BigCatchBtn ChooseOneBtn StarterBtn piggyBtn CirclePackBtn GrandpaPackBtn BreakIceBtn"},
        {14, 10, "MergeBtn AnimalBtn RaceBtn CarnieBtn BoxingBtn SuperBallBtn taskBtn",
         "passBtn BigCatchBtn WeekendBtn piggyBtn CirclePackBtn TeamPackBtn BreakIceBtn"},
        {15, 10, "MergeBtn AnimalBtn RaceBtn CarnieBtn BoxingBtn SuperBallBtn taskBtn",
         "passBtn BigCatchBtn WeekendBtn piggyBtn CirclePackBtn TeamPackBtn BreakIceBtn"},
        {16, 10, "IcecreamBtn AnimalBtn BingoBtn RaceBtn CarnieBtn SuperBallBtn taskBtn",
         "passBtn BigCatchBtn ChooseOneBtn piggyBtn CirclePackBtn TeamPackBtn BreakIceBtn"},
        {17, 10, "IcecreamBtn AnimalBtn BingoBtn RaceBtn CarnieBtn SuperBallBtn taskBtn",
         "passBtn BigCatchBtn ChooseOneBtn piggyBtn CirclePackBtn GrandpaPackBtn BreakIceBtn"},
    };
    Launch(4);
    for (const Day& day : days) {
        SCOPED_TRACE(fmt::format("March {} at {}:{:02}", day.ofMarch, day.hour, day.ofMarch));
        driver.SetClock(DateTime(2026, 3, day.ofMarch, day.hour, day.ofMarch));
        UserManager::GetUserInfo().teamId = 1;
        Progress().bingoCardNum = 0;
        Arrive(300);
        PopupsThatOpen();
        // The ice-cream board has left its instructions open.
        for (const Ref<Object>& leftover : Global().UIRoot->Children()) leftover->Destroy();
        Step();
        EXPECT_EQ(Joined(ButtonsOf("leftPanel")), day.left);
        EXPECT_EQ(Joined(ButtonsOf("rightPanel")), day.right);
        for (const char* column : {"leftPanel", "rightPanel"}) {
            for (const Ref<Object>& button : OnMainPage(column)->Children())
                EXPECT_TRUE(TapPoint(button)) << Input::HitTest(Screen::FromWorld(button->WorldPosition()))->Path();
        }
    }
}

/// The gift opens only at the launch, and only four popups do.
TEST_F(Unlocks, TheWelcomeGiftIsNotCrowdedOutByANewMonth) {
    Launch(309);
    Run("quit\nclock \"2026-04-11 10:00:00\"\nlaunch");
    ASSERT_TRUE(UIPopManager::Queued().Contains(PopLayerName::WelcomeGift));
    Run("dismiss");
    EXPECT_FALSE(UIPopManager::Queued().Contains(PopLayerName::WelcomeGift));
}

}  // namespace
}  // namespace vireo
