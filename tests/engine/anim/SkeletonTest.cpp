/*
 * Adds a small rig from text and plays its clips on a skeleton, checking poses through the centres
 * it draws and timing by counting frames. The fixture starts each test with the short idle clip
 * looping, which sets the rhythm that queued clips have to wait for. The last tests load rigs
 * directly, first faulty ones and then those of the game.
 */
#include "Drawn.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/rig/Rig.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

// The tip hangs 100 units out on the arm, so turning the arm moves the drawn sprite. The last rig
// stands for two, crane2 and crane3, each a copy of crane with another picture.
constexpr const char* kRigs = R"(<rigs>
  <rig name="crane">
    <bone name="arm" at="10,0"><bone name="tip" sprite="element/color1" at="100,0"/></bone>
    <clip name="lift" bone="arm" rotation="0:0 0.5:90"/>
    <clip name="idle" length="0.2"/>
    <clip name="lift_and_move" like="lift" x="0 50"/>
  </rig>
  <rig name="crane{item}" each="2 3" like="crane" swap="color1=color{item}"/>
</rigs>)";

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        Rig::AddSource("cranes.xml", kRigs);
        crane = Make(R"(<Skeleton rig="crane" clip="idle" loop="true"/>)")->GetComponent<Skeleton>();
    }

    Ref<Skeleton> crane;
};

TEST_F(SkeletonTest, PosesItsBonesAndHoldsTheLastPose) {
    crane->Play("lift_and_move");
    Pass(2);
    // The arm's 90 degrees bring the tip from (110, 0) to (10, 100), and the move adds 50 to x.
    // The clip ended long before, so this is its held last pose.
    EXPECT_PRED2(IsNear, DrawnCentres(*crane)[0], Vec2(60, 100));

    // Cloned in the held pose. Resetting the original must not disturb the copy.
    const Ref<Skeleton> copy = Clone<Skeleton>(crane, Scene::Root());
    crane->Reset();
    Step(30);
    EXPECT_PRED2(IsNear, DrawnCentres(*crane)[0], Vec2(110, 0));
    EXPECT_PRED2(IsNear, DrawnCentres(*copy)[0], Vec2(60, 100));
    EXPECT_EQ(Rig::Load("crane3").bones.back().rest.sprite.Name(), "element/color3");
}

TEST_F(SkeletonTest, QueuedClipsFollowOnTimeAndEveryEndIsHeard) {
    std::string heard;
    const int start = Time::Frame();
    crane->OnComplete(SceneOwner(),
                      [&](const std::string& clip) { heard += fmt::format("{}@{} ", clip, Time::Frame() - start); });
    Step(15);
    crane->Queue("lift");
    crane->Queue("idle", true, 0.1f);
    Step(70);
    // Idle lasts 12 frames. Lift is queued at frame 15, waits for the round that ends at 24 and
    // takes 30 frames, to 54. The 0.1 second delay adds 6, so the looping idle ends at 72 and 84.
    EXPECT_EQ(heard, "idle@12 idle@24 lift@54 idle@72 idle@84 ");
}

TEST_F(SkeletonTest, TheCallbackFollowsTheSpeedAndIsDroppedWithItsClip) {
    int calls = 0;
    // Replaced before it can end, so its 100 must never appear in the sum.
    crane->Play("idle", false, [&] { calls += 100; });
    crane->Play("lift", false, [&] { ++calls; });
    Step(10);
    crane->SetSpeed(0);
    Step(60);
    crane->SetSpeed(2);
    // Lift needs 30 frames. Ten have passed, the 60 at speed 0 add nothing, and the other 20 take
    // 10 frames at double speed, so the call is due in the next one.
    Step(9);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);

    Step(60);
    // Nothing is playing any more, so the queued clip starts at once, and the finished clip's
    // callback is not called again.
    crane->Queue("idle");
    EXPECT_EQ(crane->CurrentClip(), "idle");
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(crane->Play("dance"), Error);
}

TEST_F(SkeletonTest, FaultsNameTheirFileAndLine) {
    const List<std::pair<std::string, std::string>> cases{
        {R"(><bone sprite="nothing"/>)", "nothing"},       {R"(><bone rotate="3"/>)", "rotate"},
        {R"(><clip name="a" bone="leg"/>)", "leg"},        {R"(><clip name="a" motion="moonwalk"/>)", "moonwalk"},
        {R"(><clip name="a" x="1:0 0:1"/>)", "backwards"}, {R"(><clip name="a" x="0:0 1"/>)", "every key"},
        {R"(like="itself">)", "derived from itself"},
    };
    for (const auto& [body, complaint] : cases) {
        // A rig derives from itself only if its name matches the like attribute; the other cases
        // just need a name of their own.
        const std::string name = body.starts_with("like") ? "itself" : complaint;
        Rig::AddSource("bad.xml", fmt::format("<rigs>\n<rig name=\"{}\" {}</rig></rigs>", name, body));
        try {
            Rig::Load(name);
            ADD_FAILURE() << body;
        } catch (const Error& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("bad.xml:2: ") && message.find(complaint) != message.npos) << message;
        }
    }
}

TEST_F(SkeletonTest, EveryRigOfTheGameLoads) {
    // Makes sure the game's own rigs are listed, or the loop might have nothing of theirs to load.
    ASSERT_TRUE(Rig::Names().Contains("bird"));
    for (const std::string& name : Rig::Names()) EXPECT_NO_THROW(Rig::Load(name)) << name;
}

}  // namespace
}  // namespace vireo
