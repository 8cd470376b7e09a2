/*
 * Checks the shipped levels as a set, then changes copies of them in a temporary folder. A
 * LevelSet reads its folder when it is made, so each test writes its files or saves the table
 * first and then makes a new set to see the effect. Check returns pairs of level and reason, which
 * Listed turns into text to compare.
 */
#include "levels/LevelSet.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "levels/LevelText.h"

namespace vireo::levels {
namespace {

std::string Listed(const std::vector<LevelFault>& faults) {
    std::string text;
    for (const auto& [level, reason] : faults) text += fmt::format("{}: {}\n", level, reason);
    return text;
}

/// A copy of the hand-made levels, without the table.
struct Sources : TempFolder {
    Sources() {
        const std::string original = LevelSet::DefaultFolder();
        for (const std::string& name : Files::List(original)) {
            // The table stays behind, so a level that depends on it, such as 702, cannot be made
            // here until it is reseeded.
            if (name.ends_with(".levels")) Files::Write(Path(name), Files::Read(fmt::format("{}/{}", original, name)));
        }
    }
};

TEST(LevelSet, EveryShippedLevelPassesTheCheck) {
    EXPECT_EQ(Listed(LevelSet(LevelSet::DefaultFolder()).Check({})), "");
}

TEST(LevelSet, AShownLevelIsTheSourceOfTheSameLevel) {
    const LevelSet levels(LevelSet::DefaultFolder());
    // A sample: 1, 98, 195 and so on. As 97 shares no factor with 10, any ten samples in a row
    // cover all ten last digits.
    for (int number = 1; number <= kLevelCount; number += 97) {
        const Level level = levels.Make(number);
        const Level again = FinishLevel(ParseDrafts(FormatDraft(level.draft), "shown").at(0));
        EXPECT_EQ(ToJson(again.map), ToJson(level.map)) << number;
    }
}

TEST(LevelSet, ReseedingGivesAnotherSoundLevelThatTheTableKeeps) {
    const Sources sources;
    LevelSet levels(sources.Path());
    EXPECT_THROW(levels.Make(702), Error);
    levels.Reseed(702);
    const std::string first = FormatDraft(levels.Make(702).draft);
    levels.Reseed(702);
    EXPECT_NE(FormatDraft(levels.Make(702).draft), first);
    levels.SetMoves(702, 37);
    levels.SaveTable();

    // Reads the folder afresh, so what matches has come through the saved table and not from
    // memory.
    const LevelSet reloaded(sources.Path());
    EXPECT_EQ(reloaded.Make(702).map.move, 37);
    EXPECT_EQ(ToJson(reloaded.Make(702).map), ToJson(levels.Make(702).map));
    EXPECT_EQ(Listed(reloaded.Check({702, 702})), "");
}

TEST(LevelSet, CheckComparesLevelsWithEachOther) {
    const Sources sources;
    // The same draft under the next number. The range given to Check limits the levels it reports
    // on, not those they are compared with: 102 is still held against 101.
    LevelDraft twin = LevelSet(sources.Path()).Make(101).draft;
    twin.number = 102;
    Files::Write(sources.Path("twin.levels"), FormatDraft(twin));
    EXPECT_EQ(Listed(LevelSet(sources.Path()).Check({102, 102})),
              "102: it has level 101's shape\n102: it has level 101's goals\n102: it is laid out like level 101\n");

    LevelDraft early = LevelSet(sources.Path()).Make(466).draft;
    early.number = 102;
    // Without its steps, the level brings energy at 102 with no tutorial for it. The file written
    // next replaces the twin.
    early.steps.clear();
    Files::Write(sources.Path("twin.levels"), FormatDraft(early));
    EXPECT_NE(Listed(LevelSet(sources.Path()).Check({102, 102})).find("no tutorial introduces energy"),
              std::string::npos);
}

TEST(LevelRange, RefusesWhatIsNoRangeOfLevels) {
    EXPECT_EQ(LevelRange::Parse("7").last, 7);
    EXPECT_EQ(LevelRange::Parse("7-90").last, 90);
    for (const char* text : {"", "0", "9-7", "1-5001", "3-", "x"}) EXPECT_THROW(LevelRange::Parse(text), Error) << text;
}

}  // namespace
}  // namespace vireo::levels
