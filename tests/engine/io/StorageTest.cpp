#include <fcntl.h>
#include <fmt/ranges.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/base/Strings.h"
#include "engine/io/CommitRecord.h"
#include "engine/io/IoTest.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "engine/time/DateTime.h"
#include "support/disk/FaultyDisk.h"
#include "support/disk/PowerCutDisk.h"

namespace vireo {
namespace {

using Names = List<std::string>;
using DataFolder::CommitWait;
using Storage = IoTest;

struct Pantry {
    int jars = 0;
    List<int> shelves;
    RECORD(Pantry, jars, shelves)
};

Pantry StockedPantry() {
    return {.jars = 3};
}

TEST_F(Storage, AFailedWriteLeavesTheOldContent) {
    const std::string path = m_folder.Path("a.save");
    Files::Write(path, "a long first version");
    Files::Write(path, "old");
    ASSERT_EQ(symlink("/dev/full", (path + ".tmp").c_str()), 0);
    EXPECT_TRUE(Mentions(ErrorOf([&] { Files::Write(path, "new"); }), "a.save"));
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_EQ(Files::List(m_folder.Path()), (Names{".lock", "a.save"}));
}

TEST_F(Storage, PathsStayInsideTheDataFolder) {
    EXPECT_EQ(DataFolder::Path("/a.save"), m_folder.Path("a.save"));
    EXPECT_THROW(DataFolder::Path("x/../../a.save"), Error);
    EXPECT_THROW(Resources::Exists("maps/../../CMakeCache"), Error);
}

// As a kill between two writes of one frame: a write that changes nothing counts for nothing, as for `WritesMade`, and
// a file of a durable folder takes two steps, its journal and the file put in place.
TEST_F(Storage, NoWriteReachesTheDiskAfterTheWritesLetThrough) {
    DataFolder::Write("a.save", "1");
    DataFolder::StopWritingAfterWrites(4);
    DataFolder::Write("a.save", "1");
    DataFolder::Write("b.save", "2");
    EXPECT_FALSE(DataFolder::HasStoppedWriting());
    DataFolder::Write("a.save", "3");
    EXPECT_TRUE(DataFolder::HasStoppedWriting());
    DataFolder::Write("b.save", "4");
    DataFolder::Write("c.save", "5");
    EXPECT_EQ(Files::Read(m_folder.Path("a.save")), "3");
    EXPECT_EQ(Files::Read(m_folder.Path("b.save")), "2");
    EXPECT_FALSE(Files::Exists(m_folder.Path("c.save")));
}

TEST(DataFolderOpening, RefusesATakenOrImpossibleFolder) {
    const TempFolder folder;
    const AppScope app;
    const int otherGame = open(folder.Path(".lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(flock(otherGame, LOCK_EX), 0);
    EXPECT_TRUE(Mentions(ErrorOf([&] { DataFolder::Open(folder.Path()); }), "already running"));
    EXPECT_TRUE(Mentions(ErrorOf([&] { DataFolder::Open(folder.Path(".lock/below")); }), "cannot make the folder"));
    close(otherGame);
    DataFolder::Open(folder.Path());
    EXPECT_TRUE(DataFolder::IsOpen());
}

mode_t ModeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

TEST(DataFolderOpening, KeepsTheFolderAndItsFilesToTheirOwner) {
    const TempFolder parent;
    const std::string used = parent.Path("used"), foreign = parent.Path("foreign"), fresh = parent.Path("fresh");
    const std::string shared = parent.Path("shared");
    // The data folder of an earlier launch, and a folder that the game has never used, both open to all.
    for (const std::string& folder : {used, foreign, shared}) {
        Files::MakeFolders(folder + "/Resources");
        Files::Write(folder + "/Resources/UserConfig.save", "login");
        for (const auto& [path, mode] :
             {std::pair{folder, 0755}, {folder + "/Resources", 0755}, {folder + "/Resources/UserConfig.save", 0644}})
            ASSERT_EQ(chmod(path.c_str(), mode), 0);
    }
    for (const std::string& folder : {used, shared}) Files::Write(folder + "/.lock", "");
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    {
        const AppScope app;
        DataFolder::Open(used);
        for (const std::string& folder : {used, used + "/Resources"}) EXPECT_EQ(ModeOf(folder), 0700u);
        EXPECT_EQ(ModeOf(used + "/Resources/UserConfig.save"), 0600u);
        DataFolder::Write("prefs.json", "{}");
        Log::SetFile(DataFolder::Path("vireo.log"));
        Log::Info("the log names the device");
        Log::SetFile("");
        for (const char* file : {"prefs.json", "vireo.log", ".lock"}) EXPECT_EQ(ModeOf(used + "/" + file), 0600u);
    }
    for (const std::string& folder : {fresh, foreign, shared}) {
        const AppScope app;
        DataFolder::Open(folder);
    }
    EXPECT_EQ(ModeOf(fresh), 0700u);
    EXPECT_EQ(ModeOf(foreign), 0755u);
    EXPECT_EQ(ModeOf(shared), 01777u);
    for (const std::string& folder : {foreign, shared}) EXPECT_EQ(ModeOf(folder + "/Resources/UserConfig.save"), 0644u);
}

/// Sets an environment variable, or clears it, until the end of the scope.
class Variable {
public:
    Variable(const char* name, const char* value) : m_name(name) {
        if (const char* old = getenv(name)) m_old = old;
        Set(value);
    }
    ~Variable() { Set(m_old ? m_old->c_str() : nullptr); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    void Set(const char* value) const { value ? setenv(m_name, value, 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(DataFolderOpening, DefaultsToTheUsersDataHome) {
    const Variable home("HOME", "/home/ash"), data("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(DataFolder::Default(), "/srv/data/vireo");
    data.Set("");
    EXPECT_EQ(DataFolder::Default(), "/home/ash/.local/share/vireo");
    home.Set(nullptr);
    EXPECT_TRUE(Mentions(ErrorOf([] { DataFolder::Default(); }), "--data-dir"));
}

TEST_F(Storage, ASaveStartsFreshAndSurvivesARelaunch) {
    for (const SaveFormat format : {SaveFormat::Binary, SaveFormat::Json}) {
        Relaunch();
        const SaveFile<Pantry> save("/Pantry.save", StockedPantry, format);
        EXPECT_EQ(save->jars, 3);
        // Read, and unchanged: nothing to write.
        EXPECT_TRUE(AnySaveFile::Commit());
        EXPECT_FALSE(Files::Exists(m_folder.Path("Pantry.save")));
        save->jars = 8;
        EXPECT_TRUE(AnySaveFile::Commit());
        // Never committed: lost to the kill that a relaunch is.
        save->jars = 9;

        Relaunch();
        const Pantry& pantry = save.Get();
        EXPECT_EQ(pantry.jars, 8);
        EXPECT_FALSE(save.IsNew());
        save.Delete();
        EXPECT_EQ(pantry.jars, 3);
        EXPECT_TRUE(AnySaveFile::Commit());
        EXPECT_FALSE(Files::Exists(m_folder.Path("Pantry.save")));
    }
}

TEST_F(Storage, UnreadableSavesAreKeptAside) {
    const SaveFile<Pantry> save("Pantry.save", StockedPantry);
    for (const char* damage : {"first", "second"}) {
        Relaunch();
        DataFolder::Write("Pantry.save", damage);
        EXPECT_EQ(save->jars, 3);
        EXPECT_TRUE(Mentions(TakeErrors(), "Pantry.save"));
        save.Save();
        EXPECT_TRUE(AnySaveFile::Commit());
    }
    EXPECT_EQ(Files::Read(m_folder.Path("Pantry.save.damaged")), "first");
    EXPECT_EQ(Files::Read(m_folder.Path("Pantry.save.damaged2")), "second");

    // A folder where the save or the preferences go can never be read: it is set aside in the same way.
    for (const char* each : {"Pantry.save.damaged", "Pantry.save.damaged2"}) Files::Remove(m_folder.Path(each));
    for (const char* name : {"Pantry.save", "prefs.json"}) {
        SCOPED_TRACE(name);
        for (const char* each : {"Pantry.save", "prefs.json"}) Files::Remove(m_folder.Path(each));
        Relaunch();
        Files::MakeFolders(m_folder.Path(name) + "/inside");
        EXPECT_EQ(save->jars, 3);
        EXPECT_EQ(Prefs::GetInt("jars", 4), 4);
        EXPECT_TRUE(Mentions(TakeErrors(), name));
        save->jars = 5;
        Prefs::SetInt("jars", 5);
        EXPECT_TRUE(AnySaveFile::Commit());
        EXPECT_TRUE(Files::IsFolder(m_folder.Path(name) + ".damaged/inside"));
        Relaunch();
        EXPECT_EQ(save->jars, 5);
        EXPECT_EQ(Prefs::GetInt("jars"), 5);
        std::filesystem::remove_all(m_folder.Path(name) + ".damaged");
    }
}

TEST_F(Storage, AFailedSaveIsLoggedAndTheNextTriesAgain) {
    const SaveFile<Pantry> save("Pantry.save");
    save->jars = 5;
    ASSERT_EQ(symlink("/dev/full", m_folder.Path("Pantry.save.tmp").c_str()), 0);
    EXPECT_FALSE(AnySaveFile::Commit());
    EXPECT_TRUE(Mentions(TakeErrors(), "Pantry.save"));
    // The next frame tries again. The writer may have done so already, once the failed write had cleared its way.
    std::filesystem::remove(m_folder.Path("Pantry.save.tmp"));
    EXPECT_TRUE(AnySaveFile::Commit());
    Relaunch();
    EXPECT_EQ(save->jars, 5);

    // A frame's commit, whose writer fails after it has returned: the next commit hears of it and puts in place what
    // the writer could not, though the save has not changed since.
    save->jars = 6;
    ASSERT_EQ(symlink("/dev/full", m_folder.Path("Pantry.save.tmp").c_str()), 0);
    EXPECT_TRUE(AnySaveFile::Commit(DataFolder::CommitWait::ForTheJournal));
    EXPECT_FALSE(AnySaveFile::Commit());
    EXPECT_TRUE(Mentions(TakeErrors(), "Pantry.save"));
    Relaunch();
    EXPECT_EQ(save->jars, 6);
}

/// Three saves and the preferences, changed together in one frame.
class Commits : public IoTest {
protected:
    void Change(int jars) {
        for (const SaveFile<Pantry>* save : {&m_larder, &m_cellar, &m_attic}) (*save)->jars = jars;
        Prefs::SetInt("jars", jars);
    }
    /// The count of jars in each, as a relaunch finds them.
    List<int> Found() {
        Relaunch();
        return {m_larder->jars, m_cellar->jars, m_attic->jars, Prefs::GetInt("jars")};
    }
    std::string JournalPath() const { return m_folder.Path(std::string(DataFolder::kJournalName)); }
    /// The frame's record written last, of the two.
    std::string FrameRecordPath() const {
        const std::string other = m_folder.Path("commit.journal.0");
        const auto sequence = [](const std::string& path) {
            return Files::Exists(path) ? DataFolder::ParseRecord(Files::Read(path)).sequence.value_or(-1) : -1;
        };
        return sequence(other) > sequence(JournalPath()) ? other : JournalPath();
    }
    /// Every file at 1, durable, then a frame that sets them to 2 killed after so many steps of its commit.
    void KillAfterSteps(int steps) {
        Relaunch();
        Change(1);
        ASSERT_TRUE(AnySaveFile::Commit());
        DataFolder::StopWritingAfterWrites(steps);
        Change(2);
        AnySaveFile::Commit();
        ASSERT_TRUE(DataFolder::HasStoppedWriting());
        Kill();
    }

    const SaveFile<Pantry> m_larder{"larder.save"}, m_cellar{"cellar.save", SaveFormat::Json}, m_attic{"attic.save"};
};

TEST_F(Commits, AKillAtAnyStepOfACommitFindsEveryFileOldOrEveryFileNew) {
    Change(1);
    ASSERT_TRUE(AnySaveFile::Commit());
    // The journal, then each of the four files put in place.
    for (int steps = 0; steps <= 5; ++steps) {
        SCOPED_TRACE(fmt::format("killed after {} steps", steps));
        Relaunch();
        Change(1);
        ASSERT_TRUE(AnySaveFile::Commit());
        const int64_t before = DataFolder::WritesMade();
        DataFolder::StopWritingAfterWrites(steps);
        Change(2);
        AnySaveFile::Commit();
        EXPECT_EQ(DataFolder::WritesMade() - before, steps);
        // Once the journal is on disk, the relaunch puts the rest in place before anything is read.
        EXPECT_EQ(Found(), (steps == 0 ? List<int>{1, 1, 1, 1} : List<int>{2, 2, 2, 2}));
        EXPECT_EQ(Files::Size(FrameRecordPath()), 0);
    }
}

TEST_F(Commits, ATornJournalIsIgnoredAndEmptied) {
    Change(1);
    AnySaveFile::Commit();
    DataFolder::StopWritingAfterWrites(1);
    Change(2);
    AnySaveFile::Commit();
    const std::string path = FrameRecordPath(), whole = Files::Read(path);
    ASSERT_GT(whole.size(), 40u);
    Files::Write(path, "");
    std::string flipped = whole;
    flipped[whole.size() / 2] ^= 1;
    // Cut anywhere, or with one bit changed.
    List<std::string> torn{flipped, whole + "x"};
    for (size_t size = 0; size < whole.size(); size += 1 + size / 3) torn.push_back(whole.substr(0, size));
    for (const std::string& journal : torn) {
        SCOPED_TRACE(fmt::format("{} bytes of {}", journal.size(), whole.size()));
        Files::Write(path, journal);
        EXPECT_EQ(Found(), (List<int>{1, 1, 1, 1}));
        EXPECT_EQ(Files::Size(path), 0);
    }
}

/// A journal as the game before numbered records left it: one commit's changes, each with a checksum, and one of all.
std::string JournalOfTheFormBefore(const List<std::pair<std::string, std::string>>& files) {
    const auto checksum = [](std::string_view bytes) {
        uint32_t value = ~0u;
        for (const char byte : bytes) {
            value ^= static_cast<uint8_t>(byte);
            for (int bit = 0; bit < 8; ++bit) value = value & 1 ? 0xEDB88320u ^ (value >> 1) : value >> 1;
        }
        return ~value;
    };
    const auto number = [](std::string& bytes, uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((value >> shift) & 0xFF);
    };
    std::string journal = "VIREO-COMMIT-1\n";
    number(journal, files.Count());
    for (const auto& [name, content] : files) {
        std::string entry = "w";
        number(entry, name.size());
        entry += name;
        number(entry, content.size());
        entry += content;
        number(entry, checksum(entry));
        journal += entry;
    }
    number(journal, checksum(journal));
    return journal;
}

// An installed game may leave a journal of the form before, cut off after its first file: the launch puts it in place.
TEST_F(Commits, AJournalOfTheFormBeforeIsPutInPlace) {
    Change(2);
    ASSERT_TRUE(AnySaveFile::Commit());
    List<std::pair<std::string, std::string>> files;
    for (const char* name : {"larder.save", "cellar.save", "attic.save", "prefs.json"})
        files.push_back({name, Files::Read(m_folder.Path(name))});
    Change(1);
    ASSERT_TRUE(AnySaveFile::Commit());
    Kill();
    for (const std::string& name : Files::List(m_folder.Path()))
        if (name.starts_with("commit.journal")) Files::Remove(m_folder.Path(name));
    Files::Write(JournalPath(), JournalOfTheFormBefore(files));
    Files::Write(m_folder.Path("larder.save"), files[0].second);
    EXPECT_EQ(Found(), (List<int>{2, 2, 2, 2}));
    EXPECT_EQ(Files::Size(JournalPath()), 0);
}

// A kill ends the process, not the system, which keeps what was written: a frame whose journal is written is whole
// at the next launch, though the writer has neither flushed nor renamed anything.
TEST_F(Commits, AKillRightAfterTheJournalsWriteFindsEveryFileNew) {
    Change(1);
    ASSERT_TRUE(AnySaveFile::Commit());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only the thread that forked runs in the child: the writer takes no step there.
        const DataFolder::FolderCalls before = DataFolder::Calls();
        Change(2);
        const bool isCommitted = AnySaveFile::Commit(DataFolder::CommitWait::ForTheJournal);
        const DataFolder::FolderCalls after = DataFolder::Calls();
        const bool isUntouched =
            after.committer.fsyncs == before.committer.fsyncs && after.committer.renames == before.committer.renames &&
            after.writer.fsyncs == before.writer.fsyncs && after.writer.renames == before.writer.renames;
        _exit(isCommitted && isUntouched && Files::Size(FrameRecordPath()) > 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the frame's commit flushed or renamed a file, or wrote no journal";
    EXPECT_EQ(Found(), (List<int>{2, 2, 2, 2}));
    EXPECT_EQ(Files::Size(FrameRecordPath()), 0);
}

// The main thread writes the frame's record and leaves the waits for the disk to the writer; the next frame's commit
// does not wait for it, and an explicit one waits until every file is durable.
TEST_F(Commits, TheMainThreadLeavesTheFlushesAndRenamesToTheWriter) {
    const DataFolder::FolderCalls before = DataFolder::Calls();
    for (const int jars : {3, 4}) {
        Change(jars);
        ASSERT_TRUE(AnySaveFile::Commit(DataFolder::CommitWait::ForTheJournal));
    }
    ASSERT_TRUE(AnySaveFile::Commit());
    const DataFolder::FolderCalls after = DataFolder::Calls();
    const DataFolder::DiskCalls here = after.committer - before.committer, writer = after.writer - before.writer;
    EXPECT_EQ(here.fsyncs, 0);
    EXPECT_EQ(here.renames, 0);
    EXPECT_EQ(here.files, 0);
    EXPECT_GT(here.bytes, 0);
    // Each record that the writer took holds all four files and puts them in place: two records when it took the first
    // frame's before the second came, one when the second replaced it. Each record is flushed, and so is the folder at
    // the first use of each of the two names; the durable commit then flushes the four files and the folder.
    EXPECT_TRUE(writer.renames == 4 || writer.renames == 8) << writer.renames;
    // And a record of nothing after them, in place of the older record, for the next launch to have nothing to do.
    EXPECT_EQ(writer.fsyncs, writer.renames / 4 + 2 + 5 + 1);
    EXPECT_EQ(DataFolder::TakeWritten().Count(), 8);
    EXPECT_EQ(Found(), (List<int>{4, 4, 4, 4}));
}

// On a folder that takes every step in turn, a frame's commit is in place when it returns, with the flushes that the
// writer would have made, each of them a call on the folder's disk.
TEST_F(Commits, InTurnEveryStepIsTakenInTheFrameWithEveryFlush) {
    FaultyDisk disk;
    Relaunch(DataFolder::Keeping::DurableInTurn, disk);
    Change(1);
    const int64_t flushes = disk.Flushes();
    ASSERT_TRUE(AnySaveFile::Commit(DataFolder::CommitWait::ForTheJournal));
    // The record's, and the folder's for its new name.
    EXPECT_EQ(disk.Flushes() - flushes, 2);
    EXPECT_EQ(DataFolder::Calls().writer.renames, 4);
    EXPECT_EQ(DataFolder::Calls().waits, 0);
    // A full disk fails the commit, which the next one, on a disk with room again, holds.
    Change(2);
    disk.FailAfter(0, ENOSPC, true);
    EXPECT_FALSE(AnySaveFile::Commit(DataFolder::CommitWait::ForTheJournal));
    EXPECT_TRUE(Mentions(TakeErrors(), "No space left on device"));
    EXPECT_EQ(Found(), (List<int>{1, 1, 1, 1}));
    Relaunch(DataFolder::Keeping::DurableInTurn, disk);
    Change(2);
    EXPECT_FALSE(AnySaveFile::Commit(DataFolder::CommitWait::ForTheJournal));
    const DataFolder::SaveState state = DataFolder::State();
    EXPECT_EQ(state.trouble, DataFolder::SaveTrouble::DiskFull);
    EXPECT_EQ(state.reason, "No space left on device");
    EXPECT_EQ(state.unsaved, (Names{"larder.save", "cellar.save", "attic.save", "prefs.json"}));
    disk.Heal();
    EXPECT_TRUE(Mentions(TakeErrors(), "No space left on device"));
    ASSERT_TRUE(AnySaveFile::Commit());
    EXPECT_EQ(DataFolder::State().trouble, DataFolder::SaveTrouble::None);
    EXPECT_EQ(Found(), (List<int>{2, 2, 2, 2}));
}

TEST_F(Commits, EachFileIsWrittenOnceACommitAndOnlyWhenItChanged) {
    const DataFolder::FolderCalls before = DataFolder::Calls();
    Change(3);
    m_larder.Save();
    m_larder->jars = 4;
    m_larder.Save();
    ASSERT_TRUE(AnySaveFile::Commit());
    EXPECT_EQ(DataFolder::TakeWritten(), (Names{"larder.save", "cellar.save", "attic.save", "prefs.json"}));
    const DataFolder::FolderCalls after = DataFolder::Calls();
    // The record's flush, the folder's for the record's new name, and for a commit that waits for the disk each file's
    // and the folder's once more, then a record of nothing left to do, under the other name.
    EXPECT_EQ(after.writer.fsyncs - before.writer.fsyncs, 9);
    EXPECT_EQ(after.writer.renames - before.writer.renames, 4);

    // Read and set to what they hold: nothing is written.
    Change(3);
    m_larder->jars = 4;
    const int64_t writes = DataFolder::WritesMade();
    ASSERT_TRUE(AnySaveFile::Commit());
    EXPECT_EQ(DataFolder::WritesMade(), writes);
    EXPECT_EQ(DataFolder::TakeWritten(), Names{});
}

TEST_F(Commits, ARemovedSaveIsPartOfTheCommit) {
    Change(1);
    AnySaveFile::Commit();
    m_cellar.Delete();
    m_attic.Delete();
    m_attic->jars = 7;
    m_larder->jars = 2;
    EXPECT_TRUE(Files::Exists(m_folder.Path("cellar.save")));
    DataFolder::StopWritingAfterWrites(1);
    AnySaveFile::Commit();
    EXPECT_EQ(Found(), (List<int>{2, 0, 7, 1}));
    EXPECT_FALSE(Files::Exists(m_folder.Path("cellar.save")));
    EXPECT_TRUE(m_cellar.IsNew());
}

/// The frames of a commit's faults: each sets every file to its number.
class CommitFaults : public WithFaultyDisk, public Commits {
protected:
    /// A folder of nothing but every file at 1, durable, as the app left it.
    void StartAtOne() {
        Kill();
        for (const std::string& name : Files::List(m_folder.Path()))
            if (name != ".lock") std::filesystem::remove_all(m_folder.Path(name));
        Relaunch();
        Change(1);
        ASSERT_TRUE(AnySaveFile::Commit());
        Kill();
    }
    /// Launched again on `disk`, taking each step in turn, with every file loaded: the calls from then on are the
    /// commits'.
    void LaunchOn(Disk& disk) {
        Relaunch(DataFolder::Keeping::DurableInTurn, disk);
        Change(1);
    }
    /// Whether a launch after a kill or a power cut finds the frame's every change.
    static bool IsFrameDurable() {
        return std::ranges::all_of(Names{"larder.save", "cellar.save", "attic.save", "prefs.json"},
                                   DataFolder::IsInPlace);
    }
    /// A frame found whole, neither older than the last durable one nor newer than the last.
    static void ExpectWhole(const List<int>& found, int durable, int last) {
        EXPECT_TRUE(std::ranges::all_of(found, [&](int jars) { return jars == found[0]; }))
            << fmt::format("{}", fmt::join(found, " "));
        EXPECT_GE(found[0], durable);
        EXPECT_LE(found[0], last);
    }
};

enum class Ending { Healed, QuitOnTheFailingDisk, Killed };

// Each call on the disk, from the first of the frames on, fails in turn: once, after which the disk is healthy again,
// or for good, after which the game quits, trying once more, or is killed.
TEST_F(CommitFaults, ADiskCallFailedAnywhereLeavesEveryFrameWholeAndLosesNothingOnceHealed) {
    for (const int code : {ENOSPC, EIO}) {
        for (const Ending ending : {Ending::Healed, Ending::QuitOnTheFailingDisk, Ending::Killed}) {
            for (const int frames : {1, 3}) {
                bool hasFailed = true;
                for (int64_t call = 0; hasFailed; ++call) {
                    SCOPED_TRACE(fmt::format("{}, ending {}, {} frames, call {}", std::strerror(code),
                                             static_cast<int>(ending), frames, call));
                    StartAtOne();
                    LaunchOn(faultyDisk);
                    faultyDisk.FailAfter(call, code, ending != Ending::Healed);
                    const int last = 1 + frames;
                    int durable = 1;
                    for (int frame = 2; frame <= last; ++frame) {
                        Change(frame);
                        const bool isCommitted = AnySaveFile::Commit(DataFolder::CommitWait::ForTheJournal);
                        if (isCommitted && IsFrameDurable()) durable = frame;
                    }
                    hasFailed = faultyDisk.HasFailed();
                    if (ending == Ending::Healed) faultyDisk.Heal();
                    if (ending != Ending::Killed) {
                        // The first may tell of the failure before, once.
                        const bool isCommitted = AnySaveFile::Commit() || AnySaveFile::Commit();
                        EXPECT_EQ(isCommitted, ending == Ending::Healed);
                        if (isCommitted) EXPECT_EQ(DataFolder::State().trouble, DataFolder::SaveTrouble::None);
                    }
                    if (hasFailed && ending != Ending::Healed) {
                        EXPECT_NE(DataFolder::State().trouble, DataFolder::SaveTrouble::None);
                        EXPECT_EQ(DataFolder::State().trouble == DataFolder::SaveTrouble::DiskFull, code == ENOSPC);
                    }
                    faultyDisk.Heal();
                    const List<int> found = Found();
                    ExpectWhole(found, ending == Ending::Healed ? last : durable, last);
                    TakeErrors();
                    TakeWarnings();
                }
            }
        }
    }
}

// A power cut at each call on the disk: of the launch, of frames left to the commit, of a durable commit, of a commit
// whose call fails and of the next frame's, which tries again, and of the quit's. Whatever no flush covered is lost in
// each of the ways a cut may lose it.
TEST_F(CommitFaults, APowerCutAnywhereLeavesEveryFrameWholeAndKeepsWhatWasDurable) {
    const CommitWait kFrame = DataFolder::CommitWait::ForTheJournal, kDurable = DataFolder::CommitWait::ForTheDisk;
    const std::pair<int, CommitWait> frames[] = {{2, kFrame}, {3, kDurable}, {4, kFrame}, {5, kFrame}, {6, kDurable}};
    bool isCut = true;
    for (int64_t call = 0; isCut; ++call) {
        for (const PowerCutDisk::Loss loss : PowerCutDisk::Losses()) {
            SCOPED_TRACE(fmt::format("cut after {} calls, names undone {}, bytes torn {}", call, loss.namesUndone,
                                     loss.bytesTorn));
            StartAtOne();
            PowerCutDisk power(m_folder.Path());
            FaultyDisk disk(power);
            power.CutAfter(call);
            LaunchOn(disk);
            int durable = 1;
            for (const auto& [jars, wait] : frames) {
                // The frame's second call on the disk fails, and the next frame tries again.
                if (jars == 4) disk.FailAfter(1, EIO);
                Change(jars);
                const bool isCommitted = AnySaveFile::Commit(wait);
                if (!power.IsOff() && isCommitted && IsFrameDurable()) durable = jars;
            }
            isCut = power.IsOff();
            Kill();
            power.Cut(loss);

            ExpectWhole(Found(), isCut ? durable : 6, 6);
            TakeErrors();
            TakeWarnings();
        }
    }
}

// Frames that end while the writer waits for the disk are merged into the record after its own, and the main thread
// never waits: a kill finds every one of them, and the writer puts them in place in one go.
TEST_F(CommitFaults, FramesCommittedWhileTheWriterWaitsForTheDiskWaitForNothing) {
    for (const bool isKilled : {false, true}) {
        SCOPED_TRACE(isKilled ? "killed" : "left alone");
        Relaunch();
        Change(1);
        ASSERT_TRUE(AnySaveFile::Commit());
        Relaunch(DataFolder::Keeping::Durable, faultyDisk);
        const DataFolder::FolderCalls before = DataFolder::Calls();
        const int64_t flushes = faultyDisk.Flushes();
        faultyDisk.HoldFlushes(true);
        for (int jars = 2; jars <= 6; ++jars) {
            Change(jars);
            ASSERT_TRUE(AnySaveFile::Commit(DataFolder::CommitWait::ForTheJournal));
            // Until the writer has come to the first frame's flush, where it is held.
            for (int tries = 0; jars == 2 && faultyDisk.Flushes() == flushes && tries < 5000; ++tries)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The writer is held in the first record's flush, and waits there.
        EXPECT_EQ(faultyDisk.Flushes() - flushes, 1);
        EXPECT_EQ(DataFolder::Calls().waits, before.waits);
        EXPECT_FALSE(DataFolder::IsInPlace("larder.save"));
        if (isKilled) DataFolder::StopWritingAfterWrites(0);
        faultyDisk.HoldFlushes(false);
        if (!isKilled) {
            ASSERT_TRUE(AnySaveFile::Commit());
            // The first frame's record and the one that merged the four after it.
            EXPECT_EQ(DataFolder::Calls().writer.renames - before.writer.renames, 8);
        }
        EXPECT_EQ(Found(), (List<int>{6, 6, 6, 6}));
    }
}

// The quit's wait for the disk that comes while the writer is still at a record that is to fail: the failure is told,
// and what the record held is tried again, not taken for saved by a checkpoint of nothing.
TEST_F(CommitFaults, AQuitWhileTheWriterIsAtAFailingRecordSaysWhatWasNotSaved) {
    StartAtOne();
    Relaunch(DataFolder::Keeping::Durable, faultyDisk);
    const int64_t flushes = faultyDisk.Flushes();
    faultyDisk.HoldFlushes(true);
    Change(2);
    ASSERT_TRUE(AnySaveFile::Commit(DataFolder::CommitWait::ForTheJournal));
    for (int tries = 0; faultyDisk.Flushes() == flushes && tries < 5000; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Held in the record's flush, which goes through; the disk fills before the files are put in place. The hold lets
    // go by itself, while the quit waits.
    faultyDisk.FailAfter(0, ENOSPC, true);
    EXPECT_FALSE(AnySaveFile::Commit());
    const DataFolder::SaveState state = DataFolder::State();
    EXPECT_EQ(state.trouble, DataFolder::SaveTrouble::DiskFull);
    EXPECT_FALSE(state.unsaved.empty());
    EXPECT_TRUE(Mentions(TakeErrors(), "No space left on device"));
    faultyDisk.HoldFlushes(false);
    faultyDisk.Heal();
    EXPECT_TRUE(AnySaveFile::Commit());
    EXPECT_EQ(Found(), (List<int>{2, 2, 2, 2}));
}

// What stands where a save or a record goes and cannot be replaced is set aside, and the launch puts the record in
// place all the same; a folder in place of the frame's record no longer keeps every commit from the disk.
TEST_F(Commits, WhateverStandsWhereAFileGoesIsSetAsideAndTheLaunchGoesOn) {
    for (const char* name : {"attic.save", "commit.journal", "commit.journal.0", "commit.journal.1"}) {
        SCOPED_TRACE(name);
        // Killed once the frame's record is written: the launch is to put it in place, unless the folder replaces it.
        KillAfterSteps(1);
        const std::string path = m_folder.Path(name);
        const bool isFrameKept = !Files::Exists(path) || Files::Read(path) != Files::Read(FrameRecordPath());
        Files::Remove(path);
        Files::MakeFolders(path + "/inside");
        Relaunch();
        EXPECT_TRUE(Files::IsFolder(path + ".damaged"));
        EXPECT_TRUE(Mentions(TakeWarnings(), name));
        EXPECT_EQ((List<int>{m_larder->jars, m_cellar->jars, m_attic->jars, Prefs::GetInt("jars")}),
                  (List<int>(4, isFrameKept ? 2 : 1)));
        Change(3);
        EXPECT_TRUE(AnySaveFile::Commit());
        EXPECT_EQ(Found(), (List<int>{3, 3, 3, 3}));
        std::filesystem::remove_all(path + ".damaged");
    }
}

// A file that the game may not replace, here at the launch: the launch goes on with the record's changes kept, the
// saves hold them, and the commits put them in place once the disk lets them.
// A frame whose commit fails, then one that sets every record back to what the disk holds: the second is what lands,
// not the first, kept by the folder to be tried again.
TEST_F(CommitFaults, ARecordThatGoesBackAfterAFailedCommitLandsAsItWent) {
    StartAtOne();
    Relaunch(DataFolder::Keeping::DurableInTurn, faultyDisk);
    Change(2);
    faultyDisk.FailPaths("commit.journal", EIO);
    EXPECT_FALSE(AnySaveFile::Commit(DataFolder::CommitWait::ForTheJournal));
    EXPECT_TRUE(Mentions(TakeErrors(), "Input/output error"));
    faultyDisk.Heal();
    Change(1);
    ASSERT_TRUE(AnySaveFile::Commit());
    EXPECT_EQ(Found(), (List<int>{1, 1, 1, 1}));
}

// A disk that fails to read a save says nothing of what the save holds: it is neither set aside nor played afresh and
// written over, and a use after the disk has come back finds it.
TEST_F(CommitFaults, ASaveThatTheDiskFailsToReadIsKeptAsItIs) {
    StartAtOne();
    // Once: the read is tried again, and finds it.
    Relaunch(DataFolder::Keeping::DurableInTurn, faultyDisk);
    faultyDisk.FailAfter(0, EIO);
    EXPECT_EQ(m_larder->jars, 1);
    // For good: the use fails, and leaves the save to the next one.
    Relaunch(DataFolder::Keeping::DurableInTurn, faultyDisk);
    faultyDisk.FailReads("larder.save", EIO);
    EXPECT_THROW(m_larder->jars = 2, DiskError);
    EXPECT_TRUE(AnySaveFile::Commit());
    faultyDisk.Heal();
    EXPECT_EQ(m_larder->jars, 1);
    EXPECT_FALSE(Files::Exists(m_folder.Path("larder.save.damaged")));
    EXPECT_EQ(Found(), (List<int>{1, 1, 1, 1}));
}

TEST_F(CommitFaults, ALaunchThatCannotPutARecordInPlaceGoesOnWithItsChanges) {
    KillAfterSteps(1);
    faultyDisk.FailPaths("attic.save", EACCES);
    Relaunch(DataFolder::Keeping::Durable, faultyDisk);
    EXPECT_TRUE(Mentions(TakeWarnings(), "attic.save"));
    // The launch has made a durable record of the changes: they are saved, though not in place.
    EXPECT_EQ(DataFolder::State().trouble, DataFolder::SaveTrouble::DiskFailing);
    EXPECT_TRUE(DataFolder::IsInPlace("attic.save"));
    EXPECT_EQ((List<int>{m_larder->jars, m_cellar->jars, m_attic->jars, Prefs::GetInt("jars")}),
              (List<int>{2, 2, 2, 2}));
    EXPECT_FALSE(AnySaveFile::Commit());
    EXPECT_TRUE(Mentions(TakeErrors(), "Permission denied"));
    faultyDisk.Heal();
    EXPECT_TRUE(AnySaveFile::Commit());
    EXPECT_EQ(DataFolder::State().trouble, DataFolder::SaveTrouble::None);
    EXPECT_EQ(Found(), (List<int>{2, 2, 2, 2}));
}

// Every record of a commit that had put two of its four files in place is damaged: the launch puts the rest in place
// as far as it can read them, says which it cannot, and keeps the records aside.
TEST_F(Commits, ADamagedRecordIsSetAsideAndWhatItCannotPutBackIsSaid) {
    struct Damage {
        const char* name;
        std::function<void(std::string&)> make;
        bool isReadable;
    };
    const Damage damages[] = {
        {"a byte flipped in its middle", [](std::string& bytes) { bytes[bytes.size() / 2] ^= 1; }, true},
        {"another first line", [](std::string& bytes) { bytes[6] = 'X'; }, true},
        {"nothing after its first line", [](std::string& bytes) { bytes.resize(15); }, false},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // The frame's record, then two files put in place.
        KillAfterSteps(3);
        // The frame's record and the writer's, both of the commit.
        const std::string frame = FrameRecordPath();
        const std::optional<int64_t> commit = DataFolder::ParseRecord(Files::Read(frame)).sequence;
        ASSERT_TRUE(commit.has_value());
        for (const std::string& name : Files::List(m_folder.Path())) {
            const std::string path = m_folder.Path(name);
            if (!name.starts_with("commit.journal")) continue;
            std::string bytes = Files::Read(path);
            if (DataFolder::ParseRecord(bytes).sequence != commit) continue;
            damage.make(bytes);
            Files::Write(path, bytes);
        }
        const List<int> found = Found();
        const std::string warnings = TakeWarnings();
        EXPECT_TRUE(Mentions(warnings, "is damaged"));
        EXPECT_TRUE(Files::Exists(frame + ".damaged"));
        if (!damage.isReadable) {
            // Two files in place, two not, which nothing can tell: said.
            EXPECT_TRUE(Mentions(warnings, "holds nothing that can be read"));
        } else {
            const Names names{"larder.save", "cellar.save", "attic.save", "prefs.json"};
            for (int i = 0; i < names.Count(); ++i)
                if (!Mentions(warnings, names[i])) EXPECT_EQ(found[i], 2) << names[i];
        }
        for (const std::string& name : Files::List(m_folder.Path()))
            if (name.find(".damaged") != std::string::npos) Files::Remove(m_folder.Path(name));
    }
}

struct Jar {
    std::string label;
    float fill = 0;
    RECORD(Jar, label, fill)
};
struct Shelf {
    List<Jar> jars;
    std::map<int, Jar> byRow;
    std::shared_ptr<Jar> spare;
    RECORD(Shelf, jars, byRow, spare)
};
/// Records, a list, a map and both kinds of optional, nested.
struct Cupboard {
    int doors = 2;
    Shelf top;
    std::optional<List<int>> hooks;
    DateTime stocked;
    RECORD(Cupboard, doors, top, hooks, stocked)
};

Cupboard StockedCupboard() {
    Cupboard cupboard;
    cupboard.top.jars = {{"fig", 1}, {"pear", 0.5f}};
    cupboard.top.byRow = {{1, {"jam", 0.25f}}, {2, {"honey", 0}}};
    cupboard.top.spare = std::make_shared<Jar>(Jar{"salt", 1});
    cupboard.stocked = DateTime(2025, 3, 1, 9, 0, 0);
    return cupboard;
}

using CupboardChange = std::pair<const char*, std::function<void(Cupboard&)>>;

/// What a commit writes while the save's file is away: a commit that took the record for changed would find the file
/// missing and write it, though nothing else would tell.
Names CommitWithTheFileAway(const std::string& path) {
    Files::Move(path, path + ".away");
    EXPECT_TRUE(AnySaveFile::Commit());
    Files::Move(path + ".away", path);
    return DataFolder::TakeWritten();
}

// The commit compares each record with a copy of what it last wrote: a change at any depth is found, and once
// written the copy holds it, so the next frame writes nothing and a return to the old values is found in turn.
TEST_F(Commits, AChangeAnywhereInARecordIsWrittenOnce) {
    const SaveFile<Cupboard> save("cupboard.save", StockedCupboard);
    save.Save();
    ASSERT_TRUE(AnySaveFile::Commit());
    const CupboardChange changes[] = {
        {"a field of a list's item", [](Cupboard& c) { c.top.jars[1].label = "plum"; }},
        {"a list cut short", [](Cupboard& c) { c.top.jars.pop_back(); }},
        {"an item of first values added", [](Cupboard& c) { c.top.jars.emplace_back(); }},
        {"a field of a map's entry", [](Cupboard& c) { c.top.byRow[2].fill = 0.75f; }},
        {"an entry of first values added", [](Cupboard& c) { c.top.byRow[5]; }},
        {"an entry moved to another key",
         [](Cupboard& c) {
             auto entry = c.top.byRow.extract(2);
             entry.key() = 3;
             c.top.byRow.insert(std::move(entry));
         }},
        {"a shared record dropped", [](Cupboard& c) { c.top.spare = nullptr; }},
        {"a field of the shared record", [](Cupboard& c) { c.top.spare->label = "pepper"; }},
        {"an optional list made empty", [](Cupboard& c) { c.hooks.emplace(); }},
        {"the sign of a zero", [](Cupboard& c) { c.top.byRow[2].fill = -0.f; }},
        {"a date a tick later", [](Cupboard& c) { c.stocked = DateTime(c.stocked.Ticks() + 1); }},
    };
    DataFolder::TakeWritten();
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Cupboard expected = StockedCupboard();
        change(expected);
        change(save.Get());
        ASSERT_TRUE(AnySaveFile::Commit());
        EXPECT_EQ(DataFolder::TakeWritten(), Names{"cupboard.save"});
        EXPECT_EQ(CommitWithTheFileAway(m_folder.Path("cupboard.save")), Names{});

        Relaunch();
        EXPECT_EQ(save.Root().ToText(), ValueOf(expected).ToText());
        save.Get() = StockedCupboard();
        ASSERT_TRUE(AnySaveFile::Commit());
        EXPECT_EQ(DataFolder::TakeWritten(), Names{"cupboard.save"});
    }
}

TEST_F(Commits, ARecordSetBackToWhatItHeldWritesNothing) {
    const SaveFile<Cupboard> save("cupboard.save", StockedCupboard);
    save.Save();
    ASSERT_TRUE(AnySaveFile::Commit());
    const CupboardChange undone[] = {
        {"a label changed and changed back",
         [](Cupboard& c) {
             c.top.jars[0].label = "plum";
             c.top.jars[0].label = "fig";
         }},
        {"a list emptied and filled again",
         [](Cupboard& c) {
             const List<Jar> jars = c.top.jars;
             c.top.jars.clear();
             c.top.jars = jars;
         }},
        {"an entry taken out and put back",
         [](Cupboard& c) {
             const Jar jam = c.top.byRow.at(1);
             c.top.byRow.erase(1);
             c.top.byRow[1] = jam;
         }},
        {"the shared record replaced by its like",
         [](Cupboard& c) { c.top.spare = std::make_shared<Jar>(*c.top.spare); }},
        {"the whole record replaced by its like", [](Cupboard& c) { c = StockedCupboard(); }},
    };
    DataFolder::TakeWritten();
    for (const auto& [name, change] : undone) {
        SCOPED_TRACE(name);
        change(save.Get());
        EXPECT_EQ(CommitWithTheFileAway(m_folder.Path("cupboard.save")), Names{});
    }
}

TEST_F(Storage, SavedMembersAreFoundByPath) {
    const SaveFile<Pantry> save("larder.save", StockedPantry);
    for (const char* path : {"jars", "Pantry.jars", "larder.jars", "larder.save.jars"})
        EXPECT_EQ(SavedMember::Find(path).value.address, &save->jars) << path;
    EXPECT_THROW(SavedMember::Find("jugs"), Error);
    const SaveFile<Pantry> twin("cellar.save");
    EXPECT_THROW(SavedMember::Find("jars"), Error);
}

TEST_F(Storage, PreferencesLastAndAreWrittenOnlyWhenChanged) {
    Prefs::SetInt("level", 4);
    Prefs::SetFloat("share", 0.004f);
    Prefs::SetString("name", "Ash");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    AnySaveFile::Commit();

    Relaunch();
    EXPECT_EQ(Prefs::GetInt("level"), 4);
    EXPECT_EQ(Prefs::GetFloat("share"), 0.004f);
    EXPECT_EQ(Prefs::GetString("name"), "Ash");
    EXPECT_EQ(Prefs::GetInt("name", -1), -1);
    EXPECT_FALSE(Prefs::HasKey("gone"));

    Files::Remove(m_folder.Path("prefs.json"));
    Prefs::SetInt("level", 4);
    AnySaveFile::Commit();
    EXPECT_FALSE(Files::Exists(m_folder.Path("prefs.json")));
}

TEST_F(Storage, UnreadablePreferencesAreKeptAside) {
    DataFolder::Write("prefs.json", "[1");
    EXPECT_EQ(Prefs::GetInt("level", 7), 7);
    EXPECT_TRUE(Mentions(TakeErrors(), "prefs.json"));
    EXPECT_EQ(Files::Read(m_folder.Path("prefs.json.damaged")), "[1");
}

TEST_F(Storage, SettingsComeFromTheFileUnlessSet) {
    DataFolder::Write("settings.ini",
                      "# a = 1\nurl = http://host/?a=b#c\r\nnonsense\n[ads]\ndelay=soon\nmode=x\non=yes");
    Settings::Set("ads.mode", "mine");
    Settings::Load(DataFolder::Path("settings.ini"));
    EXPECT_EQ(Settings::Get("url"), "http://host/?a=b#c");
    EXPECT_EQ(Settings::Get("ads.mode"), "mine");
    EXPECT_EQ(Settings::Get("# a", "none"), "none");
    EXPECT_EQ(Settings::GetFloat("ads.delay", 2), 2);
    EXPECT_TRUE(Settings::GetBool("ads.on", false));
}

TEST_F(Storage, ResourcesAreLayered) {
    EXPECT_TRUE(Mentions(ErrorOf([] { Resources::ReadText("pantries/one"); }), "pantries/one"));
    DataFolder::Write("Resources/pantries/one.txt", "\xEF\xBB\xBF{\"jars\":1}");
    Resources::Override("pantries/two", R"({"jugs":2})");
    EXPECT_EQ(Resources::ReadText("pantries/one"), R"({"jars":1})");
    EXPECT_EQ(Resources::List("pantries"), (Names{"one", "two"}));
    EXPECT_FALSE(Resources::Exists("pantries"));
    EXPECT_TRUE(Mentions(ErrorOf([] { Resources::LoadTable<Pantry>("pantries/two"); }), "pantries/two"));
    Resources::Override("pantries/one", R"({"jars":5})");
    EXPECT_EQ(Resources::LoadTable<Pantry>("pantries/one").jars, 5);
}

}  // namespace
}  // namespace vireo
