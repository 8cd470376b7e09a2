/*
 * Pins down the order and lifetime rules of the core services: event handlers, singletons, the
 * frame update walk, sounds, mirrored logs, countdown text and asset loading. Tests move the
 * engine on with Step or Pass, so the effects of destroying an object are checked after such a
 * call. Two tests change a list of callbacks from inside one of those callbacks, and the expected
 * values record exactly who still ran.
 */
#include "core/assets/ABManager.h"
#include "core/assets/AssetLoaders.h"
#include "core/base/Countdown.h"
#include "core/base/DebugMgr.h"
#include "core/base/UpdateManager.h"
#include "core/data/BoosterConfig.h"
#include "core/difficulty/DynamicConfig.h"
#include "core/popup/UIPopManager.h"
#include "engine/audio/Audio.h"
#include "support/UiTest.h"

namespace vireo {

// Unlisten finds a handler by its owner, event and member pointer, so removing one takes a
// component with a named method rather than a lambda.
class PageListener : public Component {
    COMPONENT(PageListener, Component)

public:
    void Hear(int page) { heard.push_back(page); }
    List<int> heard;
};
DEFINE_COMPONENT(PageListener)

namespace {

using Core = UiTest;

TEST_F(Core, AHandlerAddedTwiceRunsTwiceAndOneRemovedMidwayRunsOnceMore) {
    const Ref<PageListener> listener = CreateObject("listener")->AddComponent<PageListener>();
    // Registered first, so it takes one Hear away before either has run. Page 1 is still heard
    // twice because a removal does not touch the trigger in progress. Page 2 reaches the one copy
    // left, and page 3 reaches none.
    Listen(listener, Event::RefreshBtn, [&] { Unlisten(listener, Event::RefreshBtn, &PageListener::Hear); });
    Listen(listener.Get(), Event::RefreshBtn, &PageListener::Hear);
    Listen(listener.Get(), Event::RefreshBtn, &PageListener::Hear);
    for (const int page : {1, 2, 3}) Trigger(Event::RefreshBtn, page);
    EXPECT_EQ(listener->heard, (List<int>{1, 1, 2}));
}

TEST_F(Core, EventsNestAndHandlersEndWithTheirOwner) {
    std::string order;
    const Ref<Object> owner = CreateObject("owner");
    // The nested trigger runs to its end before the next HideBtn handler starts, hence "inner "
    // comes before "outer".
    Listen(owner, Event::HideBtn, [&] { Trigger(Event::ChangeTeamLogo, "inner "); });
    Listen(owner, Event::HideBtn, [&] { order += "outer"; });
    Listen(owner, Event::ChangeTeamLogo, [&](const std::string& text) { order += text; });
    Trigger(Event::HideBtn);
    owner->Destroy();
    Step();
    Trigger(Event::HideBtn);
    EXPECT_EQ(order, "inner outer");
}

TEST_F(Core, AComponentSingletonOutlivesScenesAndComesBackWhenDestroyed) {
    UIPopManager::AddPopList(PopLayerName::Rate);
    Scene::Load("UiTest");
    Step();
    EXPECT_EQ(UIPopManager::Queued().Count(), 1);
    UIPopManager::Instance().Destroy();
    // After this step Instance() builds a new manager with an empty queue, so the Rate entry that
    // survived the scene change is lost.
    Step();
    EXPECT_EQ(UIPopManager::Instance().Name(), "UIPopManager");
    EXPECT_EQ(UIPopManager::Queued().Count(), 0);
}

TEST_F(Core, TheUpdateWalkSurvivesChangesMadeFromInside) {
    struct Piece final : IUpdatable {
        Action update;
        void OnUpdate() override { update(); }
    } a, b, c;
    std::string order;
    const Ref<Object> host = Show("<Node><UpdateManager/></Node>");
    const Ref<UpdateManager> updates = UpdateManager::Instance();
    // a runs once because it removes itself. c joins during the walk but first runs in the
    // following step; had it run in both steps, the text would hold two c's.
    a.update = [&] {
        order += 'a';
        updates->Unregister(&a);
        updates->Unregister(&b);
        updates->Register(&c);
    };
    b.update = [&] { order += 'b'; };
    c.update = [&] { order += 'c'; };
    for (Piece* piece : {&a, &b, &b}) updates->Register(piece);
    Step(2);
    EXPECT_EQ(order, "abbc");
    // Unlike UIPopManager, this manager comes from the markup, so once its host is gone Instance()
    // is empty instead of making a new one.
    host->Destroy();
    Step();
    EXPECT_FALSE(UpdateManager::Instance());
}

TEST_F(Core, ASoundDoesNotRepeatWithinATenthOfASecond) {
    EXPECT_TRUE(AudioManger::PlaySound("button"));
    Pass(0.05);
    EXPECT_FALSE(AudioManger::PlaySound("button"));
    AudioManger::PlayMatchSound(0);
    EXPECT_EQ(Audio::History().back(), "match_explode6");
    // This is 0.12 s after the first play but only 0.07 s after the refused one, so a refusal must
    // not restart the wait.
    Pass(0.07);
    EXPECT_TRUE(AudioManger::PlaySound("button"));
}

TEST_F(Core, MirroredLogLinesHaveTheirKindWhereTheOverlayLooks) {
    List<std::string> lines;
    Listen(AppOwner(), Event::DebugAddLog, [&](const std::string& line) { lines.push_back(line); });
    ExpectError("third");
    DebugMgr::Log("first");
    DebugMgr::LogWarning("second");
    DebugMgr::LogError("third");
    EXPECT_EQ(lines[0], "[Log]2026-03-04 10:00:00first");
    // The kind letter is checked at a fixed index, so any change to the length of the text before
    // it breaks this.
    EXPECT_EQ(lines[1][15], 'W');
    EXPECT_EQ(lines[2][12], 'E');
}

TEST_F(Core, CountdownsChangeFormJustAboveAnHourAndADay) {
    // Both limits belong to the smaller form: 3600 is still minutes and 3601 turns to hours. Units
    // below the second one are cut, not rounded: 365400 s is 4 days, 5 hours and 30 minutes.
    // Negative time shows as zero.
    for (const auto& [seconds, text] : {std::pair{-5, "00:00"},
                                        {67, "01:07"},
                                        {3600, "60:00"},
                                        {3601, "1h 0m"},
                                        {86400, "24h 0m"},
                                        {86401, "1d 0h"},
                                        {365400, "4d 5h"}})
        EXPECT_EQ(FormatCountdown(seconds), text);
    Run("clock \"2026-03-04 18:30:00\"");
    // From Wednesday 18:30 it is 5.5 hours to midnight plus four whole days: 19800 + 345600.
    EXPECT_EQ(SecondsUntilNext(Monday), 365400);
    Run("clock \"2026-03-09 00:00:00\"");
    // At the very start of a Monday the answer is a full week, not 0.
    EXPECT_EQ(SecondsUntilNext(Monday), 7 * kSecondsPerDay);
    // Dates count here, not elapsed hours: two minutes across midnight make one day. Below, the
    // gap is 25 hours, which cut to whole days would give -1, not -2.
    EXPECT_EQ(Utils::ContnueDays(DateTime(2026, 3, 2, 0, 1), DateTime(2026, 3, 1, 23, 59)), 1);
    EXPECT_EQ(Utils::ContnueTime(DateTime(2026, 3, 10, 23), 2026, 3, 12), -2);
}

TEST_F(Core, BundlesAreOpenedOnceAndTablesLoad) {
    ABManager& bundles = ABManager::Instance();
    EXPECT_EQ(bundles.GetBundle("guide"), bundles.GetBundle("guide"));
    EXPECT_TRUE(bundles.GetBundle("guide")->Instantiate("VideoLoad", Global().UIRoot));
    EXPECT_FALSE(bundles.GetBundle("nothing"));
    EXPECT_EQ(AssetBundleLoader().Load("ui", "coin"), Sprite::Load("ui/coin"));
    EXPECT_FALSE(ResourceManager::Load("ui", "nothing"));
    // The table size is tied to the numeric value of Dice, so booster rows and the enum have to
    // change together.
    EXPECT_EQ(BoosterConfig::Load().boosterDatas.Count(), static_cast<int>(RewardType::Dice));
    EXPECT_FALSE(DynamicConfig::Instance().dynamic.empty());
}

}  // namespace
}  // namespace vireo
