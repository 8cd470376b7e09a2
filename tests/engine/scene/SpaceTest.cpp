/*
 * Checks the conversions between screen pixels, canvas units and world units, the fixed clock of a
 * run without a window, and the lookup of children by path and index.
 */
#include "engine/scene/Screen.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

using Space = EngineTest;

TEST_F(Space, TheCanvasIs1440HighAndWorldUnitsAreATenthOfTheScreen) {
    struct Case {
        int width, height;
        float canvasWidth, narrow;
    };
    // At 720x1600 a pixel is 1440 / 1600 = 0.9 canvas units, so the canvas is 648 wide and the
    // narrow factor is 648 / 720 = 0.9. A canvas of 720 or wider, such as 810, keeps a factor of
    // 1.
    const Case cases[] = {{720, 1440, 720, 1}, {720, 1600, 648, 0.9f}, {1080, 1920, 810, 1}, {1440, 2880, 720, 1}};
    for (const auto& [width, height, canvasWidth, narrow] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::SetSize(width, height);
        EXPECT_EQ(Screen::CanvasSize(), Vec2(canvasWidth, 1440));
        EXPECT_FLOAT_EQ(Screen::NarrowFactor(), narrow);
        const Vec2 size(width, height);
        EXPECT_EQ(Screen::ToWorld(size * 0.5f), Vec2(0, 0));
        EXPECT_EQ(Screen::ToWorld({width / 2.f, height}), Vec2(0, 5));  // y up
        // Canvas coordinates start at the centre too, so the far corner is half the canvas: (324,
        // 720) for 720x1600.
        EXPECT_EQ(Screen::ToCanvas(size), Vec2(canvasWidth / 2, 720));
        EXPECT_EQ(Screen::FromWorld(Screen::ToWorld({10, 20})), Vec2(10, 20));
    }
    Screen::SetSize(720, 1440);
}

TEST_F(Space, WithoutAWindowEachFrameIsASixtiethOfASecond) {
    const double start = Time::Now();
    const int frame = Time::Frame();
    Step(60);
    EXPECT_EQ(Time::Frame(), frame + 60);
    EXPECT_FLOAT_EQ(Time::Delta(), 1.f / 60);
    EXPECT_NEAR(Time::Now() - start, 1, 1e-9);
}

TEST_F(Space, PathsCountsAndIndexesIncludeHiddenChildren) {
    const auto root = Make(R"(<Node><Node name="a"/><Node name="b" hidden="true"><Node name="c"/></Node>
                                    <Node name="d"/></Node>)");
    EXPECT_EQ(root->ChildCount(), 3);
    // The hidden b still takes index 1, which leaves 2 for d.
    EXPECT_EQ(root->Find("d")->SiblingIndex(), 2);
    EXPECT_EQ(root->Child(1), root->Find("b"));
    EXPECT_TRUE(root->Find("b/c"));
}

}  // namespace
}  // namespace vireo
