// A screen that opens a popup in its place, when a copy of that popup is open already, as one that the map or the
// queue opened: the open copy comes forward, and the screen is there again once it closes, so that nothing hidden holds
// up the queue of popups and the map is idle once they have all gone.

#include "core/popup/UIManager.h"
#include "map/MapTest.h"

namespace vireo {
namespace {

struct OpenedOver {
    const char* name;
    const char* screen;
    /// The screen's button that opens the popup over it.
    const char* opener;
    const char* popup;
};

void PrintTo(const OpenedOver& row, std::ostream* out) {
    *out << row.name;
}

const OpenedOver kOpenedOver[] = {
    {"ThePassesPremiumOffer", "UI/vireopass/VireoPass", "level1/gold", "UI/vireopass/BuyPassLayer"},
    {"TheBingosRules", "UI/LuckyBingo/LuckyBingo", "LuckyBingo/infoBtn", "UI/LuckyBingo/BingoGuide"},
};

class OpenCopy : public MapTest, public testing::WithParamInterface<OpenedOver> {
protected:
    static bool IsShown(std::string_view path) {
        const Ref<Object> open = UIManager::FindOpen(path);
        return open && open->IsActive();
    }
};

TEST_P(OpenCopy, ComesForwardAndItsOpenerComesBackWhenItCloses) {
    const OpenedOver& row = GetParam();
    Run("set gameProgress.bingoGuide true\nset pref.guide_pass_first 1");
    Launch(41);
    // As the queue opens a screen over a popup that the player opened.
    const Ref<Object> popup = Instantiate(row.popup, Global().UIRoot);
    Run(fmt::format("wait 0.5\nopen {}\nuntil tappable {}\ntap {}\nwait 0.5", row.screen, row.opener, row.opener));
    ASSERT_TRUE(popup);
    EXPECT_EQ(Global().UIRoot->Children().back(), popup) << "the open copy is in front";
    EXPECT_EQ(UIManager::OpenScreens().Count(), 2) << "no second copy";

    popup->GetComponent<BaseUI>()->OnCloseEvent();
    Pass(0.5);
    EXPECT_FALSE(popup);
    ASSERT_TRUE(IsShown(row.screen)) << "the screen that opened it is hidden for good";
    Run("dismiss");
    EXPECT_TRUE(UIManager::OpenScreens().empty());
    EXPECT_EQ(UIManager::GetListCount(), 0) << "a hidden popup holds up the queue";
}

INSTANTIATE_TEST_SUITE_P(Screens, OpenCopy, testing::ValuesIn(kOpenedOver),
                         [](const testing::TestParamInfo<OpenedOver>& info) { return info.param.name; });

}  // namespace
}  // namespace vireo
