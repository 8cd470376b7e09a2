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
/// cannot be written or is taken. Unless `durable`, writes do not wait for the disk. A commit that a kill or a power
/// cut interrupted is put in place first (`Commit`).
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
    /// Until its journal is written: from then on a kill finds the whole commit. As each frame ends.
    ForTheJournal,
};

/// Puts all the changes in place as one: however a kill or a power cut falls, the folder holds every one of them, or
/// none, once it is next opened. They go first into a journal of their own, with a checksum, written at once; then the
/// folder's writer, a thread of its own, makes the journal durable with one flush, replaces each file, makes the folder
/// durable with one more and empties the journal. A kill after the journal's write finds every change, since the
/// system keeps what was written; a power cut before its flush may lose the commit, whole. `Open` puts a whole journal
/// in place before anything reads a file, and drops a torn one. A commit first waits for the one before to be done. A
/// change that would leave its file as it is counts for nothing. Unless the folder is durable, there is no writer:
/// nothing waits for the disk, and one file is written alone. Throws on failure, here or of the commit before, whose
/// changes the next commit then holds too: the files are all old, or all new once the journal has been put in place.
void Commit(const List<Change>& changes, CommitWait wait = CommitWait::ForTheDisk);
/// A durable commit of one file, making its folder if need be.
void Write(std::string_view name, std::string_view bytes);
/// Waits until the writer has put `name` in place, if a commit holds it: before a file of the folder is read directly.
void Settle(std::string_view name);
/// Whether every commit that has held `name` is durable in place: none is left to the writer, none has failed and is
/// due again, and the writes have not been stopped (`StopWritingAfter`), after which nothing is sure to be. Waits for
/// nothing: `Settle` first.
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

/// The file of the commits' journal.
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
    /// How often the thread that commits waited for the writer to finish the commit before, and how long in all.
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
