#include "core/guide/GuideCtrl.h"
#include "core/popup/UIManager.h"
#include "core/popup/UIPopManager.h"
#include "engine/assets/Templates.h"
#include "support/UiTest.h"

namespace vireo {
namespace {

using Condition = PopUIData::Condistion;
using Names = List<PopLayerName>;
using enum PopLayerName;

constexpr const char* kQueuedPopup = "<Popup><BaseUI/><UIInterface/></Popup>";

/// Takes a second over its entrance.
class SlowPopup : public BaseUI {
    COMPONENT(SlowPopup, BaseUI)

public:
    bool hasEntered = false;

private:
    void Start() override { StartRoutine(Enter()); }
    Routine Enter() {
        co_await Wait(1);
        hasEntered = true;
    }
};
DEFINE_COMPONENT(SlowPopup)

struct Popups : UiTest {
    Popups() { Start(); }

    static void Start() {
        for (const char* path :
             {"UI/pack/WeekendPack", "UI/pack/BigCatchPack", "UI/piggy/PiggyBank", "UI/layer/RateLayer",
              "UI/layer/WelcomeGift", "UI/pack/StarterPack", "UI/pack/CirclePack", "plain"})
            Templates::Override(path, "<Popup><BaseUI/></Popup>");
        UIPopManager::Init();
    }
    void Relaunched(bool kill) {
        // The end of the frame of what the test did before.
        Step();
        Relaunch(kill);
        Start();
    }

    static void Enqueue(const Names& names) {
        for (const PopLayerName name : names) UIPopManager::AddPopList(name);
    }
    void Arrive(Condition condition) {
        Trigger(Event::UiPopEvent, condition);
        Step(2);
    }
    /// After the second tap of a double tap, which a popup that has just come up ignores.
    void TapBackdrop() { Run("wait 0.2\ntap 10,10\nwait 0.4"); }
};

TEST_F(Popups, OnlyTheBackdropClosesAndOnlyWhenAllowed) {
    const Ref<BaseUI> popup = Show("<Popup><BaseUI isPointer='false'/></Popup>")->GetComponent<BaseUI>();
    TapBackdrop();
    popup->isPointer = true;
    Run("tap 360,720\nwait 0.4");
    ASSERT_TRUE(popup);
    Run("tap 10,10");
    EXPECT_TRUE(popup->IsClosing());
    Pass(0.3);
    EXPECT_FALSE(popup);
}

TEST_F(Popups, AClosingPanelTakesNoMoreTaps) {
    const Ref<Object> popup = Show("<Popup><BaseUI/><TextButton id='buy'/></Popup>");
    int bought = 0;
    popup->Find<Button>("bg/buy")->OnClick(popup, [&] {
        ++bought;
        popup->GetComponent<BaseUI>()->OnCloseEvent();
    });
    Run("tap 360,720\ntap 360,720");
    EXPECT_EQ(bought, 1);
}

TEST_F(Popups, TheSecondTapOfADoubleTapDoesNotReachTheCoveredPopup) {
    const Ref<BaseUI> below = Show("<Popup><BaseUI/><TextButton id='play'/></Popup>")->GetComponent<BaseUI>();
    int played = 0;
    below->Find<Button>("bg/play")->OnClick(below, [&] { ++played; });
    Templates::Override("cover", "<Popup><BaseUI/><TextButton id='close'/></Popup>");
    const Ref<BaseUI> above = below->OpenOver("cover");
    above->Find<Button>("bg/close")->OnClick(above, [&] { above->OnCloseEvent(); });
    Run("wait 0.5\ntap 360,720\ntap 360,720");
    EXPECT_FALSE(above);
    EXPECT_TRUE(below->IsActive());
    EXPECT_FALSE(below->IsClosing());
    EXPECT_EQ(played, 0);
    Run("wait 0.3\ntap 360,720");
    EXPECT_EQ(played, 1);
}

TEST_F(Popups, TheSecondTapOfADoubleTapDoesNotCloseTheNextInTheQueue) {
    const Ref<Object> first = Show(kQueuedPopup), second = Show(kQueuedPopup);
    // Its close takes 0.2 s; the gap between the taps is a little longer.
    Run("wait 0.5\ntap 10,10\nwait 0.25\ntap 10,10\nwait 0.4");
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->GetComponent<BaseUI>()->IsClosing());
    TapBackdrop();
    EXPECT_FALSE(second);
}

TEST_F(Popups, ACoveredPopupComesBackAtOnce) {
    const Ref<BaseUI> below = Show(kQueuedPopup)->GetComponent<BaseUI>();
    const Ref<BaseUI> above = below->OpenOver("plain");
    EXPECT_FALSE(below->IsActive());
    above->OnCloseEvent();
    Step();
    EXPECT_FALSE(above);
    EXPECT_TRUE(below->IsActive());
}

TEST_F(Popups, OneThatThePlayerHasOpenedDoesNotOpenAgainByItself) {
    Instantiate("UI/piggy/PiggyBank", Global().UIRoot);
    Enqueue({PiggyBank});
    Arrive(Condition::login);
    EXPECT_EQ(Global().UIRoot->ChildCount(), 1);
    EXPECT_TRUE(UIPopManager::Queued().empty());
}

TEST_F(Popups, EveryWayToAnOpenPopupBringsThatOneForward) {
    // The queue's copy, and a button's tap in the same frame on either root.
    Enqueue({PiggyBank});
    Trigger(Event::UiPopEvent, Condition::login);
    const Ref<Object> queued = Global().UIRoot->Find("PiggyBank(Clone)");
    const Ref<Object> plain = Instantiate("plain", Global().UIRoot);
    const Ref<Object> tapped = Instantiate("UI/piggy/PiggyBank", Global().UIRoot2);
    EXPECT_TRUE(tapped->IsDoomed());
    Step(2);
    EXPECT_FALSE(tapped);
    EXPECT_EQ(UIManager::OpenScreens().Count(), 2);
    EXPECT_EQ(Global().UIRoot->Children().back(), queued);
    EXPECT_EQ(Global().popLayerNum, 1);

    // A popup that opens another that is open already stays as it is, and is given the open one.
    const Ref<BaseUI> below = Show("<Popup><BaseUI/></Popup>")->GetComponent<BaseUI>();
    EXPECT_EQ(Ref<Object>(below->OpenOver("plain")), plain);
    Step();
    EXPECT_TRUE(below->IsActive());
    EXPECT_EQ(Global().UIRoot->Children().back(), plain);

    // One that is closing is no longer open.
    queued->GetComponent<BaseUI>()->OnCloseEvent();
    EXPECT_FALSE(Instantiate("UI/piggy/PiggyBank", Global().UIRoot)->IsDoomed());
}

TEST_F(Popups, WhatOpensInAScreensPlaceWhileItsCopyIsOpenLeavesTheScreenInView) {
    Templates::Override("queued", kQueuedPopup);
    // The screen that asks, and one already hidden under a popup that hands it on as it goes, as a purchase does.
    for (const bool isHidden : {false, true}) {
        SCOPED_TRACE(isHidden ? "hidden" : "in view");
        const Ref<Object> open = Instantiate("queued", Global().UIRoot), screen = Show("<Popup><BaseUI/></Popup>");
        screen->SetActive(!isHidden);
        EXPECT_EQ(UIManager::OpenOver(screen, "queued", Global().UIRoot), open);
        Step();
        EXPECT_TRUE(screen->IsActive());
        EXPECT_EQ(Global().UIRoot->Children().back(), open);
        EXPECT_EQ(UIManager::OpenScreens().Count(), 2);
        open->GetComponent<BaseUI>()->OnCloseEvent();
        Pass(0.5);
        EXPECT_TRUE(screen->IsActive());
        EXPECT_EQ(UIManager::GetListCount(), 0) << "a hidden popup holds up the queue";
        screen->Destroy();
        Step();
    }
}

TEST_F(Popups, QueuedOnesShowInTurnAndARewardHoldsTheQueue) {
    const Ref<Object> first = Show(kQueuedPopup), second = Show(kQueuedPopup), third = Show(kQueuedPopup);
    EXPECT_FALSE(second->IsActive());
    TapBackdrop();
    EXPECT_TRUE(second->IsActive());
    second->GetComponent<UIInterface>()->SetIsReward(true);
    TapBackdrop();
    EXPECT_FALSE(third->IsActive());
    UIManager::ShowNextUI();
    EXPECT_TRUE(third->IsActive());
    EXPECT_EQ(UIManager::GetListCount(), 1);
}

TEST_F(Popups, OneThatWaitsPlaysItsEntranceWhenItsTurnComes) {
    Show(kQueuedPopup);
    const Ref<SlowPopup> waiting = Show("<Popup><SlowPopup/><UIInterface/></Popup>")->GetComponent<SlowPopup>();
    Pass(2);
    EXPECT_FALSE(waiting->hasEntered);
    TapBackdrop();
    Pass(1);
    EXPECT_TRUE(waiting->hasEntered);
    EXPECT_EQ(UIManager::GetListCount(), 1);
}

TEST_F(Popups, OneThatCoversTheHeadDoesNotWaitBehindIt) {
    Templates::Override("queued", kQueuedPopup);
    const Ref<BaseUI> below = Show(kQueuedPopup)->GetComponent<BaseUI>();
    const Ref<BaseUI> above = below->OpenOver("queued");
    Step(2);
    EXPECT_TRUE(above->IsActive());
    TapBackdrop();
    EXPECT_TRUE(below->IsActive());
    EXPECT_EQ(UIManager::GetListCount(), 1);
}

TEST_F(Popups, TheWalkPassesWhatItRefusesAndGoesOnAfterSomeOffers) {
    Enqueue({WelcomeGift, TrickortreatPack, WeekendPack, BigCatchPack, PiggyBank, Rate, PiggyBank});
    UIPopManager::AddPopListFirst(Rate);
    Arrive(Condition::game_back);
    EXPECT_EQ(UIPopManager::Queued(), (Names{WelcomeGift, TrickortreatPack, Rate}));
    EXPECT_EQ(UIManager::GetListCount(), 3);
    Run("expect WeekendPack\nexpect no BigCatchPack\ndismiss");
    EXPECT_EQ(UIPopManager::Queued(), (Names{WelcomeGift, TrickortreatPack}));
    EXPECT_EQ(UIManager::GetListCount(), 0);
}

TEST_F(Popups, FourEventsAreHandledBetweenLevelsButTheFifthStillSetsTheCondition) {
    Enqueue({ChangeName, Rate});
    for (int event = 0; event < 3; ++event) Arrive(Condition::keep);
    Arrive(Condition::game_win);
    Arrive(Condition::login);
    EXPECT_EQ(UIPopManager::Queued(), Names{Rate});
    Global().popLayerNum = 0;
    Enqueue({WelcomeGift});
    Arrive(Condition::keep);
    Run("expect WelcomeGift\nexpect no RateLayer");
}

// A reward that a won level earns, queued by its booking with a row that goes on (the big catch stands for it): queued
// first, the return's walk opens it though four popups wait, and they still open after it; queued last, the four
// take the showings and it waits for the next level.
TEST_F(Popups, ARewardQueuedFirstAtTheWinTakesTheReturnsFirstShowing) {
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "queued first" : "queued last");
        Global().popLayerNum = 0;
        Enqueue({PiggyBank, Rate, StarterPack, CirclePack});
        first ? UIPopManager::AddPopListFirst(BigCatchPack) : UIPopManager::AddPopList(BigCatchPack);
        Arrive(Condition::game_win);
        EXPECT_EQ(UIManager::GetListCount(), first ? 2 : 1);
        Run("dismiss");
        EXPECT_EQ(UIPopManager::Queued(), first ? Names{} : Names{BigCatchPack});
    }
}

TEST_F(Popups, TheLogNamesTheConditionThatTheWalkGoesBy) {
    List<std::string> lines;
    const Log::Watcher watcher([&](Log::Level, std::string_view line) {
        if (line.starts_with("ui_pop_event")) lines.emplace_back(line);
    });
    Enqueue({Rate});
    Arrive(Condition::keep);
    Arrive(Condition::game_win);
    Arrive(Condition::keep);
    EXPECT_EQ(lines, (List<std::string>{"ui_pop_event : login", "ui_pop_event : game_win", "ui_pop_event : game_win"}));
}

TEST_F(Popups, LeavingTheSceneKeepsTheNamesThatWait) {
    Enqueue({PiggyBank, Rate});
    Arrive(Condition::game_win);
    Scene::Load("UiTest");
    Step(2);
    EXPECT_EQ(UIPopManager::Queued(), Names{Rate});
    EXPECT_EQ(UIManager::GetListCount(), 0);
}

TEST_F(Popups, ANameStaysOwedAcrossAKillUntilItsPopupHasOpened) {
    // The bank's popup is created behind the weekend's, and waits hidden; the rating waits for a level.
    Enqueue({WeekendPack, PiggyBank, Rate});
    Arrive(Condition::login);
    Run("expect WeekendPack\nexpect no PiggyBank");
    EXPECT_EQ(UIPopManager::Owed(), (Names{PiggyBank, Rate}));
    Relaunched(true);
    // What the last launch left comes before this launch's own names, and one asked for again is shown once.
    Enqueue({BigCatchPack, Rate});
    Arrive(Condition::game_back);
    Run("expect PiggyBank\nexpect no BigCatchPack");
    EXPECT_EQ(UIPopManager::Owed(), (Names{BigCatchPack, Rate}));
    Relaunched(false);
    Arrive(Condition::game_back);
    Run("expect BigCatchPack\nexpect no PiggyBank\ndismiss");
    EXPECT_TRUE(UIPopManager::Owed().empty());
    Relaunched(true);
    Arrive(Condition::game_back);
    Run("expect no PiggyBank\nexpect no RateLayer");
}

TEST_F(Popups, AnOwedOfferWhoseTimeIsOverIsDroppedWithoutTakingATurn) {
    Run("clock \"2026-03-08 20:00:00\"");  // a Sunday
    Enqueue({WeekendPack, WelcomeGift, Rate, PiggyBank});
    Relaunched(true);
    Run("clock \"2026-03-09 09:00:00\"");
    Arrive(Condition::game_back);
    Run("expect RateLayer\nexpect no WeekendPack");
    EXPECT_EQ(UIPopManager::Queued(), (Names{WelcomeGift, PiggyBank}));
    // The gift is queued again by the launch while it is owed, and otherwise no longer applies.
    Arrive(Condition::login);
    Run("expect no WelcomeGift");
    EXPECT_EQ(Global().popLayerNum, 2);
}

// A player back after days away is welcomed first, then shown what was left owed, then this launch's news, even
// what this launch asked to go first: a name left by a full launch waits one launch, not launch after launch.
TEST_F(Popups, ALaunchWelcomesBackThenShowsWhatTheLastOneLeftThenItsOwn) {
    Enqueue({PiggyBank, BigCatchPack});
    Relaunched(true);
    UIPopManager::AddPopListFirst(Rate);
    UIPopManager::AddPopList(WelcomeGift);
    Arrive(Condition::login);
    Run("expect WelcomeGift\nexpect no PiggyBank");
    EXPECT_EQ(UIPopManager::Queued(), (Names{PiggyBank, BigCatchPack, Rate}));
    Run("dismiss");
    EXPECT_EQ(UIPopManager::Owed(), Names{Rate});
}

TEST_F(Popups, OwedNamesWaitForTheTurnsThatTheLaunchHasLeft) {
    Enqueue({PiggyBank, Rate});
    Relaunched(true);
    Global().popLayerNum = 3;
    Arrive(Condition::game_back);
    Run("expect PiggyBank\ndismiss\nexpect no RateLayer");
    EXPECT_EQ(UIPopManager::Owed(), Names{Rate});
    Global().popLayerNum = 0;
    Arrive(Condition::game_win);
    Run("expect RateLayer");
}

using Tutorial = UiTest;

TEST_F(Tutorial, ATapClosesOnlyAStepThatAsksForOne) {
    int closed = 0;
    const Ref<GuideCtrl> guide = GuideCtrl::Create(Global().UIRoot);
    guide->SetTxt("Hello", [&] { ++closed; });
    guide->Show(false, {0, 300});
    guide->SetPanelRaycastTarget(true);
    Run("wait 0.4\ntap 10,10");
    ASSERT_TRUE(guide);
    guide->Show(true, {0, 300});
    Run("tap 10,10");
    EXPECT_FALSE(guide);
    EXPECT_EQ(closed, 1);
}

TEST_F(Tutorial, OnlyTheHoleOrTheSkipButtonEndsAFramelessStep) {
    for (const auto& [tap, outcome] : {std::pair{"tap 460,520", "closed"}, {"tap \"Skip\"", "skipped"}}) {
        std::string ended;
        const Ref<GuideCtrl> guide = GuideCtrl::Create(Global().UIRoot);
        guide->ShowNoFrame([&] { ended += "closed"; });
        guide->SetSkipAction([&] { ended += "skipped"; });
        guide->AddCeilRectAndClick({100, 200}, {120, 120});
        Run("wait 0.3\ntap 360,720");
        Run(tap);
        EXPECT_EQ(ended, outcome);
        EXPECT_FALSE(guide);
    }
}

TEST_F(Tutorial, AToastGoesByItselfAndANoticeWaitsForATap) {
    Utils::ShowGuideTip("Notice");
    Utils::ShowGuideTip2("Toast");
    Run("wait 0.5\nexpect \"Toast\"\nwait 3\nexpect no \"Toast\"\ntap \"Notice\"");
    EXPECT_EQ(Global().UIRoot2->ChildCount(), 0);
}

}  // namespace
}  // namespace vireo
