#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Containers.h"

/// The folder that holds the app's saves, preferences and settings.
namespace vireo::DataFolder {

/// "$XDG_DATA_HOME/vireo", or "~/.local/share/vireo".
std::string Default();

/// Makes the folder and holds it against other processes until the app ends. Throws one line for the player when it
/// cannot be written or is taken. Unless `durable`, writes do not wait for the disk.
/// The folder and its files become the owner's alone, and so does every file that the process makes from then on.
void Open(const std::string& path, bool durable = true);
bool IsOpen();

/// The path of a file in the folder; a leading slash is ignored and ".." refused.
std::string Path(std::string_view name = "");
/// Replaces a file atomically, making its folder if need be. Throws on failure.
void Write(std::string_view name, std::string_view bytes);

/// How many writes have changed a file since the folder was opened; the soak tells by it in which frames the game
/// writes.
int64_t WritesMade();

/// What the folder's writes have asked of the disk since it was opened, for the measure of a frame's cost on disk.
struct DiskCalls {
    int64_t files = 0, renames = 0, fsyncs = 0, bytes = 0;
    /// Spent in the calls, the reading back of a file that may not change among them.
    double seconds = 0;
};
DiskCalls Calls();
/// The names of the files written since the last call, in order.
List<std::string> TakeWritten();

/// For tests of a kill between two writes: once `name` has next been written, no write reaches the disk any more, as
/// if the process had been killed right then. Until the app ends.
void StopWritingAfter(std::string_view name);
/// The same once `count` more writes have changed a file, as `WritesMade` counts them.
void StopWritingAfterWrites(int64_t count);
/// Whether that has come.
bool HasStoppedWriting();

}  // namespace vireo::DataFolder
