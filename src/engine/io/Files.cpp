/*
 * Builds whole-file operations on the calls of a `Disk`: an atomic replacement, a guarded read,
 * and setting a file aside under a free name. Most of the other functions pass straight through to
 * the disk they are given, so a test's disk sees those calls. `Append`, `ExecutableFolder` and
 * `TempFolder` take no disk and go to the system directly. Errors travel as exceptions, and
 * `Write` tidies up its temporary file before it passes one on.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/FrameCosts.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace vireo {
namespace {

namespace fs = std::filesystem;

/// Nothing of ours comes near this; a larger file is refused before it is loaded.
constexpr int64_t kMaxFileBytes = 128 << 20;

// Reads errno, so nothing that may change it can come between the failed call and this one.
[[noreturn]] void ThrowSystemError(std::string_view action, const std::string& path) {
    throw Error("cannot {} {}: {}", action, path, std::strerror(errno));
}

}  // namespace

// A look that fails throws instead of answering false, so false means that nothing is there.
bool Files::Exists(const std::string& path, Disk& disk) {
    return disk.Look(path).kind != DiskEntry::None;
}

bool Files::IsFolder(const std::string& path, Disk& disk) {
    return disk.Look(path).kind == DiskEntry::Folder;
}

int64_t Files::Size(const std::string& path, Disk& disk) {
    const DiskEntry entry = disk.Look(path);
    return entry.kind == DiskEntry::File ? entry.size : 0;
}

// A path with nothing at it passes both checks, and the disk's own read then reports it. The size
// is checked before any bytes are loaded; a file of exactly `kMaxFileBytes` is still read.
std::string Files::Read(const std::string& path, Disk& disk) {
    const CostStage cost("file reads");
    // A folder or a device where a file goes would fail every read as a disk error, and never stop.
    const DiskEntry entry = disk.Look(path);
    if (entry.kind == DiskEntry::Folder || entry.kind == DiskEntry::Other)
        throw Error("cannot read {}: it is not a file", path);
    if (entry.size > kMaxFileBytes) throw Error("cannot read {}: it is too large", path);
    return disk.Read(path);
}

// The temporary file lies beside the target, since a rename replaces a file in one step only
// within one file system. Its name is fixed by `path`, so writes to the same path have to take
// turns.
void Files::Write(const std::string& path, std::string_view bytes, Durability durability, Disk& disk) {
    const std::string temporary = path + ".tmp";
    try {
        disk.Write(temporary, bytes);
        // Has to come before the rename: otherwise a power cut could leave the new name on bytes
        // that never reached the disk.
        if (durability == Durability::Flushed) disk.Flush(temporary);
        disk.Rename(temporary, path);
    } catch (const Error&) {
        try {
            disk.Remove(temporary);
        } catch (const Error& removal) {
            // The write's failure is the one to tell.
            Log::Info("{}", removal.what());
        }
        throw;
    }
    // The new name is part of the folder, which has to reach the disk as well.
    if (durability == Durability::Flushed) disk.FlushFolder(FolderOf(path));
}

// The flush covers the file's bytes but not its name in the folder, which `FlushFolder` makes
// durable.
void Files::Overwrite(const std::string& path, std::string_view bytes, Durability durability, Disk& disk) {
    disk.WriteOver(path, bytes);
    if (durability == Durability::Flushed) disk.Flush(path);
}

void Files::Flush(const std::string& path, Disk& disk) {
    disk.Flush(path);
}

void Files::FlushFolder(const std::string& folder, Disk& disk) {
    disk.FlushFolder(folder);
}

void Files::Append(const std::string& path, std::string_view bytes) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0) ThrowSystemError("open", path);
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) {
            // `close` may set errno itself, so the write's error is kept and put back for the
            // message.
            const int error = errno;
            close(descriptor);
            errno = error;
            ThrowSystemError("write", path);
        }
        if (count > 0) bytes.remove_prefix(count);
    }
    close(descriptor);
}

void Files::Move(const std::string& from, const std::string& to, Disk& disk) {
    disk.Rename(from, to);
}

// Looks for a free name first, because `Move` would replace an earlier damaged file. With
// "a.damaged" and "a.damaged2" taken, "a" becomes "a.damaged3".
std::string Files::MoveAside(const std::string& path, Disk& disk) {
    std::string aside = path + ".damaged";
    for (int number = 2; Exists(aside, disk); ++number) aside = fmt::format("{}.damaged{}", path, number);
    Move(path, aside, disk);
    return aside;
}

void Files::Remove(const std::string& path, Disk& disk) {
    disk.Remove(path);
}

List<std::string> Files::List(const std::string& folder, Disk& disk) {
    return disk.Names(folder);
}

void Files::MakeFolders(const std::string& path, Disk& disk) {
    disk.MakeFolders(path);
}

// "saves/one" gives "saves", and a bare "one" gives ".", which can be opened and flushed like any
// folder.
std::string Files::FolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

// Compares whole steps, so "a/../b" climbs out and "a..b" does not.
bool Files::ClimbsOut(std::string_view path) {
    return Split(path, '/').Contains("..");
}

std::string Files::ExecutableFolder() {
    // Linux keeps this link to the running program. It is read once, and later calls return the
    // same text.
    static const std::string kFolder = fs::read_symlink("/proc/self/exe").parent_path();
    return kFolder;
}

TempFolder::TempFolder() : m_path(fs::temp_directory_path() / "vireo-XXXXXX") {
    // `mkdtemp` writes the letters it chose over the X's inside `m_path`, which from then on names
    // the real folder.
    if (!mkdtemp(m_path.data())) ThrowSystemError("make the folder", m_path);
}

TempFolder::~TempFolder() {
    // With an error code `remove_all` reports failure without throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

}  // namespace vireo
