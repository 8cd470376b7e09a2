#include <gtest/gtest.h>

#include <cerrno>

#include "engine/io/Files.h"
#include "support/disk/FaultyDisk.h"
#include "support/disk/PowerCutDisk.h"

namespace vireo {
namespace {

/// What a file holds after a cut, or "-" when it is not there.
std::string Held(const TempFolder& folder, std::string_view name) {
    const std::string path = folder.Path(name);
    return Files::Exists(path) ? Files::Read(path) : "-";
}

// A file put in place by a rename, another written over in place, and one removed, none of them flushed, beside a file
// of another folder whose bytes and name were flushed: each kind of loss leaves that one as it is.
TEST(PowerCutDisk, LosesWhatNoFlushCovered) {
    struct Case {
        PowerCutDisk::Loss loss;
        std::string renamed, overwritten, removed;
    };
    const Case cases[] = {
        {{.namesUndone = false, .bytesTorn = false}, "", "old!", "-"},
        {{.namesUndone = false, .bytesTorn = true}, "ne", "ned!", "-"},
        {{.namesUndone = true, .bytesTorn = false}, "old", "old!", "gone"},
        {{.namesUndone = true, .bytesTorn = true}, "old", "ned!", "gone"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("names undone {}, bytes torn {}", each.loss.namesUndone, each.loss.bytesTorn));
        const TempFolder folder;
        Files::MakeFolders(folder.Path("other"));
        for (const char* name : {"renamed", "overwritten", "other/kept"}) Files::Write(folder.Path(name), "old!");
        Files::Write(folder.Path("renamed"), "old");
        Files::Write(folder.Path("removed"), "gone");
        PowerCutDisk disk(folder.Path());
        Files::Write(folder.Path("renamed"), "new!", Durability::Cached, disk);
        Files::Overwrite(folder.Path("overwritten"), "new!", Durability::Cached, disk);
        Files::Remove(folder.Path("removed"), disk);
        Files::Write(folder.Path("other/kept"), "safe", Durability::Flushed, disk);
        disk.Cut(each.loss);
        EXPECT_EQ(Held(folder, "renamed"), each.renamed);
        EXPECT_EQ(Held(folder, "overwritten"), each.overwritten);
        EXPECT_EQ(Held(folder, "removed"), each.removed);
        EXPECT_EQ(Held(folder, "other/kept"), "safe");
        EXPECT_EQ(Held(folder, "renamed.tmp"), "-");
    }
}

TEST(PowerCutDisk, TakesNoCallOnceThePowerIsGone) {
    const TempFolder folder;
    PowerCutDisk disk(folder.Path());
    disk.CutAfter(1);
    disk.Write(folder.Path("first"), "1");
    disk.Write(folder.Path("second"), "2");
    EXPECT_TRUE(disk.IsOff());
    EXPECT_EQ(Held(folder, "second"), "-");
    disk.Cut({.namesUndone = true});
    EXPECT_EQ(Held(folder, "first"), "-");
    // With the power back, a flushed file survives the next cut.
    Files::Write(folder.Path("first"), "1", Durability::Flushed, disk);
    disk.Cut({.namesUndone = true, .bytesTorn = true});
    EXPECT_EQ(Held(folder, "first"), "1");
}

TEST(FaultyDisk, FailsTheChosenCallsAndTheWritesAfterWhenLasting) {
    const TempFolder folder;
    FaultyDisk disk;
    const std::string path = folder.Path("a.save");
    disk.FailAfter(1, ENOSPC);
    disk.Write(path, "1");
    try {
        disk.Write(path, "full disk");
        ADD_FAILURE() << "the second call did not fail";
    } catch (const DiskError& error) {
        EXPECT_EQ(error.code, ENOSPC);
        EXPECT_NE(std::string(error.what()).find("No space left on device"), std::string::npos) << error.what();
    }
    // Cut short, as by a disk that filled halfway; then healthy again.
    EXPECT_EQ(Files::Read(path), "full");
    disk.Write(path, "2");
    disk.FailAfter(0, EIO, true);
    EXPECT_THROW(disk.Flush(path), DiskError);
    EXPECT_EQ(disk.Read(path), "2");
    EXPECT_THROW(disk.Rename(path, path + ".moved"), DiskError);
    disk.Heal();
    disk.Rename(path, path + ".moved");
    EXPECT_EQ(Files::Read(path + ".moved"), "2");
    EXPECT_EQ(disk.Calls(), 7);
}

}  // namespace
}  // namespace vireo
