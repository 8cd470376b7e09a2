/*
 * Runs tweens on a plain object and checks in which frame, in which order and at which values
 * their steps take effect. Steps written one after another run side by side, Then starts a new
 * group after them, and Call waits for what stands before it. The callbacks append letters to one
 * string, so its text is the order of events. Times are chosen against frames of 1/60 second.
 */
#include "support/EngineTest.h"

namespace vireo {
namespace {

class TweenTest : public EngineTest {
protected:
    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Ref<Object> box = CreateObject("box");
    std::string notes;
};

TEST(Ease, EveryCurveJoinsItsEndsWithoutAJump) {
    constexpr int kSamples = 2000;
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        const auto at = [ease](int i) { return ApplyEase(static_cast<Ease>(ease), static_cast<float>(i) / kSamples); };
        // Neighbouring samples may differ by at most 0.04, so a curve made of pieces that do not
        // meet would be caught. A curve declared after OutBounce would not be sampled.
        for (int i = 0; i < kSamples; ++i) ASSERT_NEAR(at(i), at(i + 1), 0.04f) << "ease " << ease << " at " << i;
    }
    // OutQuad is 1 - (1 - 0.5)² = 0.75 and InOutCubic is 4 × 0.25³ = 0.0625. InBack first swings
    // back below its start.
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_LT(ApplyEase(Ease::InBack, 0.3f), 0);
}

TEST_F(TweenTest, CallsRunInTheirExactFrame) {
    for (const int frames : {1, 6, 18, 42, 150}) {
        notes.clear();
        // Most such fractions have no exact float value, so adding up frame times must not make
        // the call one frame early or late.
        Tween(box).Wait(static_cast<float>(frames) / 60).Call(Note('a'));
        Step(frames - 1);
        EXPECT_EQ(notes, "") << frames;
        Step();
        EXPECT_EQ(notes, "a") << frames;
    }
}

TEST_F(TweenTest, WhatIsDueInOneFrameRunsInTimeOrderThenAsWritten) {
    // All of it fits into one frame of about 0.017 seconds. MoveY ends first at 0.004; MoveX ends
    // at 0.008, as does Scale with 0.005 of delay and 0.003 of run, and that tie goes by the order
    // written.
    Tween tween(box);
    tween.MoveX(0.3f, 0.008f).WhenDone(Note('b')).MoveY(7, 0.004f).WhenDone(Note('a'));
    tween.Scale(2, 0.003f).Delay(0.005f).WhenDone(Note('c'));
    tween.Call([&] { EXPECT_EQ(box->LocalPosition(), Vec2(0.3f, 7)); }).Call(Note('d')).OnComplete(Note('e'));
    Tween(box).Call(Note('f'));
    Step();
    EXPECT_EQ(notes, "abcdef");
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, AStepStartsFromWhereTheLastOneEnded) {
    Tween(box).MoveX(100, 0.11f).Then().MoveX(200, 0.18f).Eased(Ease::Linear);
    // The 12 frames are 0.2 seconds. The first move ends between two frames at 0.11, and the 0.09
    // left over counts for the second, which is half of its 0.18.
    Step(12);
    EXPECT_NEAR(box->LocalPosition().x, 150, 0.01f);
}

TEST_F(TweenTest, AFailingCallOrALostTargetStopsNothingElse) {
    ExpectError("broken");
    // Owned by the scene, this tween outlives the box: neither the error nor the lost target of
    // Scale keeps its last call from running. The next tween belongs to the box and ends with it.
    Tween(box).OwnedBy(SceneOwner()).Call([] { throw Error("broken"); }).Scale(2, 0.2f).Call(Note('a'));
    Tween(box).Scale(2, 0.2f).Call(Note('x'));
    Step(3);
    box->Destroy();
    Pass(0.2);
    EXPECT_EQ(notes, "a");
}

TEST_F(TweenTest, KillingFromACallStopsAtOnceAndOnlyThatObject) {
    const Ref<Image> image = box->AddComponent<Image>();
    // The letter is read after the kill, so the callback has to stay alive until it returns, even
    // though its own tween is already gone. A captured string makes a use after its end more
    // likely to show.
    const auto kill = [this, letter = std::string("k")] {
        box->KillTweens();
        notes += letter;
    };
    Tween(box).Call(kill).Call(Note('x')).OnComplete(Note('y'));
    // A tween on a component goes with the object that carries it, so the fade is killed before it
    // changes the alpha.
    Tween(image).Fade(0, 0.1f);
    Tween(CreateObject("other")).Call(Note('a'));
    Pass(0.2);
    EXPECT_EQ(notes, "ka");
    EXPECT_EQ(image->color.a, 1);
}

TEST_F(TweenTest, LoopsRestartReturnOrCountOn) {
    for (const auto& [kind, midway, end] :
         {std::tuple(Loop::Restart, 2.5f, 10.f), {Loop::Yoyo, 7.5f, 0.f}, {Loop::Incremental, 12.5f, 20.f}}) {
        box->SetLocalPosition({0, 0});
        Tween(box).MoveX(10, 0.2f).Eased(Ease::Linear).Loops(2, kind).OnComplete(Note('a'));
        // One turn takes 12 frames, so 15 frames are a quarter into the second: 2.5 from the start
        // again, 10 - 2.5 on the way back, or 10 + 2.5 counting on.
        Step(15);
        EXPECT_NEAR(box->LocalPosition().x, midway, 0.01f);
        Step(9);
        EXPECT_EQ(box->LocalPosition().x, end);
    }
    // An endless loop that takes no time runs once a frame, instead of turning forever within one.
    Tween(box).Call(Note('z')).Loops(-1);
    Step(2);
    EXPECT_EQ(notes, "aaazz");
}

TEST_F(TweenTest, ShapedMovesPassThroughTheirPointsAndEndExactly) {
    Tween(box).Jump({100, 0}, 40, 0.2f).Then().Path({{100, 30}, {190, 30}}, 0.2f).Eased(Ease::Linear).LookAhead();
    Step(6);
    // Halfway through the jump the object is at half the distance and at the full height.
    EXPECT_NEAR(glm::distance(box->LocalPosition(), Vec2(50, 40)), 0, 0.01f);
    Step(7);
    // One frame into the path, whose first stretch leads straight up.
    EXPECT_NEAR(box->Rotation(), 90, 0.01f);
    Step(5);
    // Half of the path's 120 units is 60: 30 up and 30 of the 90 across.
    EXPECT_NEAR(glm::distance(box->LocalPosition(), Vec2(130, 30)), 0, 0.01f);
    Step(6);

    Tween(box)
        .PunchPosition({9, 9}, 0.5f)
        .Then()
        .MoveBy({10, 0}, 0.3f)
        .MoveBy({0, 20}, 0.1f)
        .Call(Note('a'))
        .Complete();
    // Complete goes straight to the end: the punch leaves no offset and the two moves add (10, 20)
    // to (190, 30). The call still runs.
    EXPECT_EQ(box->LocalPosition(), Vec2(200, 50));
    EXPECT_EQ(notes, "a");
}

TEST_F(TweenTest, OnlyAnUnscaledTweenGoesOnUnderAPause) {
    Time::Pause();
    Tween(box).Wait(0.1f).Call(Note('b'));
    Tween(box).Wait(0.1f).Call(Note('a')).Unscaled();
    // Ten paused frames cover the 0.1 seconds of the unscaled wait. The other wait has all 6 of
    // its frames to go after the pause.
    Step(10);
    Time::Resume();
    EXPECT_EQ(notes, "a");
    Step(6);
    EXPECT_EQ(notes, "ab");
}

}  // namespace
}  // namespace vireo
