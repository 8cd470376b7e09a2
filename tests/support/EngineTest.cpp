/*
 * Drives the game for a test through the one `driver`, and turns what it logged into test
 * failures. Errors announced by `ExpectError` are checked in `TearDown`, once the game has quit.
 * The helpers around this clear popups out of the way, make objects from XML text and read files
 * from disk.
 */
#include "support/EngineTest.h"

#include "core/popup/UIManager.h"
#include "drive/Dismiss.h"
#include "engine/assets/Templates.h"

namespace vireo {

GameTest::GameTest(AppOptions options) : driver(std::move(options)) {}

void GameTest::TearDown() {
    // Quits first, so that errors logged on the way out are counted too.
    if (driver.IsRunning()) driver.Quit();
    for (const std::string& error : driver.Errors().Take()) ADD_FAILURE() << "the game logged: " << error;
    for (const std::string& text : m_awaitedErrors) EXPECT_TRUE(driver.Errors().Saw(text)) << "never logged: " << text;
}

void GameTest::CloseWhatCovers(std::string_view path) {
    Ref<Object> last;
    int tries = 0;
    for (int look = 0; look < 20; ++look) {
        driver.Wait(0.5);
        const Ref<Object> popup = UIManager::FindOpen(path), front = FrontPopup();
        if (popup && (!front || front == popup)) return;
        if (!front) continue;
        // Another popup in front starts again at the first place to tap; the same one gets the
        // next place at each look.
        if (std::exchange(last, front) != front) tries = 0;
        driver.Tap(WhereToTap(front, tries++));
    }
}

std::string GameTest::Ask(std::string_view script) {
    // Shared with the printer, which stays set on the driver after this returns.
    const auto answer = std::make_shared<std::string>();
    driver.print = [answer](std::string_view line) { answer->append(answer->empty() ? "" : "\n").append(line); };
    Run(script);
    return *answer;
}

void GameTest::ExpectError(std::string text) {
    driver.Errors().Allow(text);
    m_awaitedErrors.push_back(std::move(text));
}

EngineTest::EngineTest(AppOptions options) : GameTest(std::move(options)) {
    driver.LaunchBare();
}

Ref<Object> EngineTest::Make(std::string xml) {
    // A new number each time, so that no template replaces an earlier one.
    const std::string path = fmt::format("test{}", ++m_templatesMade);
    Templates::Override(path, std::move(xml));
    return Instantiate(path);
}

std::string TestFile(std::string_view path) {
    return fmt::format("{}/../test-sources/{}", Files::ExecutableFolder(), path);
}

std::map<std::string, std::string> ReadFolder(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& name : Files::List(folder)) {
        const std::string path = fmt::format("{}/{}", folder, name);
        if (Files::IsFolder(path)) {
            // Keys are whole paths, so no two folders give the same one.
            files.merge(ReadFolder(path));
        } else {
            files[path] = Files::Read(path);
        }
    }
    return files;
}

}  // namespace vireo
