// The piggy bank's first look, which explains the bank, is shown once though a kill falls between its writes.

#include "core/popup/UIPopManager.h"
#include "engine/io/DataFolder.h"
#include "map/MapTest.h"

namespace vireo {
namespace {

/// The step of the commits after which the kill falls as the queue opens the bank's first look, which the main save
/// takes as shown and the queue notes as opened.
class KilledFirstLook : public MapTest, public testing::WithParamInterface<int> {};

TEST_P(KilledFirstLook, IsShownAgainOrTakenAsShown) {
    Run("clock \"2026-03-04 10:00:00\"");
    Launch(20);
    Progress().piggy_first = true;
    Step();
    // Ahead of what the launch's limit of four left waiting.
    UIPopManager::AddPopListFirst(PopLayerName::PiggyBank);
    DataFolder::StopWritingAfterWrites(GetParam());
    Global().popLayerNum = 0;
    Trigger(Event::UiPopEvent, PopUIData::Condistion::game_back);
    Run("wait 0.2");
    ASSERT_TRUE(DataFolder::HasStoppedWriting());
    Run("expect \"Beat levels to collect*\"");

    // The launch after it shows the bank again, or has nothing more to show of it.
    Run("kill\nlaunch\ndismiss");
    EXPECT_FALSE(Progress().piggy_first) << "the first look is neither owed nor taken as shown";
    EXPECT_FALSE(UIPopManager::Owed().Contains(PopLayerName::PiggyBank));
}

INSTANTIATE_TEST_SUITE_P(Writes, KilledFirstLook, testing::Values(1));

}  // namespace
}  // namespace vireo
