// The piggy bank's first look, which explains the bank, is shown once though a kill falls between its writes.

#include "core/popup/UIPopManager.h"
#include "engine/io/DataFolder.h"
#include "map/MapTest.h"

namespace vireo {
namespace {

/// The write after which the kill falls as the queue opens the bank's first look: the main save's, which takes the
/// look as shown, or the queue's note that the popup has opened.
class KilledFirstLook : public MapTest, public testing::WithParamInterface<const char*> {};

TEST_P(KilledFirstLook, IsShownAgainOrTakenAsShown) {
    Run("clock \"2026-03-04 10:00:00\"");
    Launch(20);
    Progress().piggy_first = true;
    SaveManager::Flush();
    // Ahead of what the launch's limit of four left waiting.
    UIPopManager::AddPopListFirst(PopLayerName::PiggyBank);
    DataFolder::StopWritingAfter(GetParam());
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

INSTANTIATE_TEST_SUITE_P(Writes, KilledFirstLook, testing::Values("GameConfig.save", "OwedPopups.save"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

}  // namespace
}  // namespace vireo
