/*
 * Pins how level text becomes the game's map data and how a draft is written back as text. Most
 * tests give ParseLevelText a small drawing and compare one part of the map: a list of entries,
 * the cell codes or the goals. The last two go through ParseDrafts, since they need the draft
 * itself, for FormatDraft and for the guide built from it.
 */
#include "levels/LevelText.h"

#include <gtest/gtest.h>

namespace vireo::levels {
namespace {

/// Each entry as "kind type level specified@x,y".
std::string Entries(const List<ObjElement>& list) {
    std::string text;
    for (const ObjElement& e : list) {
        text += fmt::format("{}{} {} {} {}@{},{}", text.empty() ? "" : "; ", e.kind, e.type, e.level, e.specified, e.x,
                            e.y);
    }
    return text;
}

TEST(LevelText, DrawingsBecomeTheEntriesThatTheGameReads) {
    struct Case {
        const char* text;
        // The list of the map that the case looks at; what the drawing puts into other lists is
        // not compared.
        List<ObjElement> MapData::*list;
        const char* entries;
    };
    // x counts from the left and y from the bottom row. A ruler becomes one entry at the end it
    // points away from, with its length: three cells pointing left give 3@2,1. Colours become
    // digits, so rrgp is 1145. Pieces of ice that do not touch get different types, 1 and 2. The
    // chick's exits lie at the lowest open cell of each column, 0,0 and 1,1, and the gap in the
    // first column does not end it.
    const Case cases[] = {
        {"r * \n $ p", &MapData::objBoxes, "0 1 0 @0,1; 0 6 2 @1,1; 0 7 1 @0,0; 0 5 0 @1,0"},
        {"A = teacup blue\nB = bag 34\nA B", &MapData::objBoxes, "1 4 1 @0,0; 9 1 1 34@1,0"},
        {"A = colourbox yellow 2\nA 3", &MapData::objObstacles, "0 3 2 @0,0; 0 1 3 @1,0"},
        {"A = ruler left\nAAA\n.AA", &MapData::objObstacles, "3 1 1 3@2,1; 3 1 1 2@2,0"},
        {"A = steelruler up\nA\nA", &MapData::objObstacles, "8 3 1 2@0,0"},
        {"A = cannon pink left 9\nB = cannon red down 4\nAAB\n..B", &MapData::objObstacles, "7 5 3 9@1,1; 7 1 2 4@2,1"},
        {"A = ice\nAA.A", &MapData::objObstacles, "6 1 1 @0,0; 6 1 1 @1,0; 6 2 1 @3,0"},
        {"A = gun\nAAA\n..A", &MapData::objObstacles, "13 1 3 @0,1; 13 2 1 @1,1; 13 3 4 @2,1; 13 1 2 @2,0"},
        {"A = macaroon\nAAA", &MapData::objCage, "1 1 4 @0,0; 1 1 4 @1,0; 1 1 4 0:0@2,0"},
        {"A = macaroon\nAA\nAA", &MapData::objCage, "1 1 4 @0,1; 1 1 1 @1,1; 1 1 2 @0,0; 1 1 3 @1,0"},
        {"A = fridge rrgp\nAAAA\nAAAA", &MapData::objBigObstacles, "1 1 1 1145@0,1; 1 1 1 1145@2,1"},
        {"A = lamp br\nAAA\nAAA\nAAA", &MapData::objBigObstacles, "6 3 1 31@0,2"},
        {"A = window shell 5\nB = barrier\nAAB\n..B", &MapData::objRubber,
         "1 1 1 bottle:5:2:1@0,1; 1 1 1 @1,1; 3 1 1 @2,1"},
        {"A = stone + mud\nA . / . ;", &MapData::objFloor, "3 1 1 @0,0; 0 1 2 @1,0"},
        {"A = drop vase 3\nB = cycle gy\nA B", &MapData::objSetup, "3 0 0 3@0,0; 0 0 0 42@1,0"},
        {"goals chick\nA = chick\nA .\n~ .\n. #", &MapData::objTp, "0 2 0 @1,1; 0 2 0 @0,0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Entries(ParseLevelText(c.text).*c.list), c.entries) << c.text;
}

TEST(LevelText, OutsideCellsFeedWhatIsBelowThem) {
    // The codes run from the top row down, unlike y. A `#` gives -2 when an open cell lies right
    // below it and -1 otherwise, while `~` stays -1 even above an open cell.
    EXPECT_EQ(ParseLevelText("# ~ %\n# . ^\n. # .").boradData, (List<int>{-1, -1, -3, -2, 0, -2, 0, -1, 0}));
}

TEST(LevelText, GoalsCountWhatTheBoardHolds) {
    const MapData map = ParseLevelText(R"(
        goals books gun carpet red:7
        A = books
        B = gun
        C = carpet
        T = toaster
        A A B B B
        A A C T #)");
    // A goal without a count gets one from the board, which need not be the number of pieces or
    // cells drawn: one books gives 10 and a gun of three cells gives 2. The written red:7 is kept.
    List<int> counts;
    for (const Target& target : map.targets) counts.push_back(target.num);
    EXPECT_EQ(counts, (List<int>{10, 2, 7, 7}));
}

TEST(LevelText, MistakesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"...\n..", "level text:2: the rows differ in length"},
        {"A = crates\nA", "level text:1: unknown thing \"crates\""},
        {"A = stone red\nA", "level text:1: stone does not take \"red\""},
        {"A = cannon red up\nA", "level text:1: cannon needs a count"},
        {"Q", "the symbol 'Q' is not in the legend"},
        {"A = books\nAA\nA.", "the books at 0,1 is not drawn whole"},
        {"A = gun\nAAA\n.A.", "a path branches or touches itself"},
        {"goals toast\n...", "the goal \"toast\" needs a count"},
    };
    // The whole message is compared. A mistake tied to one line names that line; one that shows
    // only in the drawing or the goals does not.
    for (const auto& [text, message] : cases) {
        try {
            ParseLevelText(text);
            ADD_FAILURE() << text;
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST(LevelText, ADraftIsWrittenAsItWasRead) {
    const char* text = R"(level 9 hard "A title"
moves 12
colours ryb
goals crate vase:4
drops vase:6
A = crate 2 + grass
swap 1,0 left A "Go on."
    # A .  /  . . ,
    r . 1  /  ; . .
)";
    // Compared character by character, so the text has to keep the writer's own order and spacing.
    // What follows the slash is a second layer of the same cells, not more columns.
    EXPECT_EQ(FormatDraft(ParseDrafts(text, "test").at(0)), text);
}

TEST(LevelText, ASwapStepLightsItsMatchAndKeepsTheFrameClear) {
    const LevelDraft draft = ParseDrafts("swap 2,1 down 1 \"Go on.\"\n. . r .\nr r . 1", "test").at(0);
    const GuideStep step = BuildGuide(draft, BuildMap(draft)).stepList[0];
    // The red moves from 2,1 to 2,0 and completes a row with 0,0 and 1,0. The `1` after the
    // direction also lights the cell drawn with that symbol, 3,0.
    EXPECT_EQ(step.swapPoints, (List<CellPos>{{2, 1}, {2, 0}}));
    EXPECT_EQ(step.showPoints, (List<CellPos>{{2, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(step.direction, HandDirection::Down);
    EXPECT_FALSE(step.isShowTap);
    EXPECT_GT(step.kuangPos.y, 180);
}

}  // namespace
}  // namespace vireo::levels
