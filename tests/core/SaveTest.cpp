/*
 * Checks that game data survives each way a run can end. A test changes the live save objects in
 * memory, lets frames pass with Step or Pass, then calls Relaunch and compares what is read back.
 * A plain Relaunch quits and so writes what is pending, while Relaunch(true) is a kill that keeps
 * just what earlier frames put on disk. The wallet tests pass rewards, boosters and purchases
 * through the same managers and move the clock by script. The JSON tests need their key and vector
 * in Settings before an encrypted save succeeds.
 */
#include "core/data/JsonDataService.h"
#include "core/lives/LifeManager.h"
#include "core/save/OfferManger.h"
#include "core/save/RmbUserManager.h"
#include "core/save/VideoManager.h"
#include "engine/base/Required.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "engine/io/net/Crypto.h"
#include "support/UiTest.h"
#include "support/disk/FaultyDisk.h"

namespace vireo {
namespace {

struct MainSave : UiTest {
    explicit MainSave(AppOptions options = {}) : UiTest(std::move(options)) {}
    static std::string Path() { return DataFolder::Path("GameConfig.save"); }
    // Hands out a reference into the live wallet, so assigning to it is the whole change: no save
    // call goes with it.
    static int& Coins() { return SaveManager::GetWalletData().coin; }
    // Changes memory alone. The file follows at the end of a frame or at a quit, which lets a test
    // choose whether a kill comes first.
    static void SaveCoins(int coins) { Coins() = coins; }
};

using Saves = EngineTest;

/// Two saves of one file would overwrite each other, and the driver's `get TypeName.member` would find only one.
TEST_F(Saves, EachHasAFileAndANameOfItsOwn) {
    std::map<std::string, const AnySaveFile*> owners;
    for (const AnySaveFile* file : AnySaveFile::All()) {
        const std::string stem = file->FileName().substr(0, file->FileName().find('.'));
        // For GameConfig.save the names are the file name, the stem GameConfig and the name of the
        // root type.
        for (const std::string& name : {file->FileName(), stem, std::string(file->Root().type->name)}) {
            if (name.empty()) continue;
            const auto [owner, isNew] = owners.emplace(name, file);
            // A file may claim the same name twice, as when its stem equals its type name, so a
            // repeated name is wrong only if another file owns it.
            EXPECT_TRUE(isNew || owner->second == file) << "two saves, of " << owner->second->Root().type->name
                                                        << " and " << file->Root().type->name << ", answer to " << name;
        }
    }
    // Guards against an empty or nearly empty registry, with which the loop would pass without
    // checking much. A file adds at most three names, so more than ten names need at least four
    // files.
    EXPECT_GT(owners.size(), 10u);
}

TEST_F(MainSave, AChangeIsOnDiskByTheEndOfItsFrameWithoutACall) {
    EXPECT_EQ(Coins(), 1000);
    for (int coins = 1; coins <= 3; ++coins) {
        // The value differs in each round, so each frame has a change to write.
        Coins() = coins;
        Step();
        EXPECT_EQ(DataFolder::TakeWritten(), List<std::string>{"GameConfig.save"});
    }
    // Frames without a change must not touch the disk.
    Step(2);
    EXPECT_EQ(DataFolder::TakeWritten(), List<std::string>{});
    // A kill writes nothing itself, so the 3 can only come from the write at the end of a frame.
    Relaunch(true);
    EXPECT_EQ(Coins(), 3);
}

TEST_F(MainSave, QuittingWritesWhatIsPendingAndAKillKeepsTheOldFile) {
    SaveCoins(7);
    Relaunch();
    // No frame ends between this change and the kill, so the 8 is lost and the 7 written by the
    // quit remains.
    SaveCoins(8);
    Relaunch(true);
    EXPECT_EQ(Coins(), 7);
}

TEST_F(MainSave, AGrantIsOnDiskByTheEndOfItsFrame) {
    SaveManager::SaveRewardData({{RewardType::Coin, 50}}, "test");
    Step();
    Relaunch(true);
    EXPECT_EQ(Coins(), 1050);
}

/// A booking that spans the main save and another, made in the frame or by one of its frame-end calls, as a video's
/// end is: both are on disk by that frame's end, and a kill inside its commit finds both or neither.
TEST_F(MainSave, ABookingIsOnDiskWholeByTheEndOfItsFrame) {
    for (const bool atFrameEnd : {false, true}) {
        SCOPED_TRACE(atFrameEnd);
        const auto book = [] {
            Coins() += 100;
            ++VideoManager::GetVideoData().shopCoinData.count;
        };
        // Taken before the booking, because the checks below are relative to the count at the
        // start of this round.
        const int videos = VideoManager::GetVideoData().shopCoinData.count;
        atFrameEnd ? CallAtFrameEnd(AppOwner(), book) : book();
        // The booking itself has written nothing yet. This also shows that the clean-up of the
        // previous round worked.
        EXPECT_FALSE(Files::Exists(Path()));
        Step();
        Relaunch(true);
        EXPECT_EQ(Coins(), 1100);
        EXPECT_EQ(VideoManager::GetVideoData().shopCoinData.count, videos + 1);

        // Killed before the commit, and right after each of its steps.
        for (int steps = 0; steps <= 3; ++steps) {
            // The number is how many writes still succeed. With 0 the booking is lost whole,
            // leaving 1100 coins; from the first write on it counts as made, so limits of 1, 2 and
            // 3 all give 1200 coins and one more video.
            DataFolder::StopWritingAfterWrites(steps);
            book();
            Step();
            Relaunch(true);
            const int booked = steps == 0 ? 0 : 1;
            EXPECT_EQ(Coins(), 1100 + 100 * booked) << steps;
            EXPECT_EQ(VideoManager::GetVideoData().shopCoinData.count, videos + 1 + booked) << steps;
            // Takes the booking back, so that each limit starts from 1100 coins and the same video
            // count.
            if (booked) {
                Coins() -= 100;
                --VideoManager::GetVideoData().shopCoinData.count;
                Step();
            }
        }
        // Both files go, and the relaunch is a kill, since a quit could write the running game's
        // data again. The next round then starts from the 1000 coins of a new game.
        Files::Remove(Path());
        Files::Remove(DataFolder::Path("VideoConfig.save"));
        Relaunch(true);
    }
}

TEST_F(MainSave, NullAndEmptyMembersComeBackAsTheyWere) {
    // Present but empty, while passGoldClaimList stays null: the file has to keep the two apart.
    SaveManager::GetVireoData().passFreeClaimList.emplace();
    const OfferCountdown offer{DateTime::Now(), 60, true, OfferType::Energy};
    OfferManger::Instance().AddOffer(offer);
    VideoManager::GetVideoData().starterPackData = VideoStep{DateTime::Now(), 1200, 2};
    VideoManager::SaveData();
    const std::string before = ToJson(SaveManager::GetSaveData());
    Relaunch();
    EXPECT_EQ(ToJson(SaveManager::GetSaveData()), before);
    EXPECT_FALSE(SaveManager::GetSaveData().bookData);
    EXPECT_FALSE(SaveManager::GetVireoData().passGoldClaimList);
    EXPECT_EQ(OfferManger::Instance().offerDict, List<OfferCountdown>{offer});
    EXPECT_FALSE(VideoManager::GetVideoData().noAdsPackData);
    // The full 1200 seconds remain because the relaunch takes no time on the game's clock.
    EXPECT_EQ(Required(VideoManager::GetVideoData().starterPackData, "the window").SecondsLeft(), 1200);
}

TEST_F(MainSave, AnUnreadableFileIsMovedAsideAndTheGameStartsAfresh) {
    ExpectError("GameConfig.save");
    // Puts a second, well-formed save on disk, whose bytes serve below as a file of the wrong
    // kind.
    VideoManager::SaveData();
    SaveCoins(7);
    Relaunch();
    const std::string whole = Files::Read(Path());
    const std::string foreign = Files::Read(DataFolder::Path("VideoConfig.save"));
    // Three kinds of damage: no bytes at all, a file cut off halfway, and a complete file that
    // belongs to another save.
    for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() / 2), foreign}) {
        Files::Write(Path(), bytes);
        // Killed: a quit would write the running game's save over the bytes.
        Relaunch(true);
        // The balance of a new game, not the 7 that was saved.
        EXPECT_EQ(Coins(), 1000);
        EXPECT_EQ(Files::Read(Path() + ".damaged"), bytes);
        // Removed so that the next round cannot pass on the copy left by this one.
        Files::Remove(Path() + ".damaged");
    }
}

/// On a disk that fails what a test asks it to.
struct MainSaveOnAFaultyDisk : WithFaultyDisk, MainSave {
    // Bases are built in the order they are listed, so WithFaultyDisk comes first: its disk has to
    // exist before MainSave starts the game on it.
    MainSaveOnAFaultyDisk() : MainSave({.disk = &faultyDisk}) {}
};

TEST_F(MainSaveOnAFaultyDisk, AFailedWriteIsTriedAgainAtQuit) {
    ExpectError("GameConfig.save");
    SaveCoins(7);
    faultyDisk.FailPaths("GameConfig.save", EIO);
    // Frames end while the disk still fails, so the change stays pending. Only the quit after Heal
    // can bring the 7 to disk.
    Pass(0.2);
    faultyDisk.Heal();
    Relaunch();
    EXPECT_EQ(Coins(), 7);
}

using Wallet = UiTest;

TEST_F(Wallet, OnlyGainsAreAnnouncedAndACoinRewardTwice) {
    const auto changes = Count(Event::ChangeCoin);
    SaveManager::AddCoin(0, "test");
    SaveManager::AddCoin(-300, "test");
    EXPECT_EQ(*changes, 0);
    // A negative amount is a length of time in minutes: -30 gives 1800 seconds of unlimited lives.
    // The coins go from 1000 to 700 by the spending above and to 750 here.
    SaveManager::SaveRewardData({{RewardType::Coin, 50}, {RewardType::Glove, 2}, {RewardType::limitLife, -30}}, "test");
    EXPECT_EQ(*changes, 2);
    EXPECT_EQ(SaveManager::GetWalletData().coin, 750);
    EXPECT_EQ(SaveManager::GetWalletData().tool_game_2.num, 2);
    EXPECT_EQ(LifeManager::UnlimitSecondsLeft(), 1800);
}

TEST_F(Wallet, RewardsWithoutAStockChangeNothing) {
    // The whole wallet is compared as text, so a change to a member that no one thought of would
    // show too.
    const std::string before = ToJson(SaveManager::GetWalletData());
    SaveManager::SaveRewardData({{RewardType::cardPack_2, 0},
                                 {RewardType::cardPack_6, 1},
                                 {RewardType::limitDbBook, -5},
                                 {RewardType::limitDbReward, 2}},
                                "test");
    EXPECT_EQ(ToJson(SaveManager::GetWalletData()), before);
}

TEST_F(Wallet, AnUnlimitedPeriodIsLengthenedWhileItRunsAndRestartedAfterwards) {
    const Booster& tnt = SaveManager::GetTool(RewardType::TNT);
    SaveManager::SaveRewardData({{RewardType::TNT, -15}}, "test");
    Run("clock +100s");
    SaveManager::SaveRewardData({{RewardType::TNT, -15}}, "test");
    // 15 minutes are 900 seconds. After 100 seconds 800 are left, and the second reward adds its
    // 900 to them.
    EXPECT_EQ(tnt.UnlimitSecondsLeft(), 1700);
    Run("clock +2h");
    SaveManager::SaveRewardData({{RewardType::TNT, -15}}, "test");
    // The period ended during the two hours, so the new one counts from now and nothing of the old
    // one is added or subtracted.
    EXPECT_EQ(tnt.UnlimitSecondsLeft(), 900);
}

TEST_F(Wallet, AHammerCostsAgainOnceItsPeriodIsOver) {
    for (const RewardType type : {RewardType::Rocket, RewardType::Hammer}) {
        // Three pieces and one unlimited minute. The first use falls within that minute and is
        // free; the second comes two minutes later and takes the hammers from 3 to 2, while the
        // rockets are expected to stay at 3.
        SaveManager::SaveRewardData({{type, 3}, {type, -1}}, "test");
        SaveManager::UseTool(type, 1);
        Run("clock +2m");
        SaveManager::UseTool(type, 1);
    }
    EXPECT_EQ(SaveManager::GetTool(RewardType::Hammer).num, 2);
    EXPECT_EQ(SaveManager::GetTool(RewardType::Rocket).num, 3);
}

TEST_F(Wallet, TheSpendingTierFollowsTheLastThirtyDays) {
    RmbUserManager::Instance().AddPurchase(500);
    EXPECT_EQ(RmbUserManager::Instance().rmbLevel, RmbUserManager::bigR);
    Run("clock +20d");
    RmbUserManager::Instance().AddPurchase(1);
    // The purchase of 500 is now 31 days old and drops out of the total. The purchase of 1 is 11
    // days old and still counts.
    Run("clock +11d");
    Relaunch();
    RmbUserManager::Instance().LoadGameData();
    EXPECT_EQ(RmbUserManager::Instance().totalCount, 1);
    EXPECT_EQ(RmbUserManager::Instance().rmbLevel, RmbUserManager::smallR);
}

using JsonFiles = EngineTest;

TEST_F(JsonFiles, KeepAnyTextPlainOrEncryptedAndSurviveAFailedSave) {
    JsonDataService& files = JsonDataService::Instance();
    const RewardConfig gift{.title = "礼物", .coin = 5};
    EXPECT_THROW(files.LoadData<RewardConfig>("gift.json", false), Error);
    ASSERT_TRUE(files.SaveData("gift.json", gift, false));

    ExpectError("Unable to save data due to: ");
    // No key is set yet, so the encrypted save fails. It reports this by returning false, and the
    // plain file written before must still be readable.
    EXPECT_FALSE(files.SaveData("gift.json", RewardConfig{}, true));
    EXPECT_EQ(files.LoadData<RewardConfig>("gift.json", false).title, gift.title);

    // The key has 32 bytes and the vector 16, both stored as Base64.
    Settings::Set("data.key", Crypto::Base64Encode(std::string(32, 'k')));
    Settings::Set("data.iv", Crypto::Base64Encode(std::string(16, 'v')));
    // Sees each line logged until the test ends, so neither the encrypted save nor the load may
    // put the title in the log.
    const Log::Watcher noSecrets(
        [&](Log::Level, std::string_view line) { EXPECT_EQ(line.find(gift.title), line.npos); });
    ASSERT_TRUE(files.SaveData("gift.json", gift, true));
    // Even the member's name must be missing from the raw file, which shows that the structure is
    // encrypted and not just the values.
    EXPECT_EQ(Files::Read(DataFolder::Path("gift.json")).find("title"), std::string::npos);
    EXPECT_EQ(files.LoadData<RewardConfig>("gift.json", true).title, gift.title);
}

TEST_F(JsonFiles, EncryptedTextsComeBack) {
    // Unlike the data key above, these are given as plain text of 16 characters.
    Settings::Set("text.key", "0123456789abcdef");
    Settings::Set("text.iv", "fedcba9876543210");
    EXPECT_EQ(EncryptUtils::DecryptString(EncryptUtils::EncryptString("größer")), "größer");
    EXPECT_THROW(EncryptUtils::EncryptString(""), Error);
    EXPECT_THROW(EncryptUtils::DecryptString(""), Error);
}

}  // namespace
}  // namespace vireo
