/*
 * Builds widgets from markup, moves time with Pass, Step or scripted clock commands, and checks
 * what a player would see at chosen moments. Several tests look in the middle of a motion as well
 * as at its end, so that a jump straight to the result would fail. The counters share the amounts
 * held in Unshown: a balance changes at once, but its display lags by what is held until the hold
 * is released, forgotten or loses its holder. The switch tests work through script taps and, for
 * the settings page, a relaunch.
 */
#include "core/lives/LifeManager.h"
#include "core/popup/UIPopManager.h"
#include "core/reward/Unshown.h"
#include "core/widgets/AvatorAndFrameCtrl.h"
#include "core/widgets/FlyIn.h"
#include "core/widgets/MapButton.h"
#include "core/widgets/Progress.h"
#include "core/widgets/motion/BezierUtils.h"
#include "core/widgets/motion/TextureScroller.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/Templates.h"
#include "engine/audio/Audio.h"
#include "support/UiTest.h"
#include "team/page/TeamControl.h"

namespace vireo {

// A map button for the tests, registered as a component so that markup can name it. It counts down
// to a fixed moment, and its tap shows a 3 that a script can look for.
class FridayOfferButton : public MapButton {
    COMPONENT(FridayOfferButton, MapButton)

    int64_t SecondsLeft() override { return SecondsUntil(DateTime(2026, 3, 6)); }
    void OnTap() override { ShowDotCount(3); }
};
DEFINE_COMPONENT(FridayOfferButton)

namespace {

using Widgets = UiTest;

TEST_F(Widgets, AToastStandsReadableForItsLength) {
    // The time in seconds for which each text has to stand at full strength; the longer one gets
    // more than twice as long.
    const struct {
        const char* text;
        double readable;
    } toasts[] = {{"You have no bingo cards.", 2},
                  {"Reach Level 150 to join this team, then ask its members for lives.", 4.4}};
    const std::pair<const char*, void (*)(std::string)> openers[] = {
        {"a toast", &Utils::ShowGuideTip2},
        {"a team's toast", [](std::string text) { TeamControl::ShowTip(std::move(text)); }}};
    for (const auto& [kind, open] : openers) {
        for (const auto& toast : toasts) {
            SCOPED_TRACE(fmt::format("{}: {}", kind, toast.text));
            open(toast.text);
            // Stops just before the readable time ends, when the toast must not have begun to
            // fade.
            Pass(toast.readable - 0.05);
            const List<Ref<Text>> texts = Global().UIRoot2->GetComponentsInChildren<Text>();
            const auto shown =
                std::ranges::find(texts, std::string(toast.text), [](const Ref<Text>& t) { return t->text; });
            ASSERT_NE(shown, texts.end());
            const Ref<CanvasGroup> fade = (*shown)->Parent()->GetComponent<CanvasGroup>();
            // A toast without a CanvasGroup cannot fade and so counts as fully visible.
            EXPECT_TRUE(!fade || fade->alpha == 1);
            // Long enough for the fade and the removal, so the next toast starts on an empty root.
            Pass(2);
            EXPECT_EQ(Global().UIRoot2->ChildCount(), 0);
        }
    }
}

TEST_F(Widgets, AMapButtonFollowsTheClockAndHidesAtItsEnd) {
    const Ref<Object> button = Show("<SideButton><FridayOfferButton/></SideButton>");
    // The countdown starts at 38 hours. After 37 hours and 30 minutes half an hour is left, and
    // one second later the label reads 29:59. The last half hour takes it past its end.
    Run("expect \"1d 14h\"\nclock +37h\nclock +30m\nwait 1\ntap \"29:59\"\nexpect \"3\"\nclock +30m\nwait 1");
    EXPECT_FALSE(button->IsActive());
}

TEST_F(Widgets, TheCoinBarHoldsBackWhatHasNotFlownInAndRollsUp) {
    // Held before the bar is shown, so that its first text is already 1000 less 100.
    Unshown::Hold(HeldKind::Coins, 100);
    const Ref<Object> bar = Show("<CoinCounter/>");
    const Ref<Text> coins = bar->Find<Text>("coinText");
    EXPECT_EQ(coins->text, "900");
    // The balance is now 1900, of which 100 are still held, so the roll runs from 900 to 1,800.
    // Ten frames later it must be somewhere between the two.
    SaveManager::SaveRewardData({{RewardType::Coin, 900}}, "test");
    Step(10);
    EXPECT_NE(coins->text, "900");
    EXPECT_NE(coins->text, "1,800") << "it rolls up";
    // Hiding the bar ends the roll at its target. The later changes reach the hidden bar too, and
    // at once, as no frame passes between them and their checks.
    bar->SetActive(false);
    EXPECT_EQ(coins->text, "1,800");
    // As the fly-in lands.
    Unshown::Release(HeldKind::Coins, 100);
    EXPECT_EQ(coins->text, "1,900");
    SaveManager::AddCoin(5, "test");
    EXPECT_EQ(coins->text, "1,905");
}

// Each counter shows its balance less what is held, and a holder that has gone holds nothing.
TEST_F(Widgets, TheLivesBarHoldsBackLivesAndUnlimitedTimeUntilTheirHeartsLand) {
    Run("set walletData.energy 2");
    const Ref<Object> bar = Show("<LivesCounter/>");
    const Ref<Text> lives = bar->Find<Text>("icon/lifeTxt");
    const Ref<Object> heart = Show("<Node/>");
    // The hold belongs to the heart object, so it ends when that object is destroyed, even without
    // a release.
    Unshown::Hold(HeldKind::Lives, 3, heart);
    // The balance is 5, but 3 of them are held and the bar goes on showing 2.
    LifeManager::GiveLives(3);
    Pass(1.1);
    EXPECT_EQ(lives->text, "2");
    heart->Destroy();
    Pass(1.1);
    EXPECT_EQ(lives->text, "5");
    Unshown::Hold(HeldKind::UnlimitedMinutes, 30);
    LifeManager::SetUnlimit(30 * 60);
    Pass(1.1);
    EXPECT_TRUE(lives->IsActive()) << "the count, not yet the unlimited time";
    // The bar answers the release itself: the count gives way to the unlimited time without
    // another frame.
    Unshown::Release(HeldKind::UnlimitedMinutes, 30);
    EXPECT_FALSE(lives->IsActive());
}

// A map button's count, held by its won level until its icon lands: a fly-in that ends without landing, by a change of
// scene, or one that will not come, holds nothing back.
TEST_F(Widgets, AHeldCountGoesWithTheFlyInThatShowsItOrIsForgotten) {
    int announced = 0;
    const Ref<Object> listener = Show("<Node/>");
    Listen(listener, Event::ShownCountChanged, [&announced] { ++announced; });
    struct Case {
        const char* what;
        std::function<void(const Ref<Object>& icon)> end;
        int shown;
    };
    // Ways for a fly-in to go on or end. The first keeps its hold, and the other three give back
    // the full 13.
    const Case cases[] = {
        {"in flight", [](const Ref<Object>&) {}, 10},
        {"landed", [](const Ref<Object>&) { Unshown::ReleaseAll(HeldKind::TaskCount); }, 13},
        {"cut short", [](const Ref<Object>& icon) { icon->Destroy(); }, 13},
        {"forgotten", [](const Ref<Object>&) { Unshown::Forget(HeldKind::TaskCount); }, 13},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.what);
        // The case before may have left its hold behind, as the one in flight does.
        Unshown::Forget(HeldKind::TaskCount);
        Unshown::Hold(HeldKind::TaskCount, 2);
        // Holds of one kind add up: 13 less 2 and 1 is 10.
        Unshown::Hold(HeldKind::TaskCount, 1);
        EXPECT_EQ(Unshown::Shown(HeldKind::TaskCount, 13), 10);
        const Ref<Object> icon = Show("<Node/>");
        // Ties what is already held to the icon, so that the icon's destruction is enough to free
        // it.
        Unshown::Entrust(HeldKind::TaskCount, icon);
        given.end(icon);
        Pass(0.1);
        EXPECT_EQ(Unshown::Shown(HeldKind::TaskCount, 13), given.shown);
        EXPECT_EQ(Unshown::Shown(HeldKind::Coins, 5), 5) << "another kind holds nothing";
    }
    EXPECT_GE(announced, 4) << "the buttons hear of each hold and release";
}

TEST_F(Widgets, RollingNumbersEndExactly) {
    const Ref<Text> text = Show("<Text/>")->GetComponent<Text>();
    for (const auto roll : {Utils::RollNumber, Utils::RollNumber2, Utils::RollNumber3}) {
        // Rising, unchanged, falling and longer ranges. The pair of fives follows a text of x4, so
        // a roll with nothing to count must still write its text.
        for (const auto& [from, to] : {std::pair{0, 4}, {5, 5}, {10, 0}, {0, 59}}) {
            text->StartRoutine(roll(text, "x{0}", from, to));
            Pass(1.2);
            EXPECT_EQ(text->text, fmt::format("x{}", to));
        }
    }
}

TEST_F(Widgets, AFlightReportsItsEndEvenWhenItsParentHasGone) {
    int landed = 0, done = 0;
    const Ref<Object> parent = Show("<Node/>");
    FlyIcons(parent,
             {.sprite = "ui/star", .to = {1, 4}, .count = 3, .onEach = [&] { ++landed; }, .onDone = [&] { ++done; }});
    FlyCoins(Global().UIRoot2, {}, {1, 4}, 500, [&] { ++done; });
    // The parent goes before any icon has flown. All three icons must still report landing, and
    // both flights their end, since a caller may be waiting for that.
    parent->Destroy();
    Pass(2);
    EXPECT_EQ(landed, 3);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Global().UIRoot2->ChildCount(), 0);
    // Compared exactly: the last point has to be the given end itself and not a rounded result of
    // the curve.
    EXPECT_EQ(BezierUtils::Bezier3Path({0, 0}, {1, 5}, {4, 2}, {0.3f, 0.7f}).back(), Vec2(0.3f, 0.7f));
}

TEST_F(Widgets, BarsStopAtFullAndAFullRingQueuesThePass) {
    const auto bar = Show("<Image size='200,20'><LoadBarCtrl/></Image>")->GetComponent<LoadBarCtrl>();
    bar->SetPercent(0.25f);
    EXPECT_EQ(bar->Size().x, 50);
    // More than full is cut to full, so the bar ends at its 200 units and not at 340.
    bar->FillPercent(1.7f, 0.2f);
    const auto ring = Show("<PassRing/>")->GetComponent<CircleProgress>();
    ring->StartRoutine(ring->CircleRoll(1.3f));
    // The popup is queued as soon as the roll starts, before the ring has had time to fill.
    EXPECT_EQ(UIPopManager::Queued().front(), PopLayerName::VireoPassUI);
    Pass(1);
    EXPECT_EQ(bar->Size(), Vec2(200, 20));
    EXPECT_EQ(ring->Find<Image>("circleImage")->fillAmount, 1);
}

TEST_F(Widgets, TheSlotRollStopsOnItsTarget) {
    const Ref<Object> slot = Show("<Image><TextureScroller textures='ui/coin ui/star ui/heart'/></Image>");
    for (const auto& [target, sprite] : {std::pair{2, "ui/heart"}, {0, "ui/coin"}}) {
        slot->GetComponent<TextureScroller>()->StartScrolling(1);
        // A second call while the first roll runs replaces its target. Targets count from zero, so
        // 2 is the heart and 0 the coin.
        slot->GetComponent<TextureScroller>()->StartScrolling(target);
        Pass(1.5);
        EXPECT_EQ(slot->GetComponent<Image>()->sprite.Name(), sprite);
    }
}

TEST_F(Widgets, AnAnimatedFrameIdlesFourTimesAtFirstAndThenOnce) {
    const auto avatar = Show("<Avatar/>")->GetComponent<AvatorAndFrameCtrl>();
    avatar->SetFrame(3);
    std::string clips;
    const Ref<Skeleton> frame = avatar->GetComponentInChildren<Skeleton>();
    frame->OnComplete(frame, [&](const std::string& clip) { clips += clip + " "; });
    Pass(11.5);
    // One 2_1 is followed by four of 2_2; after that each 2_1 is followed by a single 2_2.
    EXPECT_EQ(clips, "2_1 2_2 2_2 2_2 2_2 2_1 2_2 2_1 ");
    // This frame is a still picture, so the skeleton has to be hidden or both would show.
    avatar->SetFrame(1);
    EXPECT_FALSE(frame->IsActive());
    EXPECT_TRUE(avatar->Find("kuangImage")->IsActive());
}

using Switches = UiTest;

TEST_F(Switches, ThePagesSwitchesOutlastTheLaunch) {
    Run("open UI/setting/SettingPage\ntap soundBtn\nwait 0.3\ntap musicBtn\ntap hitBtn\ntap hitBtn");
    // Four taps but one click: once soundBtn has switched the sound off, the later taps are
    // silent.
    EXPECT_EQ(Audio::History(), List<std::string>{"button"});
    Relaunch();
    // The music was switched once and is off; the hint was switched twice and is on again.
    Run("open UI/setting/SettingPage\nexpect pref.is_music 0\nexpect pref.is_hint 1");
    EXPECT_FALSE(AudioManger::PlaySound("button"));
    EXPECT_EQ(Global().UIRoot->GetComponentInChildren<Button>()->Child(0)->LocalPosition().x, -52);
}

TEST_F(Switches, TheGearMenuRefusesTapsWhileItMovesAndFoldsForTheQuitPopup) {
    // A bare popup stands in for the real layer, so the test depends only on a popup opening.
    Templates::Override("UI/layer/QuitLayer", "<Popup><BaseUI/></Popup>");
    const Ref<Object> menu = Show("<SettingGear><SettingCtrl2/></SettingGear>");
    // Of the two taps in a row, the second comes while the menu is moving and is ignored. If it
    // counted, the menu would fold again and musicBtn could not be tapped.
    Run("tap settingBtn\nwait 1\nexpect no quitBtn\ntap settingBtn\ntap settingBtn\nwait 0.6\ntap musicBtn");
    EXPECT_FALSE(AudioManger::Instance().isMusic);
    EXPECT_EQ(menu->Parent(), Global().UIRoot2);
    Run("tap quitBtn\nwait 0.5\nexpect QuitLayer\nexpect no quitBtn\nexpect no blackLayer");
    // The open menu sits under UIRoot2 and must return to UIRoot when the popup makes it fold.
    EXPECT_EQ(menu->Parent(), Global().UIRoot);
}

}  // namespace
}  // namespace vireo
