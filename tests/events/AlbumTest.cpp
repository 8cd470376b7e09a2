/*
 * Exercises the sticker album from the draw of a pack to the prizes on the map. PasterManager's
 * record is the state that the tests set up and check, and a pack changes it as it is drawn,
 * before its popup has been tapped. Many tests therefore play a short script of taps, cut it off
 * with a kill or a relaunch, and compare the record with what was held before. Tests on Album show
 * popups without the map, while those on AlbumPage launch the game first and fill the album
 * afterwards.
 */
#include <set>

#include "core/popup/UIPopManager.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "events/album/PasterReward.h"
#include "events/chest/BoxReward.h"
#include "map/scene/OwedPacks.h"
#include "support/UiTest.h"

namespace vireo {
namespace {

// Hands out the manager's own record by reference, so a test can set a field through it and then
// call PasterManager::SaveData(). A test that wants to return to an earlier state must copy the
// record by value.
PasterGameData& Saved() {
    return PasterManager::GetPasterData();
}

int Coins() {
    return SaveManager::GetWalletData().coin;
}

/// Completes the album but for these cards, with the prizes of the complete groups paid.
void OwnAllBut(const List<Vector2IntNew>& missing) {
    PasterManager::ResetData();
    for (int group = 0; group < PasterManager::kGroups; ++group) {
        for (int index = 0; index < PasterManager::kCardsPerGroup; ++index) {
            // Cards are added directly, each one once, so the album starts without duplicates and
            // without stars from them.
            if (!missing.Contains({group, index})) PasterManager::AddPasterArray({group, index});
        }
        // A group that is now full is only marked as paid, and no coins are added. Without the
        // mark its prize would still be due and would disturb the coin sums checked after the next
        // pack. The grand prize is not marked here.
        if (PasterManager::IsGroupRewardDue(group)) Saved().smallRewards.push_back(group);
    }
    PasterManager::SaveData();
}

// Opens a pack and claims it with one tap each. The script ends at the claim tap without waiting
// for the popup to go, so whatever follows has to wait for that itself.
constexpr const char* kOpenAndClaim = R"(
    until "Tap to open"
    tap 360,700
    until "Tap to claim"
    wait 0.1
    tap 360,700)";

}  // namespace

using Album = UiTest;

TEST_F(Album, HasNinetyDifferentCardsAndPrizesThatCanBePaid) {
    std::set<std::string> names, pictures;
    std::set<int> classes;
    for (int group = 0; group < PasterManager::kGroups; ++group) {
        const PasterGroup& data = PasterManager::GetGroupData(group);
        EXPECT_TRUE(Sprite::Find(data.iconSprite)) << data.detail;
        // A group's prize is paid while a pack is being drawn, so it must not hold a further pack.
        for (const RewardStep& step : data.reward) EXPECT_FALSE(IsCardPack(step.type)) << data.detail;
        for (int index = 0; index < PasterManager::kCardsPerGroup; ++index) {
            const PasterData& card = PasterManager::GetCardData({group, index});
            // Two cards that share a name, or whose pictures resolve to the same sprite, collapse
            // in these sets and leave them short of 90, which is 10 groups of 9 cards.
            names.insert(card.name);
            pictures.insert(Sprite::Load(card.Sprite).Name());
            // A gold card counts as class 6 whatever its star is. The set is complete only if the
            // album has ordinary cards of 1 to 5 stars and at least one gold card.
            classes.insert(card.isGold ? 6 : card.star);
        }
    }
    EXPECT_EQ(names.size(), 90u);
    EXPECT_EQ(pictures.size(), 90u);
    EXPECT_EQ(classes, (std::set{1, 2, 3, 4, 5, 6}));
}

TEST_F(Album, ARollGivesTheClassThatThePacksOddsSay) {
    struct Case {
        int level;
        float roll;
        int cardClass;
    };
    // The rolls lie close to either side of a boundary: for level 1, 0.349 still gives class 1 and
    // 0.351 gives class 2. A roll of exactly 1 must still find a class, the last one. Level 0
    // gives class 2 for 0.2, where level 1 would give class 1, so it does not borrow the odds of
    // level 1.
    for (const Case& c : {Case{1, 0, 1},
                          {1, 0.349f, 1},
                          {1, 0.351f, 2},
                          {1, 0.989f, 5},
                          {1, 0.991f, 6},
                          {1, 1, 6},
                          {4, 0.236f, 2},
                          {4, 0.926f, 6},
                          {6, 0, 1},
                          {6, 0.58f, 4},
                          {0, 0.2f, 2}}) {
        EXPECT_EQ(PasterManager::DetermineCardLevel(c.level, c.roll), c.cardClass) << c.level << " " << c.roll;
    }
}

TEST_F(Album, APackIsStoredAsItIsDrawnAndOnlyFirstCopiesAreNew) {
    int fresh = 0;
    for (int round = 0; round < 30; ++round) {
        // Cycles through levels 1 to 6, five times each: round 5 draws level 6 and round 6 draws
        // level 1 again. That makes 130 cards for 90 places, so duplicates are certain.
        const int level = round % 6 + 1;
        const List<DrawnCard> pack = PasterManager::DrawPack(level).cards;
        EXPECT_EQ(pack.Count(), (Array<int, 6>{2, 3, 4, 5, 6, 6}[level - 1]));
        // Only a level 6 pack is held to bring a new card first. This needs an album that still
        // lacks a card at every sixth round.
        EXPECT_TRUE(level < 6 || pack[0].isNew);
        for (const DrawnCard& drawn : pack) fresh += drawn.isNew;
    }
    // One frame runs and nothing here calls SaveData(), so the draws themselves must have seen to
    // the writing before the relaunch.
    Step();
    Relaunch(true);
    EXPECT_EQ(PasterManager::GetPasterTotalCount(), fresh);
    // An owned card stays at 1 however often it is drawn, since a duplicate does not raise its
    // entry. The total above therefore equals the number of first copies.
    EXPECT_EQ(std::ranges::max(Saved().dataList), 1);
}

TEST_F(Album, APackDrawnAgainFromTheSameAlbumBringsTheSameCardsWhateverWasDrawnBefore) {
    // As when a kill leaves a pack to be drawn again at the next launch.
    const auto cardsOf = [](const DrawnPack& pack) {
        // Reduces each card to its group and index, which gives lists that can be compared and
        // kept in a std::set.
        List<std::pair<int, int>> cards;
        for (const DrawnCard& drawn : pack.cards) cards.push_back({drawn.card.x, drawn.card.y});
        return cards;
    };
    std::set<List<std::pair<int, int>>> packs;
    for (int round = 0; round < 8; ++round) {
        // A copy by value. Putting it back undoes the first draw, so the second one starts from
        // exactly the same album.
        const PasterGameData before = Saved();
        const auto first = cardsOf(PasterManager::DrawPack(3));
        Saved() = before;
        // Uses up one shared random value in round 0 and eight in round 7. The pack must depend on
        // the album alone and not on how far the shared generator has run.
        for (int draw = 0; draw <= round; ++draw) Random::Value();
        EXPECT_EQ(cardsOf(PasterManager::DrawPack(3)), first) << round;
        // The second draw is not undone, so each round starts from a different album and must
        // yield a different pack.
        packs.insert(first);
    }
    // And the album's changes still make every pack another.
    EXPECT_EQ(packs.size(), 8u);
}

TEST_F(Album, AClassWithoutCardsMakesASmallerPack) {
    ExpectError("无法抽取");
    for (int group = 1; group <= PasterManager::kGroups; ++group) {
        // Nine copies of one gold card fill every group. Gold is class 6 whatever the star, so
        // classes 1 to 5 have no card to give.
        const PasterConfig onlyGold{List<PasterData>(9, {"Gold", 5, "album/card1_1", true})};
        // The tables are numbered from 1, while the groups in code count from 0.
        Resources::Override(fmt::format("Configs/pasterConfig{}", group), ToJson(onlyGold));
    }
    const auto closed = Count(Event::AddPasterNew);
    OpenCardPacks({1}, {});
    // Checked before the popup has been touched, as the cards are already booked. A level 1 pack
    // normally holds two, so fewer than two shows that a card of an empty class is left out and
    // not replaced.
    EXPECT_LT(PasterManager::GetPasterTotalCount(), 2);
    Run(kOpenAndClaim);
    Pass(2);
    // Even a pack that is short of cards must run through to its end and report it once.
    EXPECT_EQ(*closed, 1);
}

TEST_F(Album, AShortOrUnreadableSaveStillGivesAnAlbum) {
    const std::string path = DataFolder::Path("PasterConfigs.save");
    // Three entries where the album has 90. The missing ones must read as not owned, and the third
    // entry is card 2 of group 0.
    Run("set PasterGameData.dataList 0,1,1");
    Relaunch();
    EXPECT_EQ(PasterManager::GetPasterTotalCount(), 2);
    EXPECT_TRUE(PasterManager::Owns({0, 2}));

    ExpectError("PasterConfigs.save");
    Step();
    // Writes past the save code, straight to the file, so that the next launch meets text it
    // cannot parse.
    Files::Write(path, "torn");
    Relaunch();
    EXPECT_EQ(PasterManager::GetPasterTotalCount(), 0);
    // The unreadable file is kept beside the new one with its text unchanged, and the album starts
    // empty.
    EXPECT_EQ(Files::Read(path + ".damaged"), "torn");
}

TEST_F(Album, CardsAreLaidOutInOneRowOrTwo) {
    // Two and three cards stand in one row, 300 and 240 apart. From four on there are two rows at
    // -160 and 160, and five cards put three in the first row and two in the second.
    const List<List<Vec2>> layouts{{{-150, 0}, {150, 0}},
                                   {{-240, 0}, {0, 0}, {240, 0}},
                                   {{-150, -160}, {150, -160}, {-150, 160}, {150, 160}},
                                   {{-240, -160}, {0, -160}, {240, -160}, {-150, 160}, {150, 160}}};
    for (const List<Vec2>& layout : layouts) {
        for (int i = 0; i < layout.Count(); ++i)
            EXPECT_EQ(PasterReward::getRewardItemPos(i, layout.Count()), layout[i]) << i << " of " << layout.Count();
    }
}

TEST_F(Album, DuplicatesTurnIntoStarsOnceHoweverOftenThePlayerTaps) {
    OwnAllBut({});
    const auto starChanges = Count(Event::ChangePasterStar);
    int closed = 0;
    OpenCardPacks({6}, [&](bool) { ++closed; });
    // Both steps are tapped twice. The second tap on the closed pack must not count as the claim,
    // because the script still waits for "Tap to claim" afterwards.
    Run("until \"Tap to open\"\ntap 360,700\ntap 360,700\nuntil \"Tap to claim\"\nwait 0.5\nexpect \"Tulip\"");
    int worth = 0;
    // The worth has to be read while the cells are on the screen, since the claim removes the
    // popup that holds them.
    for (const auto& cell : Global().UIRoot->GetComponentsInChildren<PasterItemCtrl>()) worth += cell->GetStar();
    Run("expect no \"NEW\"\ntap 360,700\ntap 360,700\nuntil no PasterReward");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(*starChanges, 1);
    Relaunch(true);
    // OwnAllBut() emptied the record first, so the saved stars are the worth of this pack alone.
    // Paying for both claim taps would double them.
    EXPECT_EQ(Saved().totalStar, worth);
}

TEST_F(Album, PacksOpenInTurnAndEachCompletedGroupPaysOnceBeforeTheCallback) {
    // One card is missing in the first group and one in the last. A level 6 pack starts with a new
    // card while any is missing, so the two packs fill both groups.
    OwnAllBut({{0, 0}, {9, 8}});
    const int coins = Coins();
    int closed = 0;
    OpenCardPacks({6, 6}, [&](bool) { ++closed; });
    Run("until \"Tap to open\"\ntap 360,700\nuntil \"Tap to claim\"\ntap 360,700\nuntil \"Set Complete!\"");
    Run("tap 360,700\nwait 1\nexpect \"Set Complete!\"");
    // A prize is still on display here, so the callback must wait. It then comes once for both
    // packs together and not once for each.
    EXPECT_EQ(closed, 0);
    Run("dismiss");
    EXPECT_EQ(closed, 1);
    Relaunch(true);
    // With the grand prize, which the pack that completes the album pays as it is drawn.
    EXPECT_EQ(Coins(), coins + 100 + 600 + 5000);
    // Eight groups were marked by OwnAllBut() and the two packs add one each. A group paid twice
    // would make this 11.
    EXPECT_EQ(Saved().smallRewards.Count(), 10);
}

TEST_F(Album, TheStarShopSellsWhatCanBePaidForAndOpensItsPack) {
    PasterManager::AddStars(50);
    const int rockets = SaveManager::GetTool(RewardType::Rocket).num;
    Run("open Prefabs/PasterRecycle\nwait 0.5");
    std::string buyable;
    for (const Ref<Button>& button : Global().UIRoot->GetComponentsInChildren<Button>()) {
        // Collects the names of all buttons that can be pressed, so an offer that 50 stars cannot
        // pay for would show up in the string.
        if (button->Name().starts_with("buy") && button->interactable) buyable += button->Name();
    }
    EXPECT_EQ(buyable, "buy1");
    Run("tap buy1");
    // The stars are gone with the tap itself, before the pack and the rocket have been shown.
    EXPECT_EQ(Saved().totalStar, 0);
    Run("dismiss");
    EXPECT_EQ(Global().UIRoot->GetComponentsInChildren<BaseUI>(true).Count(), 0);
    Relaunch(true);
    EXPECT_EQ(SaveManager::GetTool(RewardType::Rocket).num, rockets + 1);
    EXPECT_GT(PasterManager::GetPasterTotalCount(), 0);
}

/// The album on the map.
class AlbumPage : public GameTest {
protected:
    // A launch from level 73 on brings the month's free pack, which "dismiss" clears away. Tests
    // that need a known album call OwnAllBut() after this, as its reset drops the cards of that
    // pack.
    void Launch(int level) { Run(fmt::format("set walletData.curLevel {}\nlaunch\ndismiss", level)); }
    /// At the album's first level, with every card owned and the grand prize paid, so that a pack draws duplicates
    /// alone. The stars then saved.
    int OwnEveryCard() {
        Launch(73);
        OwnAllBut({});
        // OwnAllBut() marks only the groups' prizes, so the grand prize is marked by hand to keep
        // it from being due.
        Saved().bigReward = true;
        PasterManager::SaveData();
        return Saved().totalStar;
    }
};

TEST_F(AlbumPage, APackBooksItsStarsAndThePrizesThatItCompletesAsItIsDrawn) {
    Launch(73);
    OwnAllBut({{9, 8}});
    const int coins = Coins();
    OpenCardPacks({6}, {});
    // Killed before the first tap on the pack, so only the draw itself can have booked what the
    // next launch finds.
    Run("until \"Tap to open\"\nkill\nlaunch\ndismiss");
    EXPECT_EQ(Coins(), coins + 600 + 5000);
    EXPECT_EQ(Saved().smallRewards.Count(), 10);
    EXPECT_TRUE(Saved().bigReward);
    EXPECT_GE(Saved().totalStar, 5) << "five duplicates of at least a star each";
    const int stars = Saved().totalStar;

    OpenCardPacks({1}, {});
    Run("dismiss");
    EXPECT_EQ(Coins(), coins + 600 + 5000) << "nothing is paid twice";
    // A level 1 pack holds two cards, and with a full album both are duplicates worth a star or
    // more.
    EXPECT_GE(Saved().totalStar, stars + 2);
}

TEST_F(AlbumPage, APackDrawnUnseenPaysThePrizesThatItCompletes) {
    Launch(73);
    OwnAllBut({{9, 8}});
    const int coins = Coins();
    OweCardPacks({6});
    // Draws the owed pack without a popup, so no claim exists that could pay the prizes: 600 for
    // the last group and 5000 for the album.
    OpenOwedCardPacksUnseen();
    Run("wait 0.1\nkill\nlaunch\ndismiss");
    EXPECT_EQ(Coins(), coins + 600 + 5000);
    EXPECT_EQ(Saved().smallRewards.Count(), 10);
    EXPECT_TRUE(Saved().bigReward);
}

TEST_F(AlbumPage, TheStarShopsChestDrawsItsCardPacksWithThePurchase) {
    Launch(73);
    const auto buyTheRoyalChest = [this] {
        PasterManager::AddStars(300);
        // Stops when the chest's contents can be tapped, which is after the purchase and before
        // the popups of its packs.
        Run("open Prefabs/PasterRecycle\nwait 0.5\ntap buy3\nuntil tappable boxreward1");
    };
    int cards = PasterManager::GetPasterTotalCount();
    buyTheRoyalChest();
    Run("kill\nlaunch\ndismiss");
    EXPECT_GT(PasterManager::GetPasterTotalCount(), cards) << "a kill before the packs' popups loses none of them";

    buyTheRoyalChest();
    // Sampled with the packs drawn but not yet shown, so any card or star added while the popups
    // run would be noticed.
    cards = PasterManager::GetPasterTotalCount();
    const int stars = Saved().totalStar;
    Run("dismiss");
    EXPECT_EQ(PasterManager::GetPasterTotalCount(), cards) << "the popups show the packs and draw nothing";
    EXPECT_EQ(Saved().totalStar, stars);
    EXPECT_EQ(PasterManager::StarsShown(), stars) << "once the stars have flown in";
}

/// How a screen opens a pack's popup.
struct PackOpener {
    const char* name;
    std::function<void()> open;
};

// GoogleTest finds this overload by the parameter's type and prints the name in its messages.
// Without it a parameter of this kind is printed as raw bytes.
void PrintTo(const PackOpener& opener, std::ostream* out) {
    *out << opener.name;
}

// The fixture already descends from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class KilledPackPopup : public AlbumPage, public testing::WithParamInterface<PackOpener> {};

TEST_P(KilledPackPopup, KeepsTheStarsOfTheDuplicatesItShowedAndDrawsNoMore) {
    const int stars = OwnEveryCard();
    Random::Seed(2);
    GetParam().open();
    Run("until \"Tap to open\"\ntap 360,700\nuntil \"Tap to claim\"");
    int worth = 0;
    // Both roots are searched because the pass opens its popup on UIRoot2 and the other openers
    // use UIRoot.
    for (const Ref<Object>& root : {Global().UIRoot, Global().UIRoot2}) {
        for (const auto& cell : root->GetComponentsInChildren<PasterItemCtrl>()) worth += cell->GetStar();
    }
    // Ends the test if no star was found, since the sums below would then hold even if nothing had
    // been booked.
    ASSERT_GT(worth, 0);

    Run("kill\nlaunch\ndismiss\nexpect no PasterReward");
    EXPECT_EQ(Saved().totalStar, stars + worth);
    // A second, ordinary restart must not book the same stars again.
    Run("quit\nlaunch\ndismiss");
    EXPECT_EQ(Saved().totalStar, stars + worth);
}
// Chests, books, tasks and the free pack open theirs in turn; the pass on top of its screen; a reward's notice on the
// map through what it owes.
INSTANTIATE_TEST_SUITE_P(
    Screens, KilledPackPopup,
    testing::Values(
        PackOpener{"InTurn", [] { OpenCardPacks({6}, {}); }},
        PackOpener{"Pass", [] { PasterReward::Open(6, {}, Global().UIRoot2); }},
        PackOpener{"MapNotice",
                   [] {
                       Trigger(Event::OnGetReward, RewardConfig{.list = {{RewardType::cardPack_6, 1}}, .coin = 10});
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// Grows with any pack: a new card adds one, and a duplicate adds its stars. Either part alone
// could stand still while a pack is drawn.
int AlbumHeld() {
    return PasterManager::GetPasterTotalCount() + PasterManager::GetPasterData().totalStar;
}

/// Opens a popup that holds card packs, and then runs the script.
struct PacksOpener {
    const char* name;
    std::function<void()> open;
    const char* script = "";
};

void PrintTo(const PacksOpener& opener, std::ostream* out) {
    *out << opener.name;
}

class KilledChest : public AlbumPage, public testing::WithParamInterface<PacksOpener> {};

// Every caller books the chest's claim before it opens the popup: the race prizes, the duel, the rescue and the
// pass's chests open theirs bare, the chest track a small chest.
TEST_P(KilledChest, HasDrawnTheCardPacksOfTheClaimThatItsCallerBooked) {
    Launch(73);
    const int held = AlbumHeld();
    GetParam().open();
    Run(GetParam().script);
    Run("until \"Tap to claim\"");
    // Taken while the chest still waits for its claim tap, so the packs must have been drawn by
    // the opening of the popup.
    const int drawn = AlbumHeld();
    EXPECT_GT(drawn, held);

    // The pack is already booked, so the next launch must neither show it nor draw it again.
    Run("kill\nlaunch\ndismiss\nwait 2\nexpect no PasterReward");
    EXPECT_EQ(AlbumHeld(), drawn);
}
INSTANTIATE_TEST_SUITE_P(
    Screens, KilledChest,
    testing::Values(
        PacksOpener{"Bare",
                    [] {
                        BoxReward::OpenNoBox({{RewardType::Coin, 10}, {RewardType::cardPack_3, 1}});
                    }},
        PacksOpener{
            "SmallChest",
            [] {
                ChestPopup::Open({.list = {{RewardType::cardPack_2, 1}, {RewardType::cardPack_4, 1}}, .boxKind = 2});
            },
            "until \"Tap to open\"\ntap 360,700"}),
    [](const auto& info) { return std::string(info.param.name); });

class PackDroppedByAChangeOfScene : public AlbumPage, public testing::WithParamInterface<PacksOpener> {};

// The packs are of duplicates, whose stars are still to be shown arriving.
TEST_P(PackDroppedByAChangeOfScene, NoLongerKeepsItsStarsOutOfTheCounters) {
    const int stars = OwnEveryCard();
    SaveManager::GetVireoData().startMonth = DateTime::Now().Month();
    SaveManager::GetVireoData().passLv = 3;
    // Together with the month and the pass level above, this prepares the pass so that the free
    // claim in row 3 can be tapped.
    Prefs::SetInt("guide_pass_first", 1);
    // PassClaim has an empty function and does all its work in the script. Calling an empty
    // std::function would throw.
    if (GetParam().open) GetParam().open();
    Run(GetParam().script);
    ASSERT_GT(Saved().totalStar, stars);
    // The stars are in the record, but StarsShown() holds them back until they have been seen to
    // arrive.
    EXPECT_LT(PasterManager::StarsShown(), Saved().totalStar);

    // Entering a level drops the popup that would have released the stars, so the change of scene
    // must release them instead.
    Run("enter 80\nwait 1");
    EXPECT_EQ(PasterManager::StarsShown(), Saved().totalStar);
}
// The pass shows its row's pack a moment after the claim; a chest shows its packs after its claim tap.
INSTANTIATE_TEST_SUITE_P(
    Screens, PackDroppedByAChangeOfScene,
    testing::Values(PacksOpener{"PassClaim",
                                {},
                                "open UI/vireopass/VireoPass\nuntil tappable level3/free/btnClaim\n"
                                "tap level3/free/btnClaim\nwait 0.2\nexpect no PasterReward"},
                    PacksOpener{"Chest",
                                [] {
                                    BoxReward::OpenNoBox({{RewardType::cardPack_3, 1}});
                                },
                                "wait 0.1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlbumPage, TheMonthsFreePackThatAKillKeptFromItsPopupIsShownAtTheNextLaunch) {
    Run("set walletData.curLevel 73\nlaunch\nuntil \"New Album!\"\nkill\nlaunch\nuntil \"New Album!\"");
    // Loops over a copy, because RemovePopList() changes the queue while the loop runs.
    for (const PopLayerName name : List<PopLayerName>(UIPopManager::Queued())) UIPopManager::RemovePopList(name);
    const int held = PasterManager::GetPasterTotalCount();
    Run("tap \"Open\"\nuntil \"Tap to open\"\ntap 360,700\nuntil \"Tap to claim\"");
    // Packs of levels 1 to 5 hold one card more than their level, hence the + 1.
    EXPECT_EQ(Global().UIRoot->GetComponentsInChildren<PasterItemCtrl>().Count(), PasterManager::kMonthPackLevel + 1);
    Run("dismiss");
    EXPECT_EQ(PasterManager::GetPasterTotalCount(), held);
}

TEST_F(AlbumPage, IsLockedUpToLevel72) {
    Launch(72);
    // At level 72 the month has not been recorded either, so the album has not begun behind its
    // lock.
    Run("tap areaBtn\nwait 1\ntap \"Album\"\nexpect \"Unlock at Level 73\"\nexpect PasterGameData.startMonth 0");
    EXPECT_FALSE(PasterManager::Instance().openCardPack);
}

TEST_F(AlbumPage, TheMonthsFreePackLeadsToThePageAndPointsAtItsInstructions) {
    Run("set walletData.curLevel 73\nlaunch\nuntil \"New Album!\"");
    for (const PopLayerName name : List<PopLayerName>(UIPopManager::Queued())) UIPopManager::RemovePopList(name);
    Run(R"(tap "Open"
           until "Tap to open"
           tap 360,700
           until "Tap to claim"
           tap 360,700
           until "Event instructions!"
           expect "Sticker Album"
           tap infoBtn
           wait 0.5
           expect PasterGuide)");
    EXPECT_GT(PasterManager::GetPasterTotalCount(), 0);
}

TEST_F(AlbumPage, NewMarksShowOnceAndAZoomedCardComesBack) {
    Launch(73);
    OwnAllBut({{1, 2}, {1, 3}});
    Random::Seed(1);
    OpenCardPacks({6}, {});
    Run(kOpenAndClaim);
    // The first tap at 360,100 follows at once on the tap that zooms the card and must not close
    // it; a second later the same tap does. Looking at the group once clears its "NEW" marks, as
    // the second visit shows.
    Run(R"(until no PasterReward
           expect "89/90"
           tap "Sunny Farm"
           wait 0.5
           expect "NEW"
           tap slot1
           tap 360,100
           wait 1
           expect ShowCard
           tap 360,100
           until no ShowCard
           tap PasterLayer/bg/closeBtn
           wait 0.5
           tap "Sunny Farm"
           wait 0.5
           expect no "NEW")");
}

TEST_F(AlbumPage, TheLastCardPaysTheGrandPrizeOnceAndTheNewYearEmptiesTheAlbum) {
    Run("clock \"2026-12-31 22:00:00\"");
    Launch(73);
    OwnAllBut({{1, 0}});
    const int coins = Coins();
    OpenCardPacks({6}, {});
    Run(kOpenAndClaim);
    // Killed with the grand prize's chest still on the screen. The coins must be there already,
    // and the chest must not pay them again later.
    Run("until \"Set Complete!\"\nwait 3\ntap 360,700\nuntil boxreward1\nkill\nlaunch\ndismiss");
    OpenCardPacks({1}, {});
    Run("dismiss\nexpect pref.frame_ani_1 1");
    // Only the 5000 of the grand prize is added, so the prize of this group holds no coins.
    EXPECT_EQ(Coins(), coins + 5000);

    // The new album holds its free pack alone, drawn as it began.
    Run("quit\nclock +3h\nlaunch\nuntil \"New Album!\"");
    EXPECT_GT(PasterManager::GetPasterTotalCount(), 0);
    EXPECT_LE(PasterManager::GetPasterTotalCount(), PasterManager::kMonthPackLevel + 1);
    // Cards and stars depend on the free pack's draw, so they are blanked in a copy. Everything
    // else must equal a fresh record in which no prize has been paid.
    PasterGameData emptied = Saved();
    emptied.dataList = List<int>(90);
    emptied.totalStar = 0;
    EXPECT_EQ(ToJson(emptied), ToJson(PasterGameData{List<int>(90), 0, 1, 1, false, {}}));
}

// A kill during the pack's reveal, before its cards were claimed: the next launch shows the same pack again, and adds
// no card.
TEST_F(AlbumPage, TheMonthsFreePackCutOffInItsRevealIsShownAgainAtTheNextLaunch) {
    // Closing the announcement with its close button also leads to the pack, just as "Open" does.
    const std::string reveal = "until \"New Album!\"\nwait 0.5\ntap PasterStart/bg/closeBtn\nuntil \"Tap to open\"";
    Run("clock \"2026-06-02 10:00:00\"\nset walletData.curLevel 73\nlaunch\n" + reveal + "\nkill\nlaunch");
    const int held = PasterManager::GetPasterTotalCount();
    CloseWhatCovers("Prefabs/PasterStart");
    Run(reveal + "\ntap 360,700\nuntil \"Tap to claim\"\ntap 360,700\nwait 1");
    EXPECT_EQ(PasterManager::GetPasterTotalCount(), held);
    // The pack is no longer owed once its popup has run, so asking for it yields nothing.
    EXPECT_FALSE(PasterManager::TakeMonthPack()) << "shown by its popup";
}

TEST_F(AlbumPage, TheMonthsFreePackIsBookedWithTheAlbumsStartAndComesOnceWhateverEndsTheLaunch) {
    for (const char* end : {"kill", "quit"}) {
        SCOPED_TRACE(end);
        // The kill is tried in June and the quit in July, so the second round gets a free pack of
        // its own.
        Run(fmt::format("clock \"2026-0{}-02 10:00:00\"\nset walletData.curLevel 73\nlaunch",
                        end == std::string_view("kill") ? 6 : 7));
        // What the month before left owed comes first.
        CloseWhatCovers("Prefabs/PasterStart");
        Run(fmt::format("until \"New Album!\"\nwait 0.5\n{}\nlaunch\ndismiss", end));
        const int held = PasterManager::GetPasterTotalCount();
        EXPECT_GT(held, 0);
        // More cards than one pack holds would mean that the pack had been drawn twice.
        EXPECT_LE(held, PasterManager::kMonthPackLevel + 1);
        EXPECT_FALSE(PasterManager::TakeMonthPack()) << "shown by its popup";
        Run(fmt::format("{}\nlaunch\ndismiss", end));
        EXPECT_EQ(PasterManager::GetPasterTotalCount(), held);
        Run("quit");
    }
}

}  // namespace vireo
