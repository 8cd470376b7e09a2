// The first entry of a month that is also a new week begins the merge board's month and the rescue's week, each with
// its popup, which the queue owes until the board has been laid out or seen; a kill between any two of the launch's
// writes leaves neither begun without its popup.

#include <filesystem>

#include "core/base/Periods.h"
#include "core/popup/UIPopManager.h"
#include "engine/base/EnumNames.h"
#include "engine/io/DataFolder.h"
#include "events/animals/AnimalManager.h"
#include "map/MapTest.h"
#include "minigames/merge/MergeManager.h"

namespace vireo {
namespace {

class PeriodStart : public MapTest {
protected:
    /// The files as they stand with the app stopped, to play the same launch again from them.
    void Keep() {
        std::filesystem::copy(driver.DataFolderPath(), m_kept.Path(), std::filesystem::copy_options::recursive);
    }
    void Restore() {
        std::filesystem::remove_all(driver.DataFolderPath());
        std::filesystem::copy(m_kept.Path(), driver.DataFolderPath(), std::filesystem::copy_options::recursive);
    }

private:
    TempFolder m_kept;
};

TEST_F(PeriodStart, AKillBetweenTheEntrysWritesLeavesNoBoardBegunWithoutItsPopup) {
    Run("clock \"2026-02-25 10:00:00\"");
    Launch(20);
    Run("quit");
    Keep();
    // How many of the launch's writes reach the disk.
    std::optional<int64_t> writes;
    driver.AtEveryLaunch([&writes] {
        if (writes) DataFolder::StopWritingAfterWrites(*std::exchange(writes, std::nullopt));
    });
    for (int64_t kept = 1;; ++kept) {
        SCOPED_TRACE(fmt::format("killed after {} writes", kept));
        Restore();
        writes = kept;
        Run("clock \"2026-03-02 10:00:00\"\nlaunch");
        // Past the launch's last write: its entry is whole.
        if (!DataFolder::HasStoppedWriting()) break;
        // Read as the saves hold it once the relaunch's popups are closed.
        Run("kill\nclock \"2026-03-02 10:01:00\"\nlaunch\ndismiss\nquit\nlaunch");
        const AnimalSaveData& rescue = AnimalManager::GetAnimalData();
        EXPECT_TRUE(IsSameWeek(rescue.animal_day));
        EXPECT_FALSE(rescue.first_open) << "the week's board was never shown";
        EXPECT_TRUE(MergeManager::GetMergeConfigData().IsBuilt()) << "the month's board was never laid out";
        EXPECT_EQ(MergeManager::GetMergeConfigData().start_month, 3);
        for (const PopLayerName popup : {PopLayerName::Animal, PopLayerName::Merge})
            EXPECT_FALSE(UIPopManager::Owed().Contains(popup)) << NameOf(popup);
        Run("quit");
        ASSERT_LT(kept, 100) << "the launch never stops writing";
    }
}

}  // namespace
}  // namespace vireo
