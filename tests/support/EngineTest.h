#pragma once

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "engine/Engine.h"

namespace vireo {

/// Plays the real game on a fresh data folder; the app is not running until a script or `driver` launches it. A test
/// fails on any logged error that it did not allow.
class GameTest : public testing::Test {
protected:
    explicit GameTest(AppOptions options = {});
    void TearDown() override;

    /// Driver commands, one a line; a failing one ends the test.
    void Run(std::string_view script) { driver.Run(script); }
    /// What the commands print.
    std::string Ask(std::string_view script);
    void Step(int frames = 1) { driver.Step(frames); }
    void Pass(double seconds) { driver.Wait(seconds); }
    /// The test also fails unless such an error is logged.
    void ExpectError(std::string text);
    /// Closes, as a player would, the popups that come before the one of `path`, which waits hidden behind them or is
    /// still to be created, for ten seconds at most.
    void CloseWhatCovers(std::string_view path);

    Driver driver;

private:
    List<std::string> m_awaitedErrors;
};

/// A running app with an empty scene.
class EngineTest : public GameTest {
protected:
    explicit EngineTest(AppOptions options = {});

    /// Instantiates a template given as text, as a top object.
    Ref<Object> Make(std::string xml);

private:
    int m_templatesMade = 0;
};

/// The path of a file under tests/.
std::string TestFile(std::string_view path);
/// Every file under a folder and its subfolders, read whole, by path.
std::map<std::string, std::string> ReadFolder(const std::string& folder);

}  // namespace vireo
