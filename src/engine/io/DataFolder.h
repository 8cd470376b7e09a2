#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Containers.h"

/// The folder that holds the app's saves, preferences and settings.
namespace vireo::DataFolder {

/// "$XDG_DATA_HOME/vireo", or "~/.local/share/vireo".
std::string Default();

/// Makes the folder and holds it against other processes until the app ends. Throws one line for the player when it
/// cannot be written or is taken. Unless `durable`, writes do not wait for the disk. A commit that a kill or a power
/// cut interrupted is put in place first (`Commit`).
/// The folder and its files become the owner's alone, and so does every file that the process makes from then on.
void Open(const std::string& path, bool durable = true);
bool IsOpen();

/// The path of a file in the folder; a leading slash is ignored and ".." refused.
std::string Path(std::string_view name = "");
/// One file's part in a commit: its new bytes, or none to remove it.
struct Change {
    std::string name;
    std::optional<std::string> bytes;
};

/// Puts all the changes in place as one: however a kill or a power cut falls, the folder holds every one of them, or
/// none, once it is next opened. Several go first into a journal of their own, with a checksum, made durable with one
/// flush; then each file is replaced and the folder made durable with one more, and the journal is emptied. `Open`
/// puts a whole journal in place before anything reads a file, and drops a torn one. A change that would leave its
/// file as it is counts for nothing. Unless the folder is durable, nothing waits for the disk. Throws on failure: the
/// files are then all old, or all new once the journal has been put in place.
void Commit(const List<Change>& changes);
/// A commit of one file, making its folder if need be.
void Write(std::string_view name, std::string_view bytes);
/// The file of the commits' journal.
inline constexpr std::string_view kJournalName = "commit.journal";

/// How many steps of commits have reached the disk since the folder was opened: each journal, each file put in place or
/// removed. The soak tells by it in which frames the game writes, and kills between its steps.
int64_t WritesMade();

/// What the folder's commits have asked of the disk since it was opened, for the measure of a frame's cost on disk.
struct DiskCalls {
    /// Files put in place or removed; bytes of those and of the journals.
    int64_t files = 0, renames = 0, fsyncs = 0, bytes = 0;
    /// Spent in the calls, the reading back of a file that may not change among them.
    double seconds = 0;
};
DiskCalls Calls();
/// The names of the files written since the last call, in order.
List<std::string> TakeWritten();

/// For tests of a kill inside a commit: once `name` has next been put in place, nothing more reaches the disk, the
/// journal's emptying included, as if the process had been killed right then. Until the app ends.
void StopWritingAfter(std::string_view name);
/// The same once `count` more steps of commits have reached the disk, as `WritesMade` counts them.
void StopWritingAfterWrites(int64_t count);
/// Whether that has come.
bool HasStoppedWriting();

}  // namespace vireo::DataFolder
