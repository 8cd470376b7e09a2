#include "engine/assets/Templates.h"

#include "support/EngineTest.h"

namespace vireo {

using Content = EngineTest;

TEST_F(Content, EveryTemplateLoadsAndBinds) {
    const auto paths = Templates::All();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        try {
            Templates::Prototype(path);
        } catch (const Error& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

/// The narrowest screen that the game is drawn for: its canvas is 648 units wide, where screens are laid out for 720.
class NarrowScreen : public EngineTest {
protected:
    NarrowScreen() : EngineTest(Options()) {}

    static AppOptions Options() {
        AppOptions options;
        options.SetScreen("720x1600");
        return options;
    }
};

TEST_F(NarrowScreen, EveryPopupsPanelAndCloseButtonFitOnIt) {
    // These need the game's state to open, and are checked in its pictures.
    const List<std::string> needState{"UI/layer/WelcomeGift", "UI/merge/MergeShop"};
    const float edge = Screen::CanvasSize().x / 2;
    List<std::string> checked;
    for (const std::string& path : Templates::All()) {
        if (!Templates::Prototype(path).Find("bg") || needState.Contains(path)) continue;
        const Ref<Object> popup = Instantiate(path);
        Pass(0.5);
        // Some leave by themselves, such as a banner.
        if (!popup) continue;
        for (const char* part : {"bg", "bg/closeBtn"}) {
            const Ref<Object> shown = popup->Find(part);
            if (!shown || !shown->IsActive()) continue;
            const Rect bounds = shown->ToCanvas().Bounds(shown->LocalRect());
            EXPECT_GE(bounds.min.x, -edge) << path << " " << part;
            EXPECT_LE(bounds.max.x, edge) << path << " " << part;
        }
        popup->Destroy();
        Step();
        checked.push_back(path);
    }
    EXPECT_TRUE(checked.Contains("dev/Kit"));
}

}  // namespace vireo
