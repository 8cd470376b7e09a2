/*
 * Checks the text tables behind the two merge boards at three levels: the parsers on small made-up
 * texts, the shipped tables as they are read, and the boards themselves with one table at a time
 * damaged. Made-up text for ParseCSV and for the boards goes in through Resources::Override under
 * a resource name, and is then read by that name. An expected error is announced before the call
 * that raises it. The last test needs no table: it sets the driver's clock and compares the
 * countdown's text.
 */
#include "engine/base/Strings.h"
#include "engine/io/Prefs.h"
#include "minigames/MinigameTest.h"
#include "minigames/icecream/IceCreamPass.h"
#include "minigames/merge/MergeManager.h"
#include "minigames/shared/DataTableParser.h"
#include "minigames/shared/MergeBtnTime.h"

namespace vireo {
namespace {

using MinigameTables = MinigameTest;

/// The rows from 0 up, with "-" for a cell that holds nothing.
std::string Parsed(std::string text) {
    Resources::Override("table", std::move(text));
    const std::optional<DataTable> table = DataTableParser::ParseCSV("table", ',');
    std::string cells;
    // A table that could not be parsed skips the loop, so it gives the same empty string as one
    // without rows.
    for (int row = 0; table && row < table->Height(); ++row) {
        for (int column = 0; column < table->Width(); ++column)
            cells += "[" + (*table)[column][row].value_or("-") + "]";
        cells += "/";
    }
    return cells;
}

TEST_F(MinigameTables, AreReadFromTheBottomUp) {
    EXPECT_EQ(Parsed("a,b\nc,d"), "[c][d]/[a][b]/");
    // The closing line break leaves an empty last line, which becomes row 0: its first cell is an
    // empty string and its second holds nothing. The spaces round 12 are trimmed.
    EXPECT_EQ(Parsed("a,b\r\n 12 ,\r\n"), "[][-]/[12][]/[a][b]/");
    // The first line sets the width, here 3: the lone 1 is filled up with two cells that hold
    // nothing, and the 4 and 5 are dropped.
    EXPECT_EQ(Parsed("a,b,c\n1\n1,2,3,4,5"), "[1][2][3]/[1][-][-]/[a][b][c]/");
    EXPECT_EQ(Parsed("a,b"), "");
    ExpectError("数据表文件不存在: nowhere");
    EXPECT_FALSE(DataTableParser::ParseCSV("nowhere", ','));
}

TEST_F(MinigameTables, TheItemTableNeedsItsLineEndsAndDropsFaultyRows) {
    const std::string rows =
        "head\r\nk\t10001\tIce 1\t1\t 20\t3\t2\r\n\r\nk\t10002\tx\t2\tx\t1\t1\r\nk\t10003\tx\t3\t1\t1";
    // Of the four lines after the header one survives: the others are blank, have x for a price,
    // or stop one field short.
    const List<MergeConfig> items = MergeManager::ParseConfigData(rows);
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(std::tuple(items[0].id, items[0].price, items[0].energy, items[0].sell), std::tuple("10001", 20, 3, 2));
    EXPECT_TRUE(MergeManager::ParseConfigData(Replace(rows, "\r", "")).empty());
}

TEST_F(MinigameTables, ThoseThatShipAreWhole) {
    // ParseCSV turns a closing line break into one more row 0, which would move each real row up
    // by one.
    for (const char* grid : {"UI/merge/merge_map", "UI/merge/lock_score", "UI/icecream_merge/merge_map_config",
                             "UI/icecream_merge/merge_cloud_config"})
        EXPECT_FALSE(Resources::ReadText(grid).ends_with('\n')) << grid;
    for (int kind = 1; kind <= MergeId::kKinds; ++kind) {
        for (MergeId id{kind, 1}; id.level <= id.TopLevel(); ++id.level)
            EXPECT_TRUE(id.Picture() && MergeManager::GetMergeData(id.Text())) << id.Text();
    }
    EXPECT_EQ(Resources::LoadTable<BookConfigs>("UI/merge/MergeBoxReward").list.Count(), 8);
    EXPECT_EQ(IceCreamPass::LoadRows().list.Count(), 13);
    for (const char* table : {"UI/merge/MergeBoxReward3", "UI/icecream_merge/IcecreamPassConfigs"})
        EXPECT_EQ(Resources::ReadText(table).find("cardPack"), std::string::npos) << table;
}

TEST_F(MinigameTables, ADamagedOneIsNamedAndTheBoardStillPlays) {
    const std::pair<const char*, const char*> cases[] = {
        {"UI/merge/MergeScene", "UI/merge/merge_configs"},
        {"UI/merge/MergeScene", "UI/merge/lock_score"},
        {"UI/merge/MergeScene", "UI/merge/MergeImageConfig2"},
        {"UI/icecream_merge/MergeIceCreamScene", "UI/icecream_merge/merge_map_config"},
        {"UI/icecream_merge/MergeIceCreamScene", "UI/icecream_merge/merge_cloud_config"},
        {"UI/icecream_merge/MergeIceCreamScene", "UI/icecream_merge/IcecreamPassConfigs"},
        // The target strip then says what it lacks.
        {"UI/icecream_merge/MergeIceCreamScene", "UI/icecream_merge/MergeImageConfig1"},
    };
    driver.Errors().Allow("Ice cream target image configs must contain 13 sprites.");
    for (const auto& [board, table] : cases) {
        SCOPED_TRACE(table);
        // Each round starts from a relaunch, and the damage is in place before Instantiate, so the
        // board meets it while it opens.
        Relaunch(true);
        MergeManager::ResetAllData();
        MergeManager::GetMergeConfigData().guide_index = kGuideDone;
        Prefs::SetInt("icecreame_guide_index", 1);
        Resources::Override(table, "rubbish");
        ExpectError(table);
        Instantiate(board, Global().UIRoot);
        Run("wait 0.5\ntap autoBtn\nwait 1\ntap shopBtn\nwait 1\ntap closeBtn\nwait 1");
    }
}

TEST_F(MinigameTables, TheCountdownRunsToTheEndOfTheHalfMonth) {
    // A half ends with the 15th or with the month. At 23:00 on the 15th exactly 3600 seconds are
    // left, which still reads as minutes and seconds; one second more, as on 28 February, reads 1h
    // 0m. What is left over is cut, not rounded: 14 days 23:59:30 gives 14d 23h.
    const std::pair<const char*, const char*> cases[] = {{"2026-04-01 00:00:30", "14d 23h"},
                                                         {"2026-04-15 23:00:00", "60:00"},
                                                         {"2026-04-16 12:00:00", "14d 12h"},
                                                         {"2026-02-28 22:59:59", "1h 0m"}};
    for (const auto& [now, text] : cases) {
        driver.SetClock(DateTime::Parse(now));
        EXPECT_EQ(FormatCountdown(SecondsLeftOfHalfMonth()), text) << now;
    }
}

}  // namespace
}  // namespace vireo
