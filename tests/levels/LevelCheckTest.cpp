/*
 * Pins the ground codes that are worked out from a map's cells, and the check that refuses a map
 * no board can be built from. Both work on drawings read by ParseLevelText. The check is tested by
 * spoiling a sound level in one way at a time and looking for the reason in the fault it returns.
 */
#include "board/level/LevelCheck.h"

#include <gtest/gtest.h>

#include "board/level/GroundCodes.h"
#include "levels/LevelText.h"

namespace vireo {
namespace {

TEST(GroundCodes, FollowCutCellsAndTouchingCorners) {
    // A board of 2 by 2 cells has 3 by 3 corners, hence nine codes. Cutting the top left cell
    // changes the four corners it touches, entries 0, 1, 3 and 4: 10, 7, 67 and 11 become 8, 12,
    // 12 and 5.
    EXPECT_EQ(BuildGroundCodes(ParseLevelText("..\n..")), (List<int>{10, 7, 2, 67, 11, 57, 32, 37, 40}));
    EXPECT_EQ(BuildGroundCodes(ParseLevelText("#.\n..")), (List<int>{8, 12, 2, 12, 5, 57, 32, 37, 40}));
    EXPECT_EQ(BuildGroundCodes(ParseLevelText("#.\n.#")), (List<int>{8, 12, 2, 12, 23, 42, 32, 42, 8}));
}

TEST(LevelCheck, RefusesWhatNoBoardCanBeBuiltFrom) {
    const MapData sound = ParseLevelText(R"(
        G = gun
        M = macaroon
        R = ruler right
        E = energy 3
        W = window red 5
        G G G . E E
        M M M . E E
        R R W * E E
        . . . . . #)");
    // Has to hold first, or a case below could meet a fault that its own change did not cause.
    EXPECT_EQ(FindLevelFault(sound), std::nullopt);

    // Cells count from the bottom left, so `*` is at 3,1 and x = 4 puts it onto the energy. The
    // macaroon's last entry closes the ring by naming its first cell, 0:2, whereas 1:2 names the
    // middle one.
    const std::pair<void (*)(MapData&), const char*> cases[] = {
        {[](MapData& m) { m.width = 10; }, "width"},
        {[](MapData& m) { m.move = 0; }, "no moves"},
        {[](MapData& m) { m.boradData.pop_back(); }, "boradData"},
        {[](MapData& m) { m.groundData.clear(); }, "groundData"},
        {[](MapData& m) { m.boradData[0] = 2; }, "cell code"},
        {[](MapData& m) { m.targets[0].type = 39; }, "unknown goal"},
        {[](MapData& m) { m.targets[0].num = 0; }, "met before"},
        {[](MapData& m) {
             m.targets.push_back({Code(Goal::Coin), 0});
         },
         "stand alone"},
        {[](MapData& m) { m.creators.resize(1); }, "two colours"},
        {[](MapData& m) { m.objBoxes[0].x = 4; }, "overlap"},
        {[](MapData& m) { m.objBoxes[0].y = 2'000'000'000; }, "not on a playable cell"},
        {[](MapData& m) { m.objBoxes[0].level = 5; }, "special piece"},
        {[](MapData& m) { m.objBigObstacles[0].y = 2; }, "reaches beyond"},
        {[](MapData& m) { m.objBigObstacles[0].specified = "x"; }, "charges"},
        {[](MapData& m) { m.objObstacles.back().specified = "1"; }, "ruler"},
        {[](MapData& m) { m.objObstacles[0].level = Code(PipeHead::Down); }, "leads nowhere"},
        {[](MapData& m) { m.objObstacles[1].type = 0; }, "cell 1,3: a path piece is a head, a body or a corner"},
        {[](MapData& m) { m.objCage.back().specified = "1:2"; }, "not a cycle"},
        {[](MapData& m) { m.objRubber[0].specified = "RED:5:1"; }, "description"},
        {[](MapData& m) {
             m.objSetup.push_back({0, 0, 0, "106", 3, 3});
         },
         "cycle"},
    };
    // Each case spoils a fresh copy, so that changes do not add up.
    for (const auto& [spoil, reason] : cases) {
        MapData map = sound;
        spoil(map);
        const std::string fault = FindLevelFault(map).value_or("none");
        EXPECT_NE(fault.find(reason), std::string::npos) << reason << ": " << fault;
    }
}

}  // namespace
}  // namespace vireo
