#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/Terminal.h"
#include "core/save/SaveNotice.h"
#include "core/widgets/Utils.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/disk/FaultyDisk.h"

namespace vireo {
namespace {

constexpr std::string_view kFull =
    "Your progress can't be saved: the disk is full. Free some space and it will be saved.";
constexpr std::string_view kFailing =
    "Your progress can't be saved: the disk has a fault. It will be saved as soon as it can be.";
constexpr std::string_view kSavedAgain = "Your progress is saved again.";

/// Made before the game that is played on it.
struct FaultyFolder {
    TempFolder folder;
    FaultyDisk disk;
};

/// The game on a disk that fails where the test says, taking every step of each commit in its frame.
class FullDisk : protected FaultyFolder, public GameTest {
protected:
    FullDisk() : GameTest(AppOptions{.dataFolder = folder.Path(), .stepsInTurn = true, .disk = &disk}) {}

    /// From the next call on, every call that would change the disk fails.
    void Fail(int code) {
        disk.FailAfter(0, code, true);
        ExpectError(std::strerror(code));
    }
};

TEST_F(FullDisk, IsToldOnEveryScreenWhilePlayGoesOnAndUntilACommitLands) {
    const struct {
        int code;
        std::string_view told;
        int coins;
    } kCases[] = {{ENOSPC, kFull, 4321}, {EIO, kFailing, 5432}};
    for (const auto& [code, told, coins] : kCases) {
        SCOPED_TRACE(std::strerror(code));
        Run("set walletData.curLevel 12\nlaunch\ndismiss");
        EXPECT_EQ(SaveNotice::Shown(), "");
        Fail(code);
        Run(fmt::format("set walletData.coin {}", coins));
        Step(2);
        EXPECT_EQ(SaveNotice::Shown(), told);
        // The level opens and spends its life, and the notice goes with the player.
        Run("tap \"Level 12\"\nwait 1\ntap \"Play\"\nuntil scene GameScene\nwait 1");
        EXPECT_EQ(SaveNotice::Shown(), told);
        disk.Heal();
        Step(2);
        EXPECT_EQ(SaveNotice::Shown(), kSavedAgain);
        Pass(Utils::ReadingSeconds(kSavedAgain) + 1);
        EXPECT_EQ(SaveNotice::Shown(), "");
        // What the disk refused reached it once it could.
        Run(fmt::format("kill\nexpect walletData.coin {}\nexpect walletData.energy 4\nset walletData.energy 5", coins));
    }
}

TEST_F(FullDisk, AQuitTellsTheTerminalWhatWasNotSaved) {
    Run("set walletData.curLevel 12\nlaunch\ndismiss");
    Run("clock \"2026-03-04 17:42:00\"");
    Fail(ENOSPC);
    Run("set walletData.coin 4321\nwait 1");
    const std::string path = folder.Path("terminal.txt");
    {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> terminal(std::fopen(path.c_str(), "w"), std::fclose);
        EXPECT_FALSE(QuitTelling(driver.GetApp(), terminal.get()));
    }
    driver.Kill();
    const std::string told = Files::Read(path);
    EXPECT_TRUE(told.starts_with("Your progress since 17:42 could not be saved: the disk is full (")) << told;
    EXPECT_NE(told.find("Not saved: coins, lives, boosters and levels (GameConfig.save)"), told.npos) << told;
    disk.Heal();
    Run("expect walletData.coin 1000");
}

TEST_F(FullDisk, AQuitThatSavesEverythingTellsNothing) {
    Run("launch\nset walletData.coin 4321");
    const std::string path = folder.Path("terminal.txt");
    {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> terminal(std::fopen(path.c_str(), "w"), std::fclose);
        EXPECT_TRUE(QuitTelling(driver.GetApp(), terminal.get()));
    }
    driver.Kill();
    EXPECT_EQ(Files::Read(path), "");
    Run("expect walletData.coin 4321");
}

}  // namespace
}  // namespace vireo
