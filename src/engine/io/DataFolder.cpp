#include "engine/io/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <utility>

#include "engine/base/AppLocal.h"
#include "engine/base/Log.h"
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

constexpr std::string_view kJournalStart = "VIREO-COMMIT-1\n";

uint32_t Checksum(std::string_view bytes) {
    static constexpr auto kTable = [] {
        std::array<uint32_t, 256> table{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t value = i;
            for (int bit = 0; bit < 8; ++bit) value = value & 1 ? 0xEDB88320u ^ (value >> 1) : value >> 1;
            table[i] = value;
        }
        return table;
    }();
    uint32_t value = ~0u;
    for (const char byte : bytes) value = kTable[(value ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (value >> 8);
    return ~value;
}

void AddNumber(std::string& bytes, uint32_t number) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((number >> shift) & 0xFF);
}

/// The journal's form: its start, the count of changes, each change with a checksum of its own, and a checksum of all
/// that comes before it.
std::string JournalOf(const List<const Change*>& changes) {
    std::string bytes(kJournalStart);
    AddNumber(bytes, changes.Count());
    for (const Change* change : changes) {
        std::string entry(1, change->bytes ? 'w' : 'r');
        AddNumber(entry, change->name.size());
        entry += change->name;
        const std::string_view content = change->bytes ? std::string_view(*change->bytes) : std::string_view();
        AddNumber(entry, content.size());
        entry += content;
        AddNumber(entry, Checksum(entry));
        bytes += entry;
    }
    AddNumber(bytes, Checksum(bytes));
    return bytes;
}

/// Reads a journal; none when it is torn, or anything but a whole journal.
std::optional<List<Change>> ReadJournal(std::string_view bytes) {
    size_t at = 0;
    bool isTorn = false;
    const auto take = [&](size_t count) {
        if (bytes.size() - at < count) {
            isTorn = true;
            count = bytes.size() - at;
        }
        at += count;
        return bytes.substr(at - count, count);
    };
    const auto number = [&] {
        const std::string_view digits = take(4);
        uint32_t value = 0;
        for (size_t i = 0; i < digits.size(); ++i)
            value |= static_cast<uint32_t>(static_cast<uint8_t>(digits[i])) << 8 * i;
        return value;
    };
    if (take(kJournalStart.size()) != kJournalStart) return std::nullopt;
    List<Change> changes;
    for (uint32_t count = number(); count > 0 && !isTorn; --count) {
        const size_t entryStart = at;
        const bool isWrite = take(1) == "w";
        Change change{.name = std::string(take(number()))};
        const std::string_view content = take(number());
        if (isWrite) change.bytes = std::string(content);
        if (change.name.empty() || Files::ClimbsOut(change.name)) return std::nullopt;
        if (isTorn || number() != Checksum(bytes.substr(entryStart, at - 4 - entryStart))) return std::nullopt;
        changes.push_back(std::move(change));
    }
    const size_t end = at;
    const uint32_t whole = number();
    if (isTorn || at != bytes.size() || whole != Checksum(bytes.substr(0, end))) return std::nullopt;
    return changes;
}

/// Counts a step of a commit that has reached the disk, and stops the writes where a test asked for it.
void Stepped(Folder& folder, std::string_view name) {
    ++folder.writes;
    if (folder.lastWrite && folder.writes >= *folder.lastWrite) folder.hasStopped = true;
    if (!folder.stopAfter.empty() && name == folder.stopAfter) folder.hasStopped = true;
}

void PutInPlace(Folder& folder, const std::string& path, const Change& change, Durability durability) {
    Files::MakeFolders(Files::FolderOf(path));
    if (change.bytes) {
        Files::Write(path, *change.bytes, durability);
        ++folder.calls.renames;
        folder.calls.bytes += std::ssize(*change.bytes);
        // The file's and its folder's.
        if (durability == Durability::Flushed) folder.calls.fsyncs += 2;
    } else {
        Files::Remove(path);
        if (durability == Durability::Flushed) {
            Files::FlushFolder(Files::FolderOf(path));
            ++folder.calls.fsyncs;
        }
    }
    ++folder.calls.files;
    folder.written.push_back(change.name);
}

/// The steps of a commit of changes that all change their files.
void Put(Folder& folder, const List<const Change*>& changes) {
    if (changes.empty()) return;
    const bool isDurable = folder.durability == Durability::Flushed;
    if (changes.Count() == 1) {
        PutInPlace(folder, Path(changes[0]->name), *changes[0], folder.durability);
        return Stepped(folder, changes[0]->name);
    }
    const std::string journal = Path(kJournalName), bytes = JournalOf(changes);
    Files::Overwrite(journal, bytes, folder.durability);
    folder.calls.bytes += std::ssize(bytes);
    folder.calls.fsyncs += isDurable;
    Stepped(folder, kJournalName);
    std::set<std::string> folders;
    for (const Change* change : changes) {
        if (folder.hasStopped) return;
        const std::string path = Path(change->name);
        PutInPlace(folder, path, *change, Durability::Cached);
        folders.insert(Files::FolderOf(path));
        Stepped(folder, change->name);
    }
    if (folder.hasStopped) return;
    if (isDurable) {
        for (const std::string& each : folders) Files::FlushFolder(each);
        folder.calls.fsyncs += std::ssize(folders);
    }
    Files::Overwrite(journal, "", Durability::Cached);
}

/// Puts in place what a commit that a kill or a power cut interrupted had made durable, or drops a torn journal.
void Replay(Folder& folder) {
    const std::string journal = Path(kJournalName);
    if (Files::Size(journal) == 0) return;
    const std::optional<List<Change>> changes = ReadJournal(Files::Read(journal));
    if (!changes) {
        Log::Warning("{} is torn: the commit that it began never was", journal);
    } else {
        Log::Info("putting in place the {} files of a commit that was cut off", changes->Count());
        std::set<std::string> folders;
        for (const Change& change : *changes) {
            const std::string path = Path(change.name);
            PutInPlace(folder, path, change, Durability::Cached);
            folders.insert(Files::FolderOf(path));
        }
        if (folder.durability == Durability::Flushed)
            for (const std::string& each : folders) Files::FlushFolder(each);
    }
    Files::Overwrite(journal, "", folder.durability);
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
    Replay(folder);
    folder.written.clear();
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

void Commit(const List<Change>& changes) {
    Folder& folder = AppLocal<Folder>();
    if (folder.hasStopped) return;
    const auto start = std::chrono::steady_clock::now();
    const auto time = [&] {
        folder.calls.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Many saves change nothing, and reading a file back is far quicker than waiting for the disk.
    List<const Change*> due;
    for (const Change& change : changes) {
        const std::string path = Path(change.name);
        const bool isAsItIs = change.bytes ? Files::Size(path) == std::ssize(*change.bytes) && !change.bytes->empty() &&
                                                 Files::Read(path) == *change.bytes
                                           : !Files::Exists(path);
        if (!isAsItIs) due.push_back(&change);
    }
    try {
        Put(folder, due);
    } catch (const Error&) {
        time();
        throw;
    }
    time();
}

void Write(std::string_view name, std::string_view bytes) {
    Commit({{std::string(name), std::string(bytes)}});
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
