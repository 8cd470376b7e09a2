/*
 * Takes small drafts the whole way from text to finished level and compares the rule faults that
 * come out. Faults builds the text, parses it, finishes the level and joins what FindRuleFaults
 * reports; one test wants nothing back, the other a given reason. A case holds just a heading and
 * the bottom rows of its board.
 */
#include "levels/LevelRules.h"

#include <gtest/gtest.h>

#include "levels/LevelText.h"

namespace vireo::levels {
namespace {

/// The faults of a level that is `rows` under five open ones, and is level 2 unless `heading` says otherwise.
std::string Faults(std::string_view heading, std::string_view rows) {
    std::string text = fmt::format("{}{}\n", heading.starts_with("level") ? "" : "level 2\n", heading);
    // These are six cells wide, and so must the rows of a case be, since the parser refuses rows
    // of different lengths. The case's rows come last and y counts from the bottom, so cell 0,0 is
    // the first symbol of its last row.
    for (int row = 0; row < 5; ++row) text += "......\n";
    std::string faults;
    for (const auto& fault : FindRuleFaults(FinishLevel(ParseDrafts(text.append(rows), "test").at(0)))) {
        faults += fault + "\n";
    }
    return faults;
}

struct Case {
    const char* heading;
    const char* rows;
    // May be left out for a sound level only: an empty string is found in any text, so an unsound
    // case without a reason would pass whatever came back.
    const char* fault = "";
};

TEST(LevelRules, PassSoundLevels) {
    // The last case swaps the red at 2,1 down to 2,0, where it joins the reds at 0,0 and 1,0. Its
    // counterpart in the next test has a single red in that row, so the match is not certain.
    const Case cases[] = {
        {"goals toast:30\nT = toaster", ".T..T.\n......"},
        {"goals red:9", "~#%...\n......"},
        {"goals vase:9\ndrops vase:5", "......"},
        {"goals turf grass\nT = turf", "TT....\nTT...."},
        {"goals turf grass lfloor\nT = turf\nL = lfloor\nG = grass\nM = mud", "TTGM.L\nTTM...\n.G...."},
        {"goals pink:9\ncolours rybg\nH = hat\nC = cannon pink right 6", "CC...H"},
        {"goals henhouse chick\nH = henhouse", "HH....\nHH...#"},
        {"goals duck vase:5\ndrops vase:5\nD = duck\nV = vase", "DDV...\nDD...."},
        {"goals crate\nswap 2,1 down \"Go.\"", "..r...\nrr...1"},
    };
    for (const Case& c : cases) EXPECT_EQ(Faults(c.heading, c.rows), "") << c.heading;
}

TEST(LevelRules, NameWhatMakesALevelUnsound) {
    // Several counts miss narrowly: crate:3 with two crates drawn, pizza:4 with 3 to drop,
    // carrots:10 where 9 or 12 would be a multiple of 3, and 41 moves against a limit of 40.
    const Case cases[] = {
        {"goals red:9", "%%%...\n......", "cell 0,0: no piece can reach it"},
        {"goals red:9", "%.....\n~.....\n......", "cell 0,0: no piece can reach it"},
        {"goals red:9", "rr....\nrr....", "starts with a match"},
        {"goals crate:3", "11....", "crate:3 is out of reach"},
        {"goals pink:9\ncolours rybg", "......", "pink:9 is out of reach"},
        {"goals coin", "$$....", "coin:0 is out of reach"},
        {"goals shell:9\ndrops shell:5\nS = shell", "S.....", "shell:9 is out of reach"},
        {"goals pizza:4\nP = drop pizza 3", "#.....\nP.....", "pizza:4 is out of reach"},
        {"goals duck:4\nD = duck", "DD....\nDD....", "duck:4 is out of reach"},
        {"goals red:9\nC = cycle rr", "#.....\nC.....", "cascades for ever"},
        {"goals red:9\nC = drop claw", "C.....", "where the spawner is"},
        {"goals grass\nT = turf", "TT,...\nTT....", "won early"},
        {"goals mud\nT = turf\nM = mud", "TTM...\nTT....", "turf replaces a floor"},
        {"goals lfloor\nP = flowerpot\nL = lfloor", "P....L\n......", "petals or grass may replace"},
        {"goals carrots:10\nC = carrotpot", "C.....", "multiple of 3"},
        {"goals grass\nT = toaster + grass", "T.....", "covered for good"},
        {"goals duck vase\nD = duck\nV = vase", "DDV...\nDD....", "a throw may destroy"},
        {"goals chick:2\nH = chick", "H....v", "cell 0,0: a column ends without an exit"},
        {"goals chick monster\nH = chick\nM = monster", "HM....", "cannot share"},
        {"goals red:9\nB = barrier", "BB....", "a goal to fly to"},
        {"goals energy\nE = energy 2\nB = energyball", "EEB...\nEE....\nEE....", "too few energy balls"},
        {"goals red:9\ncolours rybg\nW = window pink 5", "WW....", "colour that never appears"},
        {"goals red:9\nW = window shell 5", "WW....", "too few shells"},
        {"goals red:9\nswap 2,1 down \"Go.\"", "..r...\nr.....", "not pinned to work"},
        {"level 7\ngoals red:9\ntip \"Hello.\"", "......", "keep the new boosters off"},
        {"level 14\ngoals red:9\ntool \"Tap.\"", "......", "a tool step and a target step"},
        {"level 32\ngoals coin\ndrops coin:5", "......", "start screen"},
        {"level 40 superhard\ngoals red:9", "......", "first super-hard"},
        {"level 105\ngoals red:9", "......", "last digit"},
        {"level 50\nmoves 41\ngoals red:9", "......", "15 to 40"},
    };
    for (const Case& c : cases) {
        const std::string faults = Faults(c.heading, c.rows);
        // Part of the text is enough, as a level may have other faults too; the message prints
        // them all.
        EXPECT_NE(faults.find(c.fault), std::string::npos) << c.heading << "\ngave: " << faults;
    }
}

}  // namespace
}  // namespace vireo::levels
