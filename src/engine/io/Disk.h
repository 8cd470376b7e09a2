#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Containers.h"
#include "engine/base/Error.h"

namespace vireo {

/// A failed call on a disk: the message names the path and gives the system's words, and `code` is its errno.
class DiskError : public Error {
public:
    DiskError(std::string_view action, const std::string& path, int code);
    int code;
};

/// What stands at a path.
struct DiskEntry {
    enum Kind { None, File, Folder, Other } kind = None;
    int64_t size = 0;
};

/// The calls that the data folder makes on the disk, each one system call or a few that stand for one. The system's is
/// `Disk::System()`; a test puts its own in between to fail a call or to cut the power. Every failure throws a
/// `DiskError`. The calls may come from several threads at once.
class Disk {
public:
    virtual ~Disk() = default;

    /// The system's own calls.
    static Disk& System();

    /// Opens the file, making it if need be and cutting it to nothing, and writes all of `bytes`.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;
    /// Writes `bytes` over the start of the file in place, making it if need be, and cuts off what is left after them.
    /// Unlike cutting it to nothing first, this leaves the system no cause to start writing the file out at once.
    virtual void WriteOver(const std::string& path, std::string_view bytes) = 0;
    /// Makes a file's bytes durable (fsync).
    virtual void Flush(const std::string& path) = 0;
    /// Makes the names in a folder durable: what was renamed, made or removed in it.
    virtual void FlushFolder(const std::string& path) = 0;
    /// Replaces whatever file is at `to`.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// A file that is not there is no failure.
    virtual void Remove(const std::string& path) = 0;
    /// Makes missing parents too; a folder that is there is no failure.
    virtual void MakeFolders(const std::string& path) = 0;
    /// What is not there is `None`; a look that fails for any other reason throws, since a save taken for absent would
    /// be played afresh and written over.
    virtual DiskEntry Look(const std::string& path) = 0;
    virtual std::string Read(const std::string& path) = 0;
    /// The sorted names of a folder's files and folders; none when there is no such folder.
    virtual vireo::List<std::string> Names(const std::string& folder) = 0;
};

}  // namespace vireo
