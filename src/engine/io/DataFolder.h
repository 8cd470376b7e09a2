#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Containers.h"
#include "engine/io/Disk.h"

/// The folder that holds the app's saves, preferences and settings.
namespace vireo::DataFolder {

/// "$XDG_DATA_HOME/vireo", or "~/.local/share/vireo".
std::string Default();

/// Makes the folder and holds it against other processes until the app ends. Throws one line for the player when it
/// cannot be written or is taken. Unless `durable`, writes do not wait for the disk. What a kill or a power cut left
/// of the commits is put in place first (`Commit`), and whatever stands in its way set aside: every launch opens.
/// The folder and its files become the owner's alone, and so does every file that the process makes from then on.
void Open(const std::string& path, bool durable = true);
/// How a folder's commits reach the disk.
enum class Keeping {
    /// Every step on the thread that commits, and none waits for the disk: the bot's and the driver's.
    Cached,
    /// Every flush, and the steps that wait for the disk left to the folder's writer: the game's.
    Durable,
    /// Every flush that a durable folder makes, and every step of a commit on the thread that commits, in order: for
    /// the tests that fail or cut the disk at each call.
    DurableInTurn,
};
/// The same on `disk`, which outlives the app.
void Open(const std::string& path, Keeping keeping, Disk& disk = Disk::System());
bool IsOpen();
/// The disk that the folder's files are on: every call on them goes there.
Disk& Device();

/// The path of a file in the folder; a leading slash is ignored and ".." refused.
std::string Path(std::string_view name = "");
/// One file's part in a commit: its new bytes, or none to remove it.
struct Change {
    std::string name;
    std::optional<std::string> bytes;
};

/// How long `Commit` waits.
enum class CommitWait {
    /// Until every change is durable in place, as a quit or a tool needs.
    ForTheDisk,
    /// For nothing: from its return a kill finds the whole commit. As each frame ends.
    ForTheJournal,
};

/// Puts all the changes in place as one: however a kill or a power cut falls, the folder holds every one of them, or
/// none, once it is next opened. The thread that commits keeps every change that is not yet durable in place, and
/// writes the frame's record, numbered, with a checksum for each change and one of the whole, of those that the
/// writer's newest durable record does not hold: in place, over the older of its two, so a kill from then on finds the
/// whole commit. The folder's writer, a thread of its own, then makes a record of all of them durable with one flush,
/// under the one of its two names that does not hold its newest durable record, which stays whole until then; only
/// then does it put the files in place, unflushed, and from time to time (and for a commit that waits for the disk) it
/// flushes them and their folders, after which the records need no longer hold them. A launch puts the writer's newest
/// whole record in place, and the frame's records after it, in order. The thread that commits
/// never waits for the writer: a commit that comes while it is at work only makes a newer record, which holds the
/// frames before too. A change that would leave its file as it is counts for nothing. Unless the folder is durable,
/// there is no writer: nothing is flushed, every step is taken here, and one file alone is written without a record.
/// Throws on failure, here or of the writer's work before; every change is kept, and the next commit tries again.
void Commit(const List<Change>& changes, CommitWait wait = CommitWait::ForTheDisk);
/// A durable commit of one file, making its folder if need be.
void Write(std::string_view name, std::string_view bytes);
/// What `name` holds as the commits have left it, though the writer may not have put it in place yet; none when there
/// is no such file. Waits for nothing. Throws when it cannot be read.
std::optional<std::string> Read(std::string_view name);
/// What a load finds at `name`: its bytes; none when there is no such file; or, logged, that whatever stands there can
/// never be read as the file (a folder, or bytes too many), for the caller to set aside. A disk that fails to read it
/// says nothing of what the file holds: tried once more, that failure goes to the caller, who loads nothing.
struct Found {
    std::optional<std::string> bytes;
    bool isInTheWay = false;
};
Found ReadToLoad(std::string_view name);
/// Whether the latest bytes that a commit gave `name` are durable, so that a launch after a kill or a power cut finds
/// them, and the writes have not been stopped (`StopWritingAfter`), after which nothing is sure to be. Waits for
/// nothing.
bool IsInPlace(std::string_view name);
/// Why the folder's commits cannot reach the disk; None once a commit has reached it again.
enum class SaveTrouble { None, DiskFull, DiskFailing };
struct SaveState {
    SaveTrouble trouble = SaveTrouble::None;
    /// The system's own words, e.g. "No space left on device".
    std::string reason;
    /// The names of the files whose latest bytes are not yet durable.
    List<std::string> unsaved;
};
/// Cheap: the main thread asks each frame. A commit that fails keeps its changes for the next, which tries again.
SaveState State();

/// The first of the files of the frame's records, which the thread that commits writes.
inline constexpr std::string_view kJournalName = "commit.journal";

/// How many steps of commits have reached the disk since the folder was opened: each journal, each file put in place or
/// removed. The soak tells by it in which frames the game writes, and kills between its steps.
int64_t WritesMade();

/// What the folder's commits have asked of the disk, for the measure of a frame's cost on disk.
struct DiskCalls {
    /// Files put in place or removed; bytes of those and of the journals.
    int64_t files = 0, renames = 0, fsyncs = 0, bytes = 0;
    /// Spent in the calls, the reading back of a file that may not change among them, and the waits for the writer.
    double seconds = 0;

    DiskCalls operator-(const DiskCalls& other) const;
};
struct FolderCalls {
    /// Since the folder was opened: on the thread that commits (the main thread), and on the folder's writer.
    DiskCalls committer, writer;
    /// How often the thread that commits waited for the writer, and how long in all: only a commit that waits for the
    /// disk does, as the quit's and a tool's.
    int64_t waits = 0;
    double waitSeconds = 0;
};
FolderCalls Calls();
/// The names of the files committed since the last call, in order.
List<std::string> TakeWritten();

/// For tests of a kill inside a commit: once `name` has next been put in place, nothing more reaches the disk, the
/// journal's emptying included, as if the process had been killed right then, on whichever thread. Until the app ends.
void StopWritingAfter(std::string_view name);
/// The same once `count` more steps of commits have reached the disk, as `WritesMade` counts them.
void StopWritingAfterWrites(int64_t count);
/// Whether that has come.
bool HasStoppedWriting();

}  // namespace vireo::DataFolder
