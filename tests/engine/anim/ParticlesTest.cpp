/*
 * Makes emitters from markup, steps them frame by frame at 60 frames a second, and reads the
 * sprite centres they draw. Expected positions and counts follow from the rate, life, speed and
 * delay in the markup.
 */
#include "Drawn.h"
#include "engine/anim/Particles.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

class ParticlesTest : public EngineTest {
protected:
    Ref<Particles> Emitter(std::string_view fields) {
        return Make(fmt::format(R"(<Particles sprites="fx/dot" {}/>)", fields))->GetComponent<Particles>();
    }
};

TEST_F(ParticlesTest, ABurstWaitsFliesDiesAndBeginsAnewWhenShown) {
    const auto burst = Emitter(R"(count="5" delay="0.1" life="0.6" angle="0" speed="100" gravity="80")");
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_EQ(DrawnCentres(*burst).Count(), 0);
        Step(36);
        ASSERT_EQ(DrawnCentres(*burst).Count(), 5);
        // The 36 frames are 0.6 seconds, of which 0.1 is the delay. At an age of 0.5 a particle is
        // at x = 100 × 0.5 = 50 and has fallen 80 × 0.5² / 2 = 10.
        EXPECT_PRED2(IsNear, DrawnCentres(*burst)[4], Vec2(50, -10));
        // Frame 43 is just past the 0.7 seconds of delay and life together.
        Step(7);
        EXPECT_EQ(DrawnCentres(*burst).Count(), 0);
        burst->SetActive(false);
        burst->SetActive(true);
    }
}

TEST_F(ParticlesTest, AStreamKeepsItsNumbersAndRunsOutWhenStopped) {
    const auto stream = Emitter(R"(rate="20" life="1" prewarm="true" speed="10..90")");
    EXPECT_NEAR(DrawnCentres(*stream).Count(), 20, 1);
    Pass(30);
    // Drawing twice in one frame gives the same picture, so drawing must not advance the stream.
    EXPECT_EQ(DrawnCentres(*stream), DrawnCentres(*stream));
    stream->Stop();
    Step(30);
    // Half a second after the stop, the older half of the 20 particles has outlived its one
    // second.
    EXPECT_NEAR(DrawnCentres(*stream).Count(), 10, 1);
}

TEST_F(ParticlesTest, ATrailStaysWhereItWasLaid) {
    const auto trail = Emitter(R"(rate="10" life="2" trail="true")");
    // Drawn once at the origin, so the emitter knows where its move began.
    DrawnCentres(*trail);
    Step(30);
    trail->SetLocalPosition({500, 0});
    const List<Vec2> centres = DrawnCentres(*trail);
    EXPECT_PRED2(IsNear, centres[0], Vec2(0, 0));
    // Births are spread along the move: the fourth is due at 0.3 of 0.5 seconds, hence at 300 of
    // 500.
    EXPECT_PRED2(IsNear, centres[3], Vec2(300, 0));
}

TEST_F(ParticlesTest, EffectsRemoveThemselvesAndLeaveTheGamesDiceAlone) {
    // A copy, which yields the numbers the game's source would give if no effect had drawn from
    // it.
    RandomSource before = Random::Source();
    const Ref<Object> effect = Make(R"(<Fx seconds="0.5"><FxBlast/><FxShatter sprite="ui/coin"/></Fx>)");
    Step(29);
    EXPECT_TRUE(effect);
    Step();
    EXPECT_FALSE(effect);
    EXPECT_EQ(Random::Source().Next(), before.Next());
}

}  // namespace
}  // namespace vireo
