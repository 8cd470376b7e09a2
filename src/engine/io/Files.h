#pragma once

#include <string>
#include <string_view>

#include "engine/base/Containers.h"
#include "engine/io/Disk.h"

namespace vireo {

/// Whether a write waits for the disk. Tests and the bot do without.
enum class Durability { Flushed, Cached };

/// Plain files. Every failure throws an error that names the path. Each call goes to `disk`, the system's unless a test
/// puts its own in between.
namespace Files {

/// True for files and folders alike.
bool Exists(const std::string& path, Disk& disk = Disk::System());
bool IsFolder(const std::string& path, Disk& disk = Disk::System());
/// 0 when there is no such file.
int64_t Size(const std::string& path, Disk& disk = Disk::System());
std::string Read(const std::string& path, Disk& disk = Disk::System());
/// Writes a temporary file and renames it, so that a crash leaves either the old content or the new.
void Write(const std::string& path, std::string_view bytes, Durability durability = Durability::Flushed,
           Disk& disk = Disk::System());
/// Writes over a file in place, neither atomic nor renamed: for a file whose reader tells a torn one.
void Overwrite(const std::string& path, std::string_view bytes, Durability durability = Durability::Flushed,
               Disk& disk = Disk::System());
/// Makes a file's content durable.
void Flush(const std::string& path, Disk& disk = Disk::System());
/// Makes the names in a folder durable: what was renamed, made or removed in it.
void FlushFolder(const std::string& folder, Disk& disk = Disk::System());
/// For logs: neither atomic nor flushed.
void Append(const std::string& path, std::string_view bytes);
/// Replaces a file that is at `to`.
void Move(const std::string& from, const std::string& to, Disk& disk = Disk::System());
/// Renames a file to "NAME.damaged", or "NAME.damaged2" and so on, and returns the new path.
std::string MoveAside(const std::string& path, Disk& disk = Disk::System());
/// A file that is not there is no failure.
void Remove(const std::string& path, Disk& disk = Disk::System());
/// The sorted names of a folder's files and folders; none when there is no such folder.
vireo::List<std::string> List(const std::string& folder, Disk& disk = Disk::System());
/// Makes missing parents too.
void MakeFolders(const std::string& path, Disk& disk = Disk::System());
/// The folder part of a path; "." when it has none.
std::string FolderOf(const std::string& path);
/// True when one of the path's steps is "..".
bool ClimbsOut(std::string_view path);
std::string ExecutableFolder();

}  // namespace Files

/// A new, empty folder that is removed with all its content when this ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string Path(std::string_view name) const { return m_path + "/" + std::string(name); }

private:
    std::string m_path;
};

}  // namespace vireo
