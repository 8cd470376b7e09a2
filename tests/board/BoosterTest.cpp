// The booster bar, and what a level's opening brings.

#include "board/MoveAids.h"
#include "board/boosters/GameToolCtrl.h"
#include "core/data/BoosterConfig.h"
#include "drive/Targets.h"
#include "engine/io/Resources.h"
#include "engine/ui/Input.h"
#include "rules/AlgorithmBring.h"
#include "rules/AlgorithmGuide.h"
#include "rules/AlgorithmValidate.h"
#include "support/BoardTest.h"

namespace vireo {
namespace {

class Boosters : public BoardTest {
protected:
    static constexpr int kAllUnlocked = 21;

    // The constructor runs before SetUp and the test body. With two of each in stock, a use leaves
    // one, which differs both from an unused booster and from an empty stock.
    Boosters() {
        for (const BoosterInfo& booster : kBoosters) SaveManager::GetTool(booster.type).num = 2;
    }
    static int Armed() { return Game().m_toolCtrl->ArmedIndex(); }
    static int Stock(RewardType type) { return SaveManager::GetTool(type).num; }
};

TEST_F(Boosters, EachStrikesItsCellsForStockAndNoMove) {
    // A 2 that has become a 1 was struck once: the first booster hits the cell, the second its
    // row, the third its column.
    const char* const after[] = {"222;212;222", "222;111;222", "212;212;212"};
    for (int index = 0; index < 3; ++index) {
        LoadSealed("222;222;222", "", kAllUnlocked);
        Run(fmt::format("tap booster{}\ncell 1,1", index + 1));
        // Read before the board settles: the stock goes down with the tap on the cell, not at the
        // end of the effect.
        EXPECT_EQ(Stock(kBoosters[index].type), 1);
        Play("");
        EXPECT_EQ(Picture(), after[index]);
        EXPECT_EQ(Game().m_moveNum, Game().maxMoveNum);
    }
}

TEST_F(Boosters, OnlyTheDiceHasAShuffleButton) {
    Load("*....;.....;.....", kAllUnlocked);
    Run("tap booster1\nexpect \"Hammer\"\nexpect no shuffleBtn\ntap 360,60");
    // -1 means that none is armed; the tap away from the bar has put the hammer back.
    EXPECT_EQ(Armed(), -1);
    Run("tap booster4\ntap shuffleBtn\nwait 0.6");
    EXPECT_TRUE(Game().m_shuffling);
    EXPECT_EQ(Stock(RewardType::Dice), 1);
}

TEST_F(Boosters, TheShopAndTheUnlockSayOfEachWhatItsTipInALevelSays) {
    const BoosterConfig shop = BoosterConfig::Load();
    for (const BoosterInfo& booster : kBoosters) {
        // The shop's list is indexed by reward type less one, so it need not be in the order of
        // kBoosters.
        const BoosterData& said = shop.boosterDatas[static_cast<int>(booster.type) - 1];
        EXPECT_EQ(said.boosterName, booster.title);
        EXPECT_EQ(said.detail, booster.description) << booster.title;
    }
}

TEST_F(Boosters, ANewBoosterIsFreeForItsLevelAndLockedBefore) {
    LoadSealed("333", "", 7);
    Run("expect \"Level 8\"");
    const Vec2 button = Screen::FromWorld(Game().m_toolCtrl->m_toolBtns[0]->WorldPosition());
    driver.Tap(button);
    EXPECT_EQ(Armed(), -1);

    LoadSealed("333", "", 8);
    // Two uses turn the 3 into a 1 while the stock stays at 2, so the booster is free for the
    // whole level and not just the first time.
    Play("tap booster1\ncell 0,0\nsettle\ntap booster1\ncell 0,0");
    EXPECT_EQ(Picture(), "133");
    EXPECT_EQ(Stock(RewardType::Hammer), 2);
}

TEST_F(Boosters, TheBarIsDeafDuringAMoveAndUnderTheBanner) {
    LoadSealed("rrbr", "moves 1", kAllUnlocked);
    Run("swap 3,0 2,0");
    // Calls UseTool directly, so the refusal must come from the method itself, whatever the button
    // would let through.
    Game().m_toolCtrl->UseTool(0);
    EXPECT_EQ(Armed(), -1);
    Run("until OutOfMove");
    Game().m_toolCtrl->UseTool(0);
    EXPECT_EQ(Armed(), -1);
}

TEST_F(Boosters, TheBarIsGreyFromTheLevelsEndUntilARevive) {
    constexpr int kBeforeTheDice = 18;
    // One digit for each button from left to right, 1 for one that can be pressed. At level 18 the
    // fourth is still locked, hence "1110".
    const auto lit = [] {
        std::string shown;
        for (const Ref<Button>& button : Game().m_toolCtrl->m_toolBtns) shown += button->interactable ? '1' : '0';
        return shown;
    };
    // One move cannot collect 99 reds, so the level is sure to end in the offer of a revive.
    LoadSealed("rrbr%ygpb", "moves 1;goals red:99", kBeforeTheDice);
    EXPECT_EQ(lit(), "1110");
    Run("swap 3,0 2,0");
    // The bar ignores taps during a move, but its buttons do not turn grey for it.
    EXPECT_EQ(lit(), "1110") << "during a move";
    Run("until FuhuoLayer");
    EXPECT_EQ(lit(), "0000");
    AlgorithmValidate::Instance().OnFuhuoVideo();
    Step();
    EXPECT_EQ(lit(), "1110");

    // Three reds are what the one swap matches, so the level is won with four moves left for the
    // bonus phase.
    LoadSealed("rrbr%ygpb", "moves 5;goals red:3", kBeforeTheDice);
    Run("swap 3,0 2,0");
    driver.Until("the win", [] { return Game().m_isWin; });
    Step();
    EXPECT_EQ(lit(), "0000");
    Run("wait 3");
    EXPECT_EQ(lit(), "0000") << "in the bonus phase";
}

TEST_F(Boosters, WithoutStockOneIsOfferedAndArmedOnceBought) {
    SaveManager::GetTool(RewardType::Glove).num = 0;
    LoadSealed("333", "", kAllUnlocked);
    Run("tap booster2\nuntil BoosterLayer\nwait 0.5");
    EXPECT_EQ(Armed(), -1);
    // Its coin bar comes in below the level's header, not over the header's top-left corner as on the map.
    const Ref<Object> coinBar = Global().UIRoot->Find("BoosterLayer(Clone)/coinBg");
    EXPECT_TRUE(TapPoint(coinBar));
    EXPECT_FALSE(Input::HitTest({145, Screen::Height() - 66.f})->IsWithin(coinBar));
    // The stock must be there before the event, which then arms the booster without a second tap
    // on the button.
    SaveManager::AddTool(RewardType::Glove, 3, false);
    Trigger(Event::BuyToolAction, 4);
    EXPECT_EQ(Armed(), 1);
}

TEST_F(Boosters, TheOpeningPlacesWhatWasChosenAndTheStreaksGift) {
    const struct {
        int level, streak;
        bool chosen;
        // The gift needs level 32: a streak of 3 brings nothing at 31. At 32 a streak of 1 brings
        // two specials and a streak of 3 brings four.
        const char* placed;
    } cases[] = {{31, 3, false, ""}, {32, 1, false, "+-"}, {32, 3, false, "*+-@"}, {31, 0, true, "*-@"}};
    SaveManager::GetTool(RewardType::TNT).num = 2;
    for (const auto& one : cases) {
        SaveManager::GetSingleData().winCount = one.streak;
        // The three choices stand for '-', '*' and '@', in this order.
        Global().bringBoosts = {one.chosen, one.chosen, one.chosen};
        LoadSealed("rybgp;bgpry", "", one.level);
        Play("");
        EXPECT_EQ(SpecialsOnBoard(), one.placed);
    }
    // Only the last of the four cases chose boosters, so one of the two is spent; gifts from the
    // streak cost no stock.
    EXPECT_EQ(Stock(RewardType::TNT), 1);
    EXPECT_FALSE(Global().bringBoosts[1]);
}

TEST_F(Boosters, TheRoulettePlacesWhatItStopsOn) {
    // Several seeds let the roulette stop at different places. What is expected comes from the
    // picture shown, so no seed is tied to a result.
    for (int seed = 0; seed < 6; ++seed) {
        Random::Seed(seed);
        LoadSealed("rybgp");
        Global().freeBoosts = true;
        Game().StartRoutine(AlgorithmBring::Instance().InitBringTool());
        Run("until adsBg");
        const Ref<Image> icon = Global().UIRoot->GetComponentInChildren<ToolIcon>()->Find<Image>("image");
        char shown = 0;
        // Keeps the last picture seen before the icon goes. Its name ends in a digit from 1, so
        // '2' picks the '*' below.
        for (; icon; Step()) shown = icon->sprite.Name().back();
        Play("");
        EXPECT_EQ(SpecialsOnBoard(), std::string(1, "-*@"[shown - '1']));
    }
}

TEST_F(Boosters, BoostersWaitForEnoughPlainPieces) {
    Global().bringBoosts[1] = true;
    Load("colours rybgp;-1111;r1111");
    // The board has too few plain pieces, so the chosen booster is still waiting after the load.
    EXPECT_EQ(AlgorithmBring::Instance().bringCount, 1);
    Run("cell 0,1");
    driver.Until("the booster", [] { return !Global().bringBoosts[1]; });
    Play("");
    // Searches for the sign instead of comparing the whole text, as the move may leave other
    // specials on the board.
    EXPECT_NE(SpecialsOnBoard().find('*'), std::string::npos);
}

TEST_F(Boosters, APlacementWhosePieceIsGoneGoesToAnother) {
    LoadSealed("rybgp;bgpry");
    AlgorithmBring::Candidates chosen{Piece(0, 0)};
    AlgorithmBring::Instance().BringIn(SpecialType::Area_Clear, chosen);
    // Clears the piece after it was picked and before the special lands on it.
    Piece(0, 0)->Clear(0);
    Play("");
    EXPECT_EQ(SpecialsOnBoard(), "*");
    // The cell may be empty or hold another piece by now, so the null check comes first.
    EXPECT_FALSE(Piece(0, 0) && Piece(0, 0)->IsSpecial());
}

TEST_F(Boosters, TheMovesOfferEndsInExactlyOneOfItsActions) {
    LoadSealed("rybgp");
    // The video ends at different moments of the offer's life, and its success is reported twice
    // at each. Three seconds outlast the latest, so a second action would have shown itself.
    for (const double videoEndsAt : {1.0, 2.4, 2.69}) {
        int watched = 0, closed = 0;
        const auto offer = Instantiate<AddStepAds>("game_prefabs/AddStepAds", Global().UIRoot);
        offer->SetDoneAction([&] { ++watched; }, [&] { ++closed; });
        offer->After(videoEndsAt, &AddStepAds::VideoSuccess);
        offer->After(videoEndsAt, &AddStepAds::VideoSuccess);
        Pass(3);
        EXPECT_EQ(watched, 1) << videoEndsAt;
        EXPECT_EQ(closed, 0) << videoEndsAt;
    }
}

using Lessons = Boosters;

TEST_F(Lessons, OnlyTheTaughtSwapIsTaken) {
    EnterLevel(driver, 1);
    // A copy, so the taught cells are still at hand after the wrong swap has been tried.
    const GuideStep step = *AlgorithmGuide::Instance().CurrentStep();
    Play("swap 2,0 3,0");
    EXPECT_TRUE(AlgorithmGuide::Instance().GuideSwitch);
    SwipeCells(driver, step.swapPoints[0], step.swapPoints[1]);
    Play("expect no GuideMaskPanel");
    // One move is spent in all: the wrong swap cost nothing.
    EXPECT_EQ(Game().m_moveNum, Game().maxMoveNum - 1);
}

TEST_F(Lessons, EveryBoostersLessonCanBeFollowedAndCostsNothing) {
    for (int index = 0; index < kBoosterCount; ++index) {
        SCOPED_TRACE(kBoosters[index].title);
        EnterLevel(driver, kBoosters[index].unlockLevel);
        Run(fmt::format("wait 0.5\ntap booster{}\nwait 0.5", index + 1));
        // The dice works on the whole board, so its lesson ends with the button and not with a
        // cell.
        if (index == kDiceIndex) {
            Run("tap shuffleBtn");
        } else {
            const CellPos target = AlgorithmGuide::Instance().CurrentStep()->swapPoints[0];
            // A tap next to the taught cell comes first; it must neither use the booster nor put
            // it away.
            TapCell(driver, target + kStepUp);
            EXPECT_EQ(Armed(), index);
            TapCell(driver, target);
        }
        Play("expect no GuideMaskPanel");
        EXPECT_FALSE(AlgorithmGuide::Instance().GuideSwitch);
        EXPECT_EQ(Armed(), -1);
        EXPECT_EQ(Stock(kBoosters[index].type), 2);
    }
    EXPECT_TRUE(SaveManager::GetWalletData().guide_tool_19);
}

TEST_F(Lessons, ChosenBoostersComeOnceATipHasBeenTappedAway) {
    constexpr int kLevelWithATip = 48;
    LoadSealed("rybgp", "", kLevelWithATip);
    Resources::Override("guide/level48", R"({"stepList": [{"guideText": "Look!", "isShowTap": true}]})");
    Global().bringBoosts[0] = true;
    // Enters the level again, since the tip was put in place after the first load.
    EnterLevel(driver, kLevelWithATip);
    Pass(1);
    // A second has gone by and the tip is still up, so the chosen booster must not be on the board
    // yet.
    EXPECT_EQ(SpecialsOnBoard(), "");
    Play("tap 360,200");
    EXPECT_EQ(SpecialsOnBoard(), "-");
}

}  // namespace
}  // namespace vireo
