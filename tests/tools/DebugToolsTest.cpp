/*
 * Checks the debug tools: the taps that unlock debug mode, the panel that changes level, save and
 * speed during play, the search for tutorial levels, the log overlay and two movement components.
 * Most tests press buttons through driver scripts, then read Global(), the save or scene objects
 * for the effect. TestPanel sets the debug flag itself, so its tests do not depend on the
 * unlocking taps.
 */
#include "core/base/DebugMgr.h"
#include "core/difficulty/LevelRecordManager.h"
#include "engine/io/Resources.h"
#include "engine/ui/Layout.h"
#include "engine/ui/controls/InputField.h"
#include "obstacles/MapGround.h"
#include "support/BoardTest.h"
#include "tools/InfoText.h"
#include "tools/TutorialLevels.h"

namespace vireo {
namespace {

class DebugGate : public GameTest {
protected:
    void OpenSettings(std::string list) {
        // The list is captured by value because the callback runs at later launches, when this
        // call's parameter is gone.
        driver.AtEveryLaunch([list] { Resources::Override("test_device", list); });
        Run("set walletData.curLevel 3\nsetting device.id Bench\nlaunch\ndismiss\ntap settingBtn\nwait 1");
    }
    void TapVersion(int times) {
        for (int i = 0; i < times; ++i) Run("tap \"Version: *\"");
    }
};

TEST_F(DebugGate, TheTenthTapOnAListedDeviceLeadsToThePanelAndTheEditor) {
    OpenSettings(R"({"deviceLists": ["other", "Bench"]})");
    TapVersion(9);
    // Nine taps must change nothing, which together with the next one pins the threshold at
    // exactly ten.
    EXPECT_FALSE(Global().isDebug);
    TapVersion(1);
    Run("wait 1\ntap \"Open the Debug Mode!\"");
    // An eleventh tap must not bring the notice back, as the script's first line checks.
    TapVersion(1);
    Run(R"(
        expect no "Open the Debug Mode!"
        level 3 "goals red:50;. . . .;. . * .;. . . ."
        enter 3
        tap "Debug"
        tap "Level Editor"
        until "New Board"
    )");
}

TEST_F(DebugGate, AnyOtherDeviceStaysShut) {
    // A name that differs only in case, a missing list and text that cannot be parsed must all
    // leave debug mode off, even one tap past the threshold.
    for (const char* list : {R"({"deviceLists": ["bench"]})", "{}", "not JSON"}) {
        OpenSettings(list);
        TapVersion(11);
        EXPECT_FALSE(Global().isDebug) << list;
        Run("enter 3\nexpect no \"Debug\"\nquit");
    }
}

TEST_F(DebugGate, WinEndsALevelWhoseTutorialIsUp) {
    Run("launch\ndismiss");
    Global().isDebug = true;
    Run("enter 3\nuntil \"Match four*\"\ntap \"Debug\"\ntap \"Win\"\nuntil \"Well Done!\"\nexpect no \"Match four*\"");
}

class TestPanel : public BoardTest {
protected:
    void SetUp() override {
        Global().isDebug = true;
        // Gives the neighbours of level 3 a small board too, so that stepping up or down from the
        // loaded level opens a known layout.
        for (const int level : {1, 2, 4}) Run(fmt::format("level {} \"{}\"", level, kLevel));
        Load(kLevel);
        Run("tap \"Debug\"");
    }
    // Sets the field directly rather than by key presses, so a test can also enter an empty or
    // badly formed text.
    static void Type(std::string_view text) {
        Scene::Find("Canvas/TestMode")->GetComponentInChildren<InputField>()->SetText(text);
    }
    void Press(std::string_view button) { Run(fmt::format("tap \"{}\"\nwait 1", button)); }
    // The second tap looks for the notice by its text, so it also checks that the button brought
    // up that very message.
    void PressFor(std::string_view button, std::string_view notice) {
        Press(button);
        Press(notice);
    }

    static constexpr const char* kLevel = "moves 3;goals red:50;. . . .;. . * .;. . . .";
};

TEST_F(TestPanel, ChangesLevel) {
    // Starting from level 3, the last two steps show that Previous stops at 1.
    const std::pair<const char*, int> steps[] = {
        {"Next", 4}, {"Previous", 3}, {"Previous", 2}, {"Previous", 1}, {"Previous", 1}};
    for (const auto& [button, level] : steps) {
        Press(button);
        Run(fmt::format("expect \"level: {0}\"\nexpect walletData.curLevel {0}", level));
    }
    // What is not a level is refused on the panel, and nothing is logged.
    for (const auto& [typed, notice] : {std::pair{"0", "There is no level 0"},
                                        {"", "Type a whole number first"},
                                        {" two", "two is not a whole number"}}) {
        // The notice quotes the text without its leading space: " two" comes back as "two".
        Type(typed);
        PressFor("Jump to Level", notice);
        Run("expect walletData.curLevel 1");
    }
    // From level 1 the next entry must be a later one, so 4 is chosen and not 1 again.
    Global().levelNumList = {1, 4, 9};
    Press("Next Tutorial");
    Run("expect walletData.curLevel 4");
    Type("5000");
    // 5001 is the end of the road: the second Next stays there, and Next Tutorial, whose list ends
    // at 9, neither moves on nor wraps round.
    for (const char* button : {"Jump to Level", "Next", "Next", "Next Tutorial"}) Press(button);
    Run("expect walletData.curLevel 5001");
}

TEST_F(TestPanel, ChangesTheLevelAndTheSave) {
    Run("expect \"dda占比: 20\"\nexpect \"累计内购金额:0 feiR\"\nset walletData.coin 5");
    // The speed rises by one up to 6 and then wraps to 1. The loop stops at 2 so that Normal Speed
    // has something to reset.
    for (const int scale : {2, 3, 4, 5, 6, 1, 2}) Run(fmt::format("tap \"Faster\"\nexpect \"加速 {}\"", scale));
    EXPECT_EQ(Time::Scale(), 2);
    Press("Normal Speed");
    EXPECT_EQ(Time::Scale(), 1);
    Press("Last Move");
    EXPECT_EQ(Game().m_moveText->text, "1");
    Press("+10000 Coins");
    Type("");
    PressFor("Add Pass Exp", "Type a whole number first");
    // The sign is dropped: -30 adds 30, and the total of 30 also shows that the refused empty text
    // added nothing.
    Type("-30");
    PressFor("Add Pass Exp", "Pass Exp Add:30");
    Run("expect walletData.coin 10005\nexpect vireoData.passExp 30");
    PressFor("Clear Pass", "Pass is Clear!");
    Run("expect vireoData.passExp 0");
    PressFor("Close Inter Ad", "Interstitial is Close!");
    EXPECT_TRUE(Global().test_close_inter);
    PressFor("Open Inter Ad", "Interstitial is Open!");

    const std::pair<const char*, Ref<Object>> parts[] = {{"targetBtn", Game().m_targetBg},
                                                         {"settingBtn", Game().m_toolBg},
                                                         {"hideBgBtn", Scene::Find("Canvas/bg")},
                                                         {"hideBoradBtn", Game().m_mapGround}};
    for (const auto& [button, part] : parts) {
        // The first tap hides the part and the second shows it again, so each part is left as it
        // was found.
        for (const bool shown : {false, true}) {
            Run(fmt::format("tap {}", button));
            EXPECT_EQ(part->IsActive(), shown) << button;
        }
    }

    for (const bool on : {true, false}) {
        Press(on ? "Auto Test On" : "Auto Test Off");
        EXPECT_EQ(Global().isOpenAutoTestMode, on);
    }

    // Speed and auto test are switched on first, so that leaving debug mode has something to undo.
    for (const char* button : {"Faster", "Auto Test On", "Leave Debug"}) Press(button);
    EXPECT_FALSE(Global().isDebug || Global().isOpenAutoTestMode);
    EXPECT_EQ(Time::Scale(), 1);
    Run("expect no \"Debug\"");
}

TEST_F(TestPanel, ShowsTheViews) {
    LevelRecordData& records = LevelRecordManager::GetRecordData();
    // The first value is an average, 1 / 8 = 0.125, shown as 0.12. The 3 is not divided by the 8
    // plays.
    records.count_all = 8;
    records.texiao_count_all = 1;
    records.texiao_hard_all = 3;
    Press("Play Records");
    Run("expect \"texiao_count_all: 0.12\"\nexpect \"texiao_hard_all: 3\"\nexpect \"leftmoves_all: -\"\ntap 360,700");
    Press("Ad Values");
    Run("expect \"是否去广告: False\"\nexpect \"double_day_limit_big: *\"\ntap 10,10\nexpect no \"dda_lv: *\"");
}

TEST_F(TestPanel, AutoNextStartsEachFollowingLevelOnce) {
    PressFor("Open Auto Next", "Auto Next is Open!");
    const int plays = Global().playCount;
    Run("tap \"Win\"\nuntil \"Well Done!\"\nwait 4\nexpect no \"Play Next\"\nwait 3\nexpect \"level: 4\"");
    Press("Previous");
    Press("Auto Test On");
    // The button is pressed just before the delayed call is due.
    Run("tap \"Win\"\nuntil \"Play Next\"\nwait 4.7\ntap \"Play Next\"\nwait 0.35");
    // The tap and the delayed call fall close together, yet only one loading layer may exist; a
    // second would mean that the level was started twice.
    EXPECT_EQ(std::ranges::count_if(Scene::Root()->GetComponentsInChildren<CanvasGroup>(),
                                    [](const auto& group) { return group->Name().starts_with("LoadingLayer"); }),
              1);
    Run("wait 3\nexpect \"level: 4\"");
    // The three starts are level 4 by itself, level 3 through Previous, and level 4 once more.
    EXPECT_EQ(Global().playCount, plays + 3);
}

using DebugTools = EngineTest;

TEST_F(DebugTools, TutorialLevelsAreFoundByName) {
    // Only the first name counts, though its capital differs: a letter after the number, or no
    // number at all, keeps a file out, so the list ends at 9000.
    for (const char* name : {"guide/Level9000", "guide/level9001b", "guide/levels"}) Resources::Override(name, "{}");
    InitPlayActiveLevel();
    EXPECT_TRUE(std::ranges::is_sorted(Global().levelNumList));
    EXPECT_EQ(Global().levelNumList.front(), 1);
    EXPECT_EQ(Global().levelNumList.back(), 9000);
}

TEST_F(DebugTools, TheOverlayFiltersFollowsAndClearsLines) {
    ExpectError("broken");
    ExpectError("无法添加log信息");
    EXPECT_TRUE(InfoText::Show() == InfoText::Show());
    DebugMgr::Log("plain");
    DebugMgr::LogWarning("careful");
    DebugMgr::LogException(Error("broken"));
    DebugMgr::LogPass("passed");
    Scene::Load("EditorScene");
    // Lines logged before the overlay is opened must still appear in it. The taps at height 80
    // then choose what is listed: exceptions without the warning, then the warning without the
    // pass.
    Run(R"(
        wait 0.1
        expect no "*plain"
        tap 600,30
        expect "隐藏Log"
        expect pref.DEBUG_INFO 0
        expect "*Pass*passed"
        tap 500,80
        expect "*Exception*broken"
        expect no "*careful"
        tap 350,80
        expect "*careful"
        expect no "*passed"
        tap 50,80
    )");
    // Thirty lines overflow the view, so the newest is visible and the older "plain" has scrolled
    // away.
    for (int i = 0; i < 30; ++i) DebugMgr::Log(fmt::format("line {}", i));
    Run("wait 0.1\nexpect \"*line 29\"\nexpect no \"*plain\"\ntap 650,80\nexpect no \"*line 29\"");
    InfoText::Destroy();
    Run("wait 0.1\nexpect no \"隐藏Log\"");
}

TEST_F(DebugTools, TheMovementTrialsApproachTheirEndsWithoutPassingThem) {
    const Ref<Object> eased = Make("<Node><TestScene/></Node>");
    const Ref<Object> driven = Make(R"(<Node rotation="-90"><Smooth30FPSMovement/></Node>)");
    Pass(2);
    EXPECT_NEAR(driven->WorldPosition().x, 10, 0.3);
    // The distance left shrinks by a factor of e each second: after 2 seconds y is about -692 on
    // its way to -800.
    EXPECT_NEAR(eased->LocalPosition().y, -800 * (1 - std::exp(-2)), 5);
    Pass(30);
    EXPECT_GT(driven->WorldPosition().x, 19.8);
    // The strict bound catches an overshoot, and even landing exactly on the end, after 32 seconds
    // in all.
    EXPECT_LT(driven->WorldPosition().x, 20);
}

}  // namespace
}  // namespace vireo
