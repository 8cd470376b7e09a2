/*
 * Checks when components wake, start, hide and end, and what becomes of the routines, calls,
 * tweens and listeners tied to them. Witnesses write their callbacks to one diary for the whole
 * app, so a single string shows the order across objects. Step moves on by frames and Pass by
 * seconds; ReadDiary empties the diary, so setup must be read away before the part under test.
 */
#include "engine/assets/Templates.h"
#include "engine/base/Strings.h"
#include "engine/ui/Painter.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

struct Diary {
    List<std::string> lines;
};

/// What has happened since the last reading.
std::string ReadDiary() {
    return Join(std::exchange(AppLocal<Diary>().lines, {}), " ");
}

/// Notes each of its callbacks in the diary.
class Witness : public Component {
    COMPONENT(Witness, Component, label, other, others, throws, discards)

public:
    std::string label;
    OptionalRef<Object> other;
    List<Ref<Witness>> others;
    bool throws = false;
    /// As it wakes.
    bool discards = false;
    // Left out of the COMPONENT list above, so a clone does not take it over and begins with 0.
    int unlisted = 0;

    void Note(std::string_view what) const { AppLocal<Diary>().lines.push_back(fmt::format("{}.{}", label, what)); }

    Routine Steps() {
        Note("first");
        co_await Wait(0.1f);
        Note("second");
        co_await Inner();
        Note("third");
    }
    // Resumes at the end of the frame it was called in, so second, inner and third fall in one
    // frame. What it throws passes up through Steps, which then never notes third.
    Routine Inner() {
        co_await EndOfFrame();
        Note("inner");
        if (throws) throw Error("inner gave up");
    }
    // Hiding does not cut off the code that is running: it goes on to the next co_await and is not
    // resumed from there.
    Routine HideMidway() {
        SetActive(false);
        Note("finished-step");
        co_await NextFrame();
        Note("never");
    }

private:
    void Awake() override {
        Note("awake");
        if (discards) DiscardSilently();
    }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note(Scene::IsUnloading() ? "unload" : "destroy"); }
    void OnApplicationQuit() override { Note("quit"); }
};
DEFINE_COMPONENT(Witness)

class Lifecycle : public EngineTest {
protected:
    /// A started witness, with the diary read.
    Ref<Witness> MakeWitness(std::string_view label = "a") {
        const auto witness = Make(fmt::format("<Node><Witness label='{}'/></Node>", label))->GetComponent<Witness>();
        Step();
        ReadDiary();
        return witness;
    }
};

TEST_F(Lifecycle, WakesAtOnceAndStartsNextFrameInTemplateOrder) {
    const auto root = Make(R"(<Node><Node><Witness label="child"/></Node><Witness label="root"/>
                                    <Node name="late" hidden="true"><Witness label="late"/></Node></Node>)");
    // An object's own components wake before those of its children, even where the markup puts the
    // child first. The hidden object does not wake at all.
    EXPECT_EQ(ReadDiary(), "root.awake root.enable child.awake child.enable");
    Step();
    EXPECT_EQ(ReadDiary(), "root.start child.start");

    root->Find("late")->SetActive(true);
    root->Find("late")->SetActive(false);
    Step(3);
    // Hidden again before the next frame, it has woken but not started. Showing it later gives the
    // start that is due, without a second awake.
    EXPECT_EQ(ReadDiary(), "late.awake late.enable late.disable");
    root->Find("late")->SetActive(true);
    Step(3);
    EXPECT_EQ(ReadDiary(), "late.enable late.start");
}

TEST_F(Lifecycle, APopupIsNotDrawnBeforeItHasStarted) {
    const auto popup = Make(R"(<Image color="#ff0000"><Witness/></Image>)");
    EXPECT_EQ(ListShownGraphics().size(), 0u);
    Step();
    // A new component that has not started must not make a popup already on show vanish again.
    popup->AddComponent<Witness>();
    EXPECT_EQ(ListShownGraphics().size(), 1u);
}

TEST_F(Lifecycle, DestroyingIsDeferredRepeatableAndReachesHiddenObjects) {
    const auto witness = MakeWitness();
    witness->AddComponent<Witness>()->label = "b";
    witness->SetActive(false);
    // Keeps the component's memory alive past its destruction: the handle turns false and throws,
    // yet the label can still be read here.
    const auto kept = Keep(witness.Get());
    ReadDiary();

    witness->Destroy();
    witness->Destroy();
    EXPECT_TRUE(witness);
    Step();
    EXPECT_EQ(ReadDiary(), "a.destroy b.destroy");
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->Name(), Error);
    EXPECT_EQ(kept->label, "a");
}

TEST_F(Lifecycle, ADiscardedCopyIsGoneWithoutAWordFromItsComponents) {
    const auto root = Make(R"(<Node><Witness label="a" discards="true"/><Witness label="b"/>
                                    <Node><Witness label="child"/></Node></Node>)");
    // The discard comes from the first component's Awake, so the second one and the child never
    // wake. The object is inactive at once but goes later.
    EXPECT_FALSE(root->IsActive());
    Step(2);
    EXPECT_EQ(ReadDiary(), "a.awake");
    EXPECT_FALSE(root);

    // One that has woken and started says nothing more either.
    const auto started = MakeWitness("started");
    started->DiscardSilently();
    Step();
    EXPECT_EQ(ReadDiary(), "");
    EXPECT_FALSE(started);
}

TEST_F(Lifecycle, ACloneRemapsHandlesInsideAndKeepsThoseOutside) {
    const auto root = Make(R"(<Node><Node id="outside"/>
        <Node id="row"><Witness other="#outside"/><Repeat count="2"><Node id="others"><Witness/></Node></Repeat></Node></Node>)");
    root->Find<Witness>("row")->unlisted = 7;
    const auto copy = Clone<Witness>(root->Find("row"), root);

    EXPECT_EQ(copy->Name(), "row(Clone)");
    EXPECT_EQ(copy->other, root->Find("outside"));
    ASSERT_EQ(copy->others.Count(), 2);
    // A handle to something inside the cloned row must point into the copy, while the one to the
    // outside object stays the same.
    EXPECT_EQ(copy->others[1]->Parent(), Ref<Object>(copy));
    EXPECT_EQ(copy->unlisted, 0);
}

TEST_F(Lifecycle, ReparentingKeepsThePlaceOnScreen) {
    const auto root =
        Make(R"(<Node><Node name="a" at="100,50" scale="2" rotation="30"><Node name="x" at="10,20"/></Node>
                                    <Node name="b" anchor="top-left" pivot="0,0" scale="0.5"/></Node>)");
    const auto moved = root->Find("a/x");
    const Vec2 corner = moved->LocalToWorld({50, 50});
    moved->SetParent(root->Find("b"));
    EXPECT_LT(glm::distance(moved->LocalToWorld({50, 50}), corner), 1e-4f);
    // An object cannot go beneath its own descendant.
    EXPECT_THROW(root->SetParent(moved), Error);
}

TEST_F(Lifecycle, ASceneTakesItsCallsWithItButNotWhatIsKept) {
    Templates::Override("scenes/Empty", "<Node/>");
    MakeWitness("gone");
    const auto kept = MakeWitness("kept");
    Scene::KeepAcrossScenes(kept);
    // The scene's call is dropped with the scene although the witness it uses lives on. The same
    // call owned by the app still runs.
    CallAfter(SceneOwner(), 0.1f, [=] { kept->Note("scene-call"); });
    CallAfter(AppOwner(), 0.1f, [=] { kept->Note("app-call"); });
    Scene::Load("Empty");
    Pass(0.2);
    EXPECT_EQ(ReadDiary(), "gone.disable gone.unload kept.app-call");

    ExpectError("scenes/Missing");
    Scene::Load("Missing");
    Step();
    EXPECT_EQ(Scene::Name(), "Empty");
}

TEST_F(Lifecycle, QuittingTellsComponentsAndAKillDoesNot) {
    std::string diary;
    // The diary is read inside the signal, which comes after the components have been told and
    // unloaded. A kill never raises it, so the string stays empty.
    const auto listen = [&] { Scene::Quitting().Add(AppOwner(), [&] { diary = ReadDiary(); }); };
    MakeWitness();
    listen();
    driver.Kill();
    EXPECT_EQ(diary, "");

    driver.LaunchBare();
    MakeWitness();
    listen();
    driver.Quit();
    EXPECT_EQ(diary, "a.quit a.disable a.unload");
}

TEST_F(Lifecycle, RoutinesRunAtOnceAndResumeOnTheExactFrame) {
    const auto witness = MakeWitness();
    witness->StartRoutine(witness->Steps());
    // The wait of 0.1 seconds ends on the sixth frame, as 6 / 60 = 0.1, so five frames show the
    // first note alone.
    Step(5);
    EXPECT_EQ(ReadDiary(), "a.first");
    Step();
    EXPECT_EQ(ReadDiary(), "a.second a.inner a.third");

    ExpectError("inner gave up");
    witness->throws = true;
    witness->StartRoutine(witness->Steps());
    Pass(1);
    EXPECT_EQ(ReadDiary(), "a.first a.second a.inner");
}

TEST_F(Lifecycle, HidingStopsRoutinesForGoodButNotCalls) {
    const auto witness = MakeWitness();
    witness->StartRoutine(witness->Steps());
    witness->After(0.1f, [=] { witness->Note("call"); });
    witness->StartRoutine(witness->HideMidway());
    // Showing the object again does not revive its routines, so neither second nor never appears,
    // while the plain call still comes.
    witness->SetActive(true);
    Pass(1);
    EXPECT_EQ(ReadDiary(), "a.first a.disable a.finished-step a.enable a.call");
}

TEST_F(Lifecycle, DestroyingEndsRoutinesCallsAndTweensOfTheComponent) {
    const auto witness = MakeWitness();
    witness->StartRoutine(witness->Steps());
    witness->After(0.1f, [=] { witness->Note("call"); });
    Tween(witness).Wait(0.1f).Call([=] { witness->Note("tween"); });
    witness->Destroy();
    Pass(1);
    EXPECT_EQ(ReadDiary(), "a.first a.disable a.destroy");
}

TEST_F(Lifecycle, CallsDueInOneFrameRunInCreationOrderAndOneThatThrowsEndsAlone) {
    const auto witness = MakeWitness();
    ExpectError("outside a list");
    // All are due within one frame and run in the order they were made, not by delay: 1 waits
    // 0.016 and still precedes 2, which waits 0.005. A call made by a running call waits for the
    // next frame, even with a delay of 0.
    witness->After(0.016f, [=] { witness->Note("1"); });
    witness->After(0.01f, [] { List<int>()[0] = 1; });
    Tween(witness).Wait(0.005f).Call([=] { witness->Note("2"); });
    witness->After(0, [=] { witness->After(0, [=] { witness->Note("next-frame"); }); });
    Step();
    EXPECT_EQ(ReadDiary(), "a.1 a.2");
    Step();
    EXPECT_EQ(ReadDiary(), "a.next-frame");
}

TEST_F(Lifecycle, GameTimeScalesAndPausesApartFromTheWallClock) {
    int ticks = 0;
    const DateTime start = DateTime::Now();
    const Timer timer = CallEvery(AppOwner(), 1, 1, [&] { ++ticks; });
    Time::SetScale(3);
    Pass(2);
    Time::Pause();
    Pass(2);
    Time::Resume();
    timer.Cancel();
    Pass(2.5);
    // Two seconds at scale 3 are 6 seconds of game time, hence 6 ticks; the pause adds none and
    // the timer is cancelled before the last stretch. The wall clock ignores both and moves by 2 +
    // 2 + 2.5 = 6.5 seconds.
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(DateTime::Now().ToString(), start.AddSeconds(6).ToString());
}

TEST_F(Lifecycle, ListenersAreCalledFromACopyAndEndWithTheirOwner) {
    const auto a = MakeWitness("a"), b = MakeWitness("b");
    Signal<int> signal;
    // Changes made during a call count from the next one: b still hears 1 although it was just
    // removed, and the listener added here first hears 2.
    signal.Add(a, [&](int) {
        signal.Remove(a);
        signal.Remove(b);
        signal.Add(b, [=](int) { b->Note("added"); });
    });
    signal.Add(b, [=](int n) { b->Note(std::to_string(n)); });
    signal(1);
    signal(2);
    EXPECT_EQ(ReadDiary(), "b.1 b.added");
    b->Destroy();
    Step();
    ReadDiary();
    signal(3);
    EXPECT_EQ(ReadDiary(), "");
}

}  // namespace
}  // namespace vireo
