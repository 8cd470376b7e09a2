#include "core/save/OwedRecord.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

using OwedRecord = GameTest;
using Owed::Amounts;

TEST_F(OwedRecord, KeepsEachOwnersAmountsThroughAKillUntilTheyAreTakenOnce) {
    Run("launch");
    Owed::Keep("bonus", {{"coins", 5}, {"lives", 0}});
    Owed::Keep("gift", {{"coins", 7}});
    Run("kill\nlaunch");
    EXPECT_EQ(Owed::Of("bonus"), (Amounts{{"coins", 5}}));

    Owed::Keep("bonus", {{"coins", 6}, {"books", 2}});
    Run("kill\nlaunch");
    EXPECT_EQ(Owed::Take("bonus"), (Amounts{{"books", 2}, {"coins", 6}}));
    EXPECT_TRUE(Owed::Take("bonus").empty());
    Run("kill\nlaunch");
    EXPECT_TRUE(Owed::Of("bonus").empty());
    EXPECT_EQ(Owed::Take("gift"), (Amounts{{"coins", 7}}));
}

}  // namespace
}  // namespace vireo
