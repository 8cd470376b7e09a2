#include "engine/io/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/base/AppLocal.h"
#include "engine/io/Files.h"

namespace vireo::DataFolder {
namespace {

struct Folder {
    std::string path;
    Durability durability = Durability::Flushed;
    int lock = -1;
    std::string stopAfter;
    bool hasStopped = false;
    int64_t writes = 0;
    /// The count of writes after which none reaches the disk.
    std::optional<int64_t> lastWrite;
    DiskCalls calls;
    List<std::string> written;

    ~Folder() {
        if (lock >= 0) close(lock);
    }
};

/// The system drops the lock with the process, so a crash never leaves the folder taken.
int Lock(const std::string& path) {
    const bool writable = access(path.c_str(), W_OK) == 0;
    const int lock = writable ? open((path + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644) : -1;
    if (lock < 0) throw Error("cannot write to the data folder {}: {}", path, std::strerror(errno));
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        throw Error("another game is already running on the data folder {}", path);
    }
    return lock;
}

/// Takes every right of everyone but the owner from the folder and all it holds. A folder that the game neither made
/// nor used before may hold other programs' files, and a shared one such as /tmp must stay shared: those keep theirs.
void KeepToOwner(const std::string& path, bool made) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!made && !fs::exists(path + "/.lock", error)) return;
    if ((fs::status(path, error).permissions() & fs::perms::sticky_bit) != fs::perms::none) return;
    fs::permissions(path, fs::perms::owner_all, error);
    for (auto entry = fs::recursive_directory_iterator(path, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const fs::file_status status = entry->symlink_status(error);
        if (fs::is_directory(status)) fs::permissions(entry->path(), fs::perms::owner_all, error);
        if (fs::is_regular_file(status))
            fs::permissions(entry->path(), fs::perms::owner_read | fs::perms::owner_write, error);
    }
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string Default() {
    if (const std::string data = Environment("XDG_DATA_HOME"); !data.empty()) return data + "/vireo";
    if (const std::string home = Environment("HOME"); !home.empty()) return home + "/.local/share/vireo";
    throw Error("there is no home folder to keep the saves in; name one with --data-dir");
}

void Open(const std::string& path, bool durable) {
    if (IsOpen()) throw Error("the data folder {} is open already", Path());
    const bool made = !Files::Exists(path);
    Files::MakeFolders(path);
    // The files hold the social login, which is as good as the player's password.
    umask(S_IRWXG | S_IRWXO);
    KeepToOwner(path, made);
    Folder& folder = AppLocal<Folder>();
    folder.lock = Lock(path);
    folder.path = path;
    folder.durability = durable ? Durability::Flushed : Durability::Cached;
}

bool IsOpen() {
    const Folder* folder = ExistingAppLocal<Folder>();
    return folder && folder->lock >= 0;
}

std::string Path(std::string_view name) {
    if (!IsOpen()) throw Error("no data folder is open");
    if (Files::ClimbsOut(name)) throw Error("\"{}\" is outside the data folder", name);
    while (name.starts_with('/')) name.remove_prefix(1);
    const std::string& folder = AppLocal<Folder>().path;
    return name.empty() ? folder : fmt::format("{}/{}", folder, name);
}

void Write(std::string_view name, std::string_view bytes) {
    const std::string path = Path(name);
    Folder& folder = AppLocal<Folder>();
    if (folder.hasStopped) return;
    folder.hasStopped = !folder.stopAfter.empty() && name == folder.stopAfter;
    const auto start = std::chrono::steady_clock::now();
    const auto time = [&] {
        folder.calls.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Many saves change nothing, and reading a file back is far quicker than waiting for the disk.
    if (Files::Size(path) == std::ssize(bytes) && !bytes.empty() && Files::Read(path) == bytes) return time();
    Files::MakeFolders(Files::FolderOf(path));
    Files::Write(path, bytes, folder.durability);
    time();
    ++folder.calls.files;
    ++folder.calls.renames;
    // The file's and its folder's.
    if (folder.durability == Durability::Flushed) folder.calls.fsyncs += 2;
    folder.calls.bytes += std::ssize(bytes);
    folder.written.push_back(std::string(name));
    ++folder.writes;
    if (folder.lastWrite && folder.writes >= *folder.lastWrite) folder.hasStopped = true;
}

int64_t WritesMade() {
    const Folder* folder = ExistingAppLocal<Folder>();
    return folder ? folder->writes : 0;
}

DiskCalls Calls() {
    const Folder* folder = ExistingAppLocal<Folder>();
    return folder ? folder->calls : DiskCalls{};
}

List<std::string> TakeWritten() {
    Folder* folder = ExistingAppLocal<Folder>();
    return folder ? std::exchange(folder->written, {}) : List<std::string>{};
}

void StopWritingAfter(std::string_view name) {
    AppLocal<Folder>().stopAfter = name;
}

void StopWritingAfterWrites(int64_t count) {
    Folder& folder = AppLocal<Folder>();
    folder.lastWrite = folder.writes + count;
    if (count <= 0) folder.hasStopped = true;
}

bool HasStoppedWriting() {
    const Folder* folder = ExistingAppLocal<Folder>();
    return folder && folder->hasStopped;
}

}  // namespace vireo::DataFolder
