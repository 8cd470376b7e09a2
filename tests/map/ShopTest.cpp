/*
 * Plays the shop, the map's popups and the pager through scripted taps on a launched game, then
 * reads the wallet, the progress and the screens left open. Most tests launch at a level, run a
 * script and compare exact balances. The kill tests work in one pattern: they note the balances,
 * let a limited part of a frame's writes reach the disk, run that frame, kill the app and relaunch
 * twice. The first relaunch shows whether a cut-off grant is completed, the second that it isn't
 * paid again. The rescue's coin count is checked beside the wallet because it lives in another
 * file.
 */
#include "core/boot/WelcomeBack.h"
#include "core/lives/LifeManager.h"
#include "core/popup/UIPopManager.h"
#include "core/save/VideoManager.h"
#include "drive/Targets.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "events/animals/AnimalManager.h"
#include "map/MapTest.h"
#include "map/scene/MapPages.h"
#include "map/scene/PageView.h"
#include "map/shop/PurchaseComplete.h"
#include "platform/ads/VideoButton.h"

namespace vireo {
namespace {

/// The week's rescue, whose first task counts coins and no other does: a reward's coins are counted in a save of its
/// own.
void StartCoinRescue() {
    // A reference, so the edits below change the manager's own data. The week's rescue must be
    // open already, which is why the tests launch the game before they call this. A failed
    // assertion here returns from this helper alone; the calling test goes on.
    AnimalSaveData& rescue = AnimalManager::GetAnimalData();
    ASSERT_TRUE(rescue.animal_open);
    ASSERT_EQ(rescue.stepLists.Count(), AnimalSaveData::kRows);
    for (AnimalDataStep& step : rescue.stepLists) {
        // Runs before row 0 is set: the other way round, the loop would turn the new coin row into
        // an element row as well.
        if (step.type == static_cast<int>(AnimalTaskType::coin)) step.type = static_cast<int>(AnimalTaskType::element);
    }
    // Replacing the whole step also drops what it had counted, so a test may expect a total such
    // as 1000 instead of a difference.
    rescue.stepLists[0] = {static_cast<int>(AnimalTaskType::coin), 0};
    // Saved at once, so that the rows are on disk before a test starts to cut off writes.
    AnimalManager::SaveData();
}

int RescueCoins() {
    return AnimalManager::TaskCount(AnimalTaskType::coin);
}

/// As the network reports the end of the video of `entry`: its button pays at the end of that frame.
/// Of the button in front: a shop opened over another shows one video, whose end pays once.
void EndVideo(std::string_view entry) {
    // The loop runs on after a match, so the last matching button in the scene's order wins: that
    // is the one in front.
    Ref<VideoButton> front;
    for (const Ref<VideoButton>& button : Scene::Root()->GetComponentsInChildren<VideoButton>()) {
        if (button->play_entry == entry) front = button;
    }
    // Without a matching button nothing is called, and the caller's expectations about coins fail.
    // The pay comes with the frame that follows, so callers run Step() after this.
    if (front) front->onCompleteCallBack();
}

}  // namespace

using Shop = MapTest;
using MapPopups = MapTest;
using MapPager = MapTest;

TEST_F(Shop, EveryRowNamesAPackThatALevelCanGrantWhole) {
    Launch(5);
    const List<RewardConfig> packs = Resources::LoadTable<ShopConfigs>("Configs/ShopConfigs").configs;
    int rows = 0;
    for (const Ref<Component>& component : Scene::Root()->GetComponentsInChildren<Component>(true)) {
        // The component is found by its class name, and its pack is read from its fields by name,
        // so renaming either one has to be matched here. The string_view makes this a comparison
        // of text.
        if (component->GetClass().name != std::string_view("ShopPack")) continue;
        const std::string id = component->Fields().Find("pack").ToText();
        EXPECT_NE(std::ranges::find(packs, id, &RewardConfig::title), packs.end()) << id;
        ++rows;
    }
    // Keeps the test from passing with no rows found, in which case the loop above would check
    // nothing.
    EXPECT_GE(rows, 12);
    // Goes through the whole table, so a pack that no row of the scene names is held to the same
    // rule: no lives and no card pack.
    for (const RewardConfig& pack : packs) {
        EXPECT_EQ(pack.lives, 0) << pack.title;
        EXPECT_TRUE(std::ranges::none_of(pack.list, IsCardPack, &RewardStep::type)) << pack.title;
    }
}

TEST_F(Shop, TheCouponRaisesOnePack) {
    Launch(5);
    // Set after the launch, straight in the running game's progress. The purchase below has to use
    // the coupon up, as the second one shows.
    Progress().coupon_open = true;
    Progress().coupon_num = 0.7f;
    Progress().coupon_day = DateTime::Now();
    const char* const buy =
        "tap topPanel/coinBar\nwait 0.2\ntap ShopLayer/body/scrollRect/content/coins1/buyBtn\ndismiss";
    Run(buy);
    // From 1000 coins: the pack's 1000 and the coupon's 0.7 of it, 700, make 2700. The second
    // purchase adds the plain 1000, to 3700.
    EXPECT_EQ(Wallet().coin, 2700);
    Run(buy);
    EXPECT_EQ(Wallet().coin, 3700);
}

TEST_F(Shop, ThePageTurnsHomeAndForgetsWhatIsSoldOnce) {
    Launch(5);
    // "Home" is expected right after the purchase is dismissed, with no tap on a tab: the page has
    // turned back by itself.
    Run("tap areaBtn\nwait 0.5\nexpect no \"Plomet Pass\"\ntap special/offer/buyBtn\ndismiss\nexpect \"Home\"");
    EXPECT_EQ(Wallet().tool_game_4.num, 1);
    // An hour of unlimited lives, less the seconds the game's clock ran while the popups were
    // dismissed; hence the tolerance.
    EXPECT_NEAR(LifeManager::UnlimitSecondsLeft(), 3600, 20);
    Run("tap areaBtn\nwait 0.5\nexpect no \"Special Offer\"\ntap removeAds/buyBtn\ndismiss");
    EXPECT_TRUE(Wallet().removeAds);
    // The second shop is the popup behind the coin bar. It must have forgotten the purchases made
    // on the page too, even with its further offers unfolded.
    Run("tap topPanel/coinBar\nwait 0.2\ntap \"More Offers\"\nwait 0.2\nexpect \"Nestling Bundle\"");
    Run("expect no \"No Ads Pack\"\nexpect no \"More Offers\"");
}

TEST_F(Shop, TheFreeCoinsCoolDownInEveryShopAndAcrossLaunches) {
    Launch(5);
    Run("wait 5\nexpect barDot\ntap topPanel/coinBar\nwait 0.2\ntap \"Free\"\nuntil \"1,100\"\nexpect no barDot");
    // The relaunch comes seconds after the video, so the twenty-minute wait shows 19 minutes and
    // some seconds, here on the shop's page, although the coins were taken in the popup.
    Run("quit\nlaunch\ndismiss\ntap areaBtn\nwait 0.5\nexpect no \"Free\"\nexpect \"19:*\"\nexpect no barDot");
    // Once the wait is over the button and the dot return, but the balance stays at 1100: the end
    // of the wait pays nothing by itself.
    Run("clock +20m\nuntil tappable \"Free\"\nexpect barDot\nexpect walletData.coin 1100");
}

TEST_F(Shop, TheFreeCoinsAreOnDiskWithTheirWaitAndTheVideosCountByTheEndOfTheFrameTheVideoEnds) {
    Run("set walletData.removeAds true");
    Launch(45);
    const int coins = Wallet().coin;
    // The kill follows as soon as the ad is gone, with no wait between, so a grant put off to a
    // later frame would be lost here.
    Run("tap bottomPanel/mainBtn\nwait 1\ntap coinBar\nwait 1\ntap \"Free\"\nuntil no VideoAd\nkill\nlaunch");
    EXPECT_EQ(Wallet().coin, coins + 100);
    // The wait is twenty minutes, 1200 seconds; over 1100 left means that it was saved as freshly
    // started.
    EXPECT_GT(VideoManager::GetVideoData().shopCoinData.SecondsLeft(), 1100);
    Run("expect singleData.video_all_accumulate_num 1");
}

TEST_F(Shop, TheFreeCoinsComeOnceWithTheirWaitFromTheVideosEndWhateverWriteAKillFollows) {
    Run("set walletData.removeAds true");
    Launch(45);
    StartCoinRescue();
    // After each write of the frame in which the video ends, until one that lets them all through.
    for (int writes = 1;; ++writes) {
        // Starts at 1, since with no write on disk there would be nothing for the relaunch to
        // complete.
        SCOPED_TRACE(writes);
        Run("tap topPanel/coinBar\nuntil tappable \"Free\"");
        // Read anew in each round, because the coins, the rescue's count and the videos of earlier
        // rounds stay.
        const int coins = Wallet().coin, rescued = RescueCoins(), videos = Single().video_all_accumulate_num;
        const DateTime end = DateTime::Now();
        // Set after the shop has opened, so that what opening it may write doesn't use up the
        // count.
        DataFolder::StopWritingAfterWrites(writes);
        EndVideo("shop_coin");
        Step();
        // Taken right after the frame, so that it tells of this frame's writes and not of the
        // relaunch's. False means that the round let them all through, which makes it the last.
        const bool isCut = DataFolder::HasStoppedWriting();
        // The relaunch comes later than the video's end, which the wait starts from all the same.
        for (int launch = 0; launch < 2; ++launch) {
            // Two launches move the clock ten minutes on. A wait counted from a launch would be
            // minutes off the video's end, far beyond the one second allowed below.
            Run("kill\nclock +5m\nlaunch\ndismiss");
            EXPECT_EQ(Wallet().coin, coins + 100);
            EXPECT_EQ(RescueCoins(), rescued + 100);
            EXPECT_EQ(Single().video_all_accumulate_num, videos + 1);
            EXPECT_NEAR((VideoManager::GetVideoData().shopCoinData.dateTime - end).TotalSeconds(), 0, 1);
        }
        if (!isCut) break;
        // Outlasts the wait, so that the next round finds "Free" tappable again.
        Run("clock +20m");
    }
}

TEST_F(Shop, TheFreeCoinsFirstRunIsTheFirstLaunchsWhicheverScreenReadsItFirst) {
    // The kill comes straight after the first launch, so the start times must have been saved
    // during that launch.
    Run("clock \"2026-03-18 10:00:00\"\nset walletData.curLevel 13\nlaunch\nkill\nclock \"2026-03-18 "
        "11:00:00\"\nlaunch");
    const VideoData& videos = VideoManager::GetVideoData();
    // A start taken at the 11:00 launch would be an hour later than one taken at 10:00, and the
    // limits here and below are set to tell the two apart.
    EXPECT_LT(videos.shopCoinData.dateTime, DateTime::Parse("2026-03-18 09:31:00"));
    EXPECT_LT(videos.freeCoinData.dateTime, DateTime::Parse("2026-03-18 10:01:00"));
}

TEST_F(Shop, ABackdropTapOnTheResultActsAsContinue) {
    Run("set walletData.energy 2");
    Launch(5);
    int done = 0;
    PurchaseComplete::Grant({.coin = 50, .lives = 1})->SetDoneAction([&done] { ++done; });
    // The second tap follows on the heels of the first and finds the result on its way out; it
    // must not run the done action again. The long wait leaves time for a late second call.
    Run("wait 0.5\ntap 10,10\ntap 10,10\nwait 5");
    EXPECT_EQ(done, 1);
    // The life is added to the 2 set above, and the 50 coins to the 1000 of a new wallet.
    EXPECT_EQ(Wallet().energy, 3);
    EXPECT_EQ(Wallet().coin, 1050);
}

TEST_F(Shop, ABoosterIsBoughtByWayOfTheShopAndComesBackSelected) {
    // One coin short of the price, so that the tap on "600" leads to the shop instead of buying.
    Run("set walletData.coin 599");
    Launch(10);
    Run("tap startBtn\nwait 0.5\ntap tool1\nwait 0.5\ntap \"600\"\nwait 0.2");
    Run("tap ShopLayer/body/scrollRect/content/coins1/buyBtn\nwait 0.5\ntap \"Continue\"\nwait 0.5\ntap \"600\"");
    Run("wait 0.5\nexpect \"Select boosters\"");
    // 599 and the pack's 1000 make 1599; the second tap on "600" leaves 999 and brings three
    // boosters.
    EXPECT_EQ(Wallet().coin, 999);
    EXPECT_EQ(Wallet().tool_bring_1.num, 3);
    EXPECT_TRUE(Global().bringBoosts[0]);
}

TEST_F(Shop, ThePassBoughtInThePopupLeadsBackAndNothingBeneathTakesATapWhileThePerksFly) {
    struct Case {
        const char* open;
        /// Would open the screen again, or a second copy of the one under the shop.
        const char* beneath;
        /// What is open afterwards.
        List<std::string> left;
    };
    const Case cases[] = {
        {"tap topPanel/coinBar", "topPanel/coinBar", {}},
        {"enter 45\ntap booster4\nwait 0.5\ntap BoosterLayer/coinBg", "booster4", {"BoosterLayer"}},
    };
    Launch(45);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beneath);
        // The cases share one launch, and the pass bought in the first would leave nothing to buy
        // in the second.
        SaveManager::GetVireoData().buyGoldPass = false;
        Run(fmt::format("{}\nwait 0.5\ntap ShopLayer/body/scrollRect/content/pass/Button\nwait 0.5", c.open));
        // The place is noted before the purchase and tapped later as a bare point, so the tap
        // lands on whatever is in front there, as a player's would.
        const Vec2 beneath = ScreenPoint({c.beneath});
        Run("tap BuyPassLayer/bg/payBtn\nwait 0.5\ntap \"Continue\"\nuntil \"Tap to continue\"\nwait 0.3");
        Run("tap BuyPassReward\nwait 0.5");
        // Falls while the perks are still flying. If it reached the button beneath, a further
        // screen would turn up in the list below.
        driver.Tap(beneath);
        Pass(1.5);
        List<std::string> open;
        // Screens hang under two roots, so both are searched. The name is cut at its bracket to
        // drop the suffix of an instance; a name without one stays whole.
        for (const Ref<Object>& root : {Global().UIRoot, Global().UIRoot2}) {
            for (const Ref<Object>& screen : root->Children()) {
                if (screen->GetComponent<BaseUI>()) open.push_back(screen->Name().substr(0, screen->Name().find('(')));
            }
        }
        EXPECT_EQ(open, c.left);
        // The list above counts hidden screens too; this makes sure that the one led back to is in
        // view.
        for (const Ref<Object>& screen : Global().UIRoot->Children()) EXPECT_TRUE(screen->IsActive());
    }
    EXPECT_TRUE(SaveManager::GetVireoData().buyGoldPass);
}

TEST_F(Shop, BoostersBoughtForCoinsAreOnDiskWithTheirPriceByTheEndOfTheFrame) {
    Launch(45);
    const int coins = Wallet().coin;
    // The kill comes directly after the tap: the boosters and their price of 600 must be saved
    // together in that frame.
    Run("tap startBtn\nwait 0.5\ntap tool1\nwait 0.7\ntap BoosterLayer/bg/buyBtn\nkill");
    Run(fmt::format("expect walletData.tool_bring_1.num 3\nexpect walletData.coin {}", coins - 600));
}

TEST_F(Shop, APaidCircleStepThatAKillKeptFromItsResultIsGrantedOnceAtTheNextEntry) {
    Launch(45);
    // Killed while the result is still on the screen. The step has been paid for, but the booster
    // count is still 0, so the grant is left to the next entry.
    Run("set gameProgress.cicle_pack_index 3\nopen UI/pack/CirclePack\nwait 0.5\ntap step3/payBtn\nwait 0.5\n"
        "expect PurchaseComplete\nkill\nexpect walletData.tool_game_1.num 0");
    // The second round expects the same numbers as the first: the launch that makes up the grant
    // must also settle it.
    for (int launch = 0; launch < 2; ++launch) {
        Run("launch\ndismiss\nquit\nexpect walletData.tool_game_1.num 1\nexpect walletData.tool_bring_1.num 1");
        Run("expect gameProgress.cicle_pack_index 4\nexpect gameProgress.cicle_pack_buy 1");
    }
}

/// Right after one file's write, in the frame of a paid circle step's tap or in that of its grant as its result is
/// left.
struct CircleWrite {
    // Picks the frame to cut: true for the tap on the pay button, false for the tap on the
    // result's continue button.
    bool atTheTap;
    // The save file whose write is the last to reach the disk.
    const char* file;
};

// GoogleTest prints the parameter with this, so a failure names the frame and the file instead of
// raw bytes.
void PrintTo(const CircleWrite& write, std::ostream* out) {
    *out << (write.atTheTap ? "at the tap, after " : "as the result is left, after ") << write.file;
}

class KilledCircleStep : public MapTest, public testing::WithParamInterface<CircleWrite> {};

TEST_P(KilledCircleStep, GrantsTheStepOnceAndOnlyWithItsBuy) {
    const auto [atTheTap, file] = GetParam();
    Launch(45);
    StartCoinRescue();
    const int coins = Wallet().coin;
    Run("set gameProgress.cicle_pack_index 3\nopen UI/pack/CirclePack\nwait 0.5");
    // When the later frame is to be cut, the purchase goes through before writing is limited; its
    // own writes of the same files would otherwise trigger the stop too early.
    if (!atTheTap) Run("tap step3/payBtn\nwait 0.5\nexpect PurchaseComplete");
    DataFolder::StopWritingAfter(file);
    Run(atTheTap ? "tap step3/payBtn" : "tap PurchaseComplete/bg/continueBtn");
    // Proves that the frame really wrote the named file. Without it, a file that is no longer
    // written would let the test pass with nothing cut off.
    ASSERT_TRUE(DataFolder::HasStoppedWriting());
    // Any file of the buy's commit comes with the whole of it: the buy, its step and the step's grant.
    Run("kill");
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        Run("launch\ndismiss");
        EXPECT_EQ(Progress().cicle_pack_buy, 1);
        EXPECT_EQ(Progress().cicle_pack_index, 4);
        EXPECT_EQ(Wallet().coin, coins + 1000);
        // An absolute number, since StartCoinRescue set the count to zero and the step's 1000
        // coins are all that was added.
        EXPECT_EQ(RescueCoins(), 1000);
        EXPECT_EQ(Wallet().tool_game_1.num, 1);
        Run("quit");
    }
}
// The rescue's file is listed for the later frame alone, the one that grants the step and so
// counts its coins.
INSTANTIATE_TEST_SUITE_P(Writes, KilledCircleStep,
                         testing::Values(CircleWrite{true, "Owed.save"}, CircleWrite{true, "GameConfig.save"},
                                         CircleWrite{false, "Owed.save"}, CircleWrite{false, "AnimalsConfigs.save"},
                                         CircleWrite{false, "GameConfig.save"}));

TEST_F(MapPopups, EachIsLeftByADoubleTapOnItsWayOutThatActsOnce) {
    struct Case {
        // `open` is the script that brings the popup up, `wayOut` the path of the button that is
        // tapped twice.
        const char *open, *wayOut;
        /// What is open afterwards.
        List<std::string> left;
    };
    const Case cases[] = {
        {"tap startBtn", "StartLayer/bg/top/closeBtn", {}},
        {"tap startBtn\nwait 0.5\ntap tool1", "BoosterLayer/bg/closeBtn", {"StartLayer"}},
        // Play lies under the buy button.
        {"tap startBtn\nwait 0.5\ntap tool1", "BoosterLayer/bg/buyBtn", {"StartLayer"}},
        {"tap startBtn\nwait 0.5\ntap tool2\nwait 0.5\ntap BoosterLayer/coinBg\nwait 0.5\ntap coins1/buyBtn",
         "PurchaseComplete/bg/continueBtn",
         {"BoosterLayer"}},
        {"tap topPanel/coinBar", "ShopLayer/body/title/closeBtn", {}},
        {"tap lifeBar", "MoreLives/bg/closeBtn", {}},
        {"open UI/layer/RateLayer", "RateLayer/bg/closeBtn", {}},
        {"open UI/layer/NoticeLayer", "NoticeLayer/bg/okBtn", {}},
        {"open UI/layer/ContactUs", "ContactUs/bg/closeBtn", {}},
        {"open UI/layer/ContactUs", "ContactUs/bg/knowBtn", {}},
    };
    Run("set walletData.energy 3");
    Launch(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wayOut);
        Run(fmt::format("{}\nwait 0.7", c.open));
        // Resolved once, before the first tap, because the button may be gone by the second. That
        // tap then hits whatever has come to lie there, such as Play under the buy button.
        const Vec2 wayOut = ScreenPoint({c.wayOut});
        driver.Tap(wayOut);
        driver.Tap(wayOut);
        Pass(1.5);
        List<std::string> open;
        for (const Ref<Object>& screen : Global().UIRoot->Children()) {
            // Hidden screens are left out, so a case lists what the player sees after the popup
            // has closed.
            if (screen->IsActive()) open.push_back(screen->Name().substr(0, screen->Name().find('(')));
        }
        EXPECT_EQ(open, c.left);
        // Clears what the case left, such as the StartLayer, so that the next one starts from the
        // bare map.
        for (const Ref<Object>& screen : Global().UIRoot->Children()) screen->Destroy();
        Pass(0.2);
    }
    // Still the 3 set before the launch: none of the double taps has cost or given a life.
    EXPECT_EQ(Wallet().energy, 3);
}

/// The count on the map's coin bar.
std::string CoinsShown() {
    // The text as shown, which may lag behind the wallet while a reward's coins are on their way;
    // the gift test below compares the two.
    return RequireComponent<Text>(FindShown({"topPanel/coinBar/coinText"}).at(0))->text;
}

// The top bar counts the gift as its coins land after Claim, not behind the popup; a relaunch shows the balance.
TEST_F(MapPopups, TheWelcomeGiftIsGrantedOnceAsItOpensAndCountedAsItsCoinsLand) {
    Launch(5);
    const std::string before = CoinsShown();
    Global().WelcomeType = 3;
    Run("open UI/layer/WelcomeGift\nwait 0.1");
    // The 1000 coins and the gift's 1500 are in the wallet a tenth of a second after opening, well
    // before Claim.
    EXPECT_EQ(Wallet().coin, 2500);
    EXPECT_EQ(CoinsShown(), before) << "the bar neither drops nor rolls back as the gift is granted";
    Run("until tappable \"Claim\"\nwait 0.7");
    EXPECT_EQ(CoinsShown(), before);
    Run("tap \"Claim\"\nuntil \"+1,500\"");
    EXPECT_EQ(CoinsShown(), before);
    Run("dismiss");
    EXPECT_EQ(CoinsShown(), "2,500");
    EXPECT_EQ(Wallet().coin, 2500);
    EXPECT_EQ(Wallet().tool_game_1.num, 2);
    EXPECT_NEAR(Wallet().tool_bring_1.UnlimitSecondsLeft(), 3600, 20);

    Run("open UI/layer/WelcomeGift\nwait 1\nkill\nlaunch\nwait 1");
    // The second gift was paid as it opened, so 2500 and 1500 make 4000, though it was killed
    // unclaimed.
    EXPECT_EQ(CoinsShown(), "4,000");
}

TEST_F(MapPopups, TheWelcomeGiftEarnedAtLaunchIsGrantedOnceAfterAKillBeforeItsTurn) {
    Run("set pref.Last_Login_time 1\nset gameProgress.Last_Login_time \"2026-02-20 10:00:00\"");
    // Killed right after the launch, before the gift's popup had its turn: the count of 0 confirms
    // that nothing has been paid yet.
    Run("set walletData.curLevel 45\nlaunch\nkill\nexpect walletData.tool_game_1.num 0");
    for (int launch = 0; launch < 2; ++launch)
        Run("launch\ndismiss\nquit\nexpect walletData.tool_game_1.num 1\nexpect walletData.tool_bring_1.num 1");
}

// Killed once the popup has paid the gift and before Claim: the next launch shows the same gift and pays nothing
// more, and once it is claimed no launch shows it again.
TEST_F(MapPopups, TheWelcomeGiftPaidAndNotClaimedIsShownAgainAndNotPaidAgain) {
    Run("set pref.Last_Login_time 1\nset gameProgress.Last_Login_time \"2026-02-20 10:00:00\"");
    Run("set walletData.curLevel 45\nlaunch\nuntil \"Welcome Back!\"\nwait 0.5");
    const int tier = Global().WelcomeType;
    ASSERT_GE(tier, 0);
    // The count is already 1 after the kill, so the payment was saved. The relaunch has to show
    // the popup from what was saved as well.
    Run("kill\nexpect walletData.tool_game_1.num 1\nlaunch\nuntil \"Welcome Back!\"");
    EXPECT_EQ(Global().WelcomeType, tier);
    Run("until tappable \"Claim\"\nwait 0.7\ntap \"Claim\"\nwait 3\nexpect walletData.tool_game_1.num 1\nkill\nlaunch");
    // Checked on the queue at launch, so that the test needn't wait to see that no popup comes.
    EXPECT_FALSE(UIPopManager::Queued().Contains(PopLayerName::WelcomeGift));
    Run("expect walletData.tool_game_1.num 1\nexpect walletData.tool_bring_1.num 1");
}

TEST_F(MapPopups, ThePiggyBanksFirstPopupThatAKillCutOffComesAtTheNextLaunchUntilItHasOpened) {
    // The new week's other popups open first.
    Run("set walletData.curLevel 14\nlaunch\nwait 1");
    ASSERT_TRUE(UIPopManager::Queued().Contains(PopLayerName::PiggyBank));
    // The bank's start is already set, so the relaunch can't rely on starting it afresh to bring
    // the popup back.
    ASSERT_NE(Progress().piggy_start_day, 0);
    Run("kill\nlaunch");
    EXPECT_TRUE(UIPopManager::Queued().Contains(PopLayerName::PiggyBank));
    Run("dismiss");
    // Dismissing let the popup open, which clears the flag; from then on a launch must not queue
    // it.
    EXPECT_FALSE(Progress().piggy_first);
    Run("kill\nlaunch");
    EXPECT_FALSE(UIPopManager::Queued().Contains(PopLayerName::PiggyBank));
}

/// Right after one file's write in the frame in which the gift's popup opens and grants it.
class KilledWelcomeGift : public MapTest, public testing::WithParamInterface<const char*> {};

TEST_P(KilledWelcomeGift, IsGrantedOnce) {
    Launch(45);
    StartCoinRescue();
    const int coins = Wallet().coin;
    // A month away, as the server's date tells at this launch.
    Progress().Last_Login_time = DateTime::Now().AddDays(-40);
    // Hands over the server's reply directly. The doubled braces are fmt's way of writing single
    // ones around the JSON.
    GetNetDateAction(fmt::format(R"({{"data": "{}"}})", DateTime::Now().ToString()));
    ASSERT_EQ(Global().WelcomeType, 3);
    // Taken off the queue, so that the popup doesn't open and pay by itself before the limit on
    // writing is set.
    UIPopManager::RemovePopList(PopLayerName::WelcomeGift);
    Run("wait 0.2");
    DataFolder::StopWritingAfter(GetParam());
    Run("open UI/layer/WelcomeGift");
    ASSERT_TRUE(DataFolder::HasStoppedWriting());

    Run("kill");
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        Run("launch\ndismiss");
        // The same sum whichever file was the last one written: the launch completes the gift, and
        // the second launch adds nothing.
        EXPECT_EQ(Wallet().coin, coins + 1500);
        EXPECT_EQ(RescueCoins(), 1500);
        EXPECT_EQ(Wallet().tool_game_1.num, 2);
        Run("quit");
    }
}
INSTANTIATE_TEST_SUITE_P(Writes, KilledWelcomeGift,
                         testing::Values("WelcomeGift.save", "Owed.save", "AnimalsConfigs.save", "GameConfig.save"));

/// A way of adding coins that books them in the main save, while the rescue's task counts them in a save of its own.
struct CoinGain {
    const char* name;
    // Adds the given number of coins to the running game; a plain function pointer, so its lambdas
    // can't capture anything.
    void (*gain)(int coins);
};

void PrintTo(const CoinGain& gain, std::ostream* out) {
    *out << gain.name;
}

/// Right after each write in turn of the frame that books the coins.
class KilledCoinGain : public MapTest, public testing::WithParamInterface<CoinGain> {};

TEST_P(KilledCoinGain, IsCountedForTheRescueOnceWithTheCoins) {
    Launch(45);
    StartCoinRescue();
    Run("wait 1");
    // Starts at 0, unlike the video tests, to cover the kill before anything is saved: wallet and
    // rescue must then both stay as they were.
    for (int writes = 0;; ++writes) {
        SCOPED_TRACE(writes);
        const int coins = Wallet().coin, counted = RescueCoins();
        DataFolder::StopWritingAfterWrites(writes);
        GetParam().gain(50);
        Step();
        const bool isCut = DataFolder::HasStoppedWriting();
        Run("kill");
        for (int launch = 0; launch < 2; ++launch) {
            SCOPED_TRACE(launch);
            // The first launch follows the kill. The second follows an orderly quit and leaves the
            // app running for the next round.
            Run(launch == 0 ? "launch\ndismiss" : "quit\nlaunch\ndismiss");
            // Nothing of it reached the disk, or the launch finishes what a kill cut off after the first write.
            const int gained = writes == 0 ? 0 : 50;
            EXPECT_EQ(Wallet().coin, coins + gained);
            EXPECT_EQ(RescueCoins(), counted + gained);
        }
        if (!isCut) break;
    }
}
// Two separate ways in: a list of reward steps, and a bare number of coins.
INSTANTIATE_TEST_SUITE_P(Writes, KilledCoinGain,
                         testing::Values(CoinGain{"reward",
                                                  [](int coins) {
                                                      SaveManager::SaveRewardData({{RewardType::Coin, coins}}, "test");
                                                  }},
                                         CoinGain{"coins", [](int coins) { SaveManager::AddCoin(coins, "test"); }}),
                         [](const testing::TestParamInfo<CoinGain>& info) { return std::string(info.param.name); });

TEST_F(MapPopups, OnlyAGoodRatingEndsThePrompts) {
    Run("setting review.mode request-failure");
    Launch(5);
    Run("open UI/layer/RateLayer\nwait 0.5\ntap \"Not really\"\nuntil \"Thank you for your advice!\"\ndismiss");
    // The unhappy answer leaves no key behind, so the layer can open again for the next line.
    EXPECT_FALSE(Prefs::HasKey("rate"));
    Run("open UI/layer/RateLayer\nwait 0.5\ntap \"Love it!\"\nuntil no RateLayer\nexpect pref.rate 1");
    // With the key set, the layer opened here must be gone within a tenth of a second.
    Run("open UI/layer/RateLayer\nwait 0.1\nexpect no RateLayer");
}

TEST_F(MapPopups, FiveVideosOpenThreeBoxes) {
    Launch(5);
    // One video more than the five that lead to boxes: the sixth pays its 100 coins but opens no
    // box.
    for (int video = 0; video < 6; ++video)
        Run("wait 5\nopen UI/layer/VideoLayer\nwait 0.5\ntap \"Free\"\nuntil no VideoLayer\ndismiss");
    // 1000 and six times 100. The three boxes give 900 seconds of unlimited lives each, 2700 in
    // all.
    EXPECT_EQ(Wallet().coin, 1600);
    EXPECT_EQ(Single().unlimitNum, 3 * 900);
    EXPECT_EQ(Wallet().tool_bring_2.continueCount, 2 * 900);
}

TEST_F(MapPopups, AVideosCoinsAndBoxComeOnceWithItsCountWhateverWriteAKillFollows) {
    Launch(45);
    StartCoinRescue();
    // After each write of the frame in which the video ends, until one that lets them all through.
    for (int writes = 1;; ++writes) {
        SCOPED_TRACE(writes);
        Run("open UI/layer/VideoLayer\nuntil tappable \"Free\"");
        const int coins = Wallet().coin, rescued = RescueCoins(), videos = Single().video_all_accumulate_num;
        // The count decides whether this round opens a box, so it is read before the video ends:
        // at 5 the round adds 900 seconds and leaves 4, at 4 it adds none and leaves 3.
        const int left = VideoManager::GetVideoData().freeCoinData.count, unlimited = Single().unlimitNum;
        // The first, third and fifth videos open a box, each with a quarter of an hour of unlimited lives.
        const bool opensABox = left == 5 || left == 3 || left == 1;
        DataFolder::StopWritingAfterWrites(writes);
        EndVideo("map_free_coin");
        Step();
        const bool isCut = DataFolder::HasStoppedWriting();
        for (int launch = 0; launch < 2; ++launch) {
            // Both launches follow a kill, so what the first one completes must itself be on disk
            // before the second.
            Run("kill\nlaunch\ndismiss");
            EXPECT_EQ(Wallet().coin, coins + 100);
            EXPECT_EQ(RescueCoins(), rescued + 100);
            EXPECT_EQ(Single().video_all_accumulate_num, videos + 1);
            EXPECT_EQ(VideoManager::GetVideoData().freeCoinData.count, left - 1);
            EXPECT_EQ(Single().unlimitNum, unlimited + (opensABox ? 900 : 0));
        }
        if (!isCut) break;
    }
}

TEST_F(MapPager, FollowsDragsAndRequests) {
    Launch(5);
    // A drag of 40 is too short to turn the page: the start button can still be tapped. The drag
    // of 300 below does turn it.
    Run("drag 500,500 460,500\nwait 0.5\ntap startBtn\ndismiss");
    Run("drag 600,500 300,500\nwait 0.5\nexpect no \"Home\"\nexpect teamBtn/caption");
    TurnToTab(AreaTab::Album);
    // The buy button can be tapped once the page shows its shop tab, after the album had been
    // asked for.
    Run("wait 0.5\nexpect areaBtn/caption\ntap shopTab\ntap removeAds/buyBtn");
}

TEST(PagerSnap, GoesToTheNearestPageAfterAPush) {
    // This call and the next differ in the third argument alone, 1 and 4, and give 2 and 1: the
    // same position snaps differently depending on it.
    EXPECT_EQ(Pager::SnappedPage(0.5f, 0.45f, 1, 5), 2);
    EXPECT_EQ(Pager::SnappedPage(0.5f, 0.45f, 4, 5), 1);
    EXPECT_EQ(Pager::SnappedPage(0.5f, 0.625f, 0, 5), 2);
    // At the far end the result stays at 4, the last of five pages counted from 0.
    EXPECT_EQ(Pager::SnappedPage(0.75f, 1, 4, 5), 4);
}

}  // namespace vireo
