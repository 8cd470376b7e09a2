/*
 * Runs the game by scripted commands, comparing a terminal's output with the errors the driver
 * collected, then sampling the music from a scene's load callback.
 */
#include <cstdio>

#include "app/Terminal.h"
#include "core/Core.h"
#include "engine/audio/Audio.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

using Launch = GameTest;

TEST_F(Launch, TheTerminalShowsOnlyWhatIsAmiss) {
    Run("set walletData.curLevel 5\nlaunch");
    const std::string path = DataFolder::Path("terminal.txt");
    Run("quit");
    {
        // The scope ends before the file is read: the reporter goes first, then closing the file
        // flushes what stdio still buffers.
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> terminal(std::fopen(path.c_str(), "w"), std::fclose);
        const TerminalReporter reporter(terminal.get());
        Run("launch\ndismiss");
        ExpectError("the disk is full");
        Log::Error("the disk is full");
    }
    EXPECT_TRUE(driver.Errors().Saw("FetchComplete was unsuccessful"));
    EXPECT_EQ(Files::Read(path), "error: the disk is full\n");
}

TEST_F(Launch, TheMapsMusicFollowsTheSwitchFromItsFirstFrame) {
    Run("set walletData.curLevel 5\nlaunch");
    for (const bool on : {false, true}) {
        AudioManger::Set(AudioManger::Switch::Music, on);
        // Empty until the callback runs, so a load that never calls it fails for both settings.
        std::optional<bool> isPlaying;
        Scene::Load("MainScene", [&] { isPlaying = AudioManger::GetMusicSource()->IsPlaying(); });
        Step(2);
        EXPECT_EQ(isPlaying, on);
    }
}

}  // namespace
}  // namespace vireo
