#include "engine/io/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "engine/base/AppLocal.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace vireo::DataFolder {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A commit whose journal is written, for the writer to finish.
struct Work {
    List<Change> changes;
    /// The paths of the journal, of each change's file and of their folders.
    std::string journal;
    List<std::string> paths;
    std::set<std::string> folders;
};

struct Folder {
    std::string path;
    Durability durability = Durability::Flushed;
    Keeping keeping = Keeping::Durable;
    Disk* disk = &Disk::System();
    int lock = -1;
    /// Only the thread that commits uses these.
    List<std::string> written;
    std::thread writer;

    /// The rest is shared with the writer.
    std::mutex mutex;
    /// A commit is handed to the writer, the writer is done with one, or the folder closes.
    std::condition_variable changed;
    /// The commit in the writer's hands, which it neither changes nor drops until it is done.
    std::shared_ptr<const Work> work;
    bool isClosing = false;
    /// What the writer could not put in place, for the next commit to hold, and why.
    List<Change> unfinished;
    std::exception_ptr failure;
    /// Since the last commit that failed, until one reaches the disk.
    SaveTrouble trouble = SaveTrouble::None;
    std::string reason;
    std::string stopAfter;
    bool hasStopped = false;
    int64_t writes = 0;
    /// The count of writes after which none reaches the disk.
    std::optional<int64_t> lastWrite;
    FolderCalls calls;

    ~Folder() {
        if (writer.joinable()) {
            {
                const std::lock_guard guard(mutex);
                isClosing = true;
            }
            changed.notify_all();
            writer.join();
        }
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

/// Notes why a commit failed. Under the lock.
void Troubled(Folder& folder, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const DiskError& error) {
        folder.trouble =
            error.code == ENOSPC || error.code == EDQUOT ? SaveTrouble::DiskFull : SaveTrouble::DiskFailing;
        folder.reason = std::strerror(error.code);
    } catch (const std::exception& error) {
        folder.trouble = SaveTrouble::DiskFailing;
        folder.reason = error.what();
    }
}

/// Counts a step of a commit that has reached the disk, and stops the writes where a test asked for it. Under the lock.
void Stepped(Folder& folder, std::string_view name) {
    ++folder.writes;
    if (folder.lastWrite && folder.writes >= *folder.lastWrite) folder.hasStopped = true;
    if (!folder.stopAfter.empty() && name == folder.stopAfter) folder.hasStopped = true;
}

void SteppedLocked(Folder& folder, std::string_view name) {
    const std::lock_guard guard(folder.mutex);
    Stepped(folder, name);
}

bool HasStopped(Folder& folder) {
    const std::lock_guard guard(folder.mutex);
    return folder.hasStopped;
}

/// Counts into `calls`, which are the caller's own.
void PutInPlace(Disk& disk, DiskCalls& calls, const std::string& path, const Change& change, Durability durability) {
    Files::MakeFolders(Files::FolderOf(path), disk);
    if (change.bytes) {
        Files::Write(path, *change.bytes, durability, disk);
        ++calls.renames;
        calls.bytes += std::ssize(*change.bytes);
        // The file's and its folder's.
        if (durability == Durability::Flushed) calls.fsyncs += 2;
    } else {
        Files::Remove(path, disk);
        if (durability == Durability::Flushed) {
            Files::FlushFolder(Files::FolderOf(path), disk);
            ++calls.fsyncs;
        }
    }
    ++calls.files;
}

/// Adds the calls that a thread has counted on its own to one of the folder's tallies, and starts them again.
void Count(Folder& folder, DiskCalls& total, DiskCalls& calls) {
    const std::lock_guard guard(folder.mutex);
    total.files += calls.files;
    total.renames += calls.renames;
    total.fsyncs += calls.fsyncs;
    total.bytes += calls.bytes;
    calls = {};
}

/// The steps of a commit of changes that all change their files, in a folder that does not wait for the disk: all of
/// them here.
void Put(Folder& folder, const List<const Change*>& changes) {
    if (changes.empty()) return;
    DiskCalls calls;
    const auto count = [&] { Count(folder, folder.calls.committer, calls); };
    if (changes.Count() == 1) {
        PutInPlace(*folder.disk, calls, Path(changes[0]->name), *changes[0], Durability::Cached);
        folder.written.push_back(changes[0]->name);
        count();
        return SteppedLocked(folder, changes[0]->name);
    }
    const std::string journal = Path(kJournalName), bytes = JournalOf(changes);
    Files::Overwrite(journal, bytes, Durability::Cached, *folder.disk);
    calls.bytes += std::ssize(bytes);
    count();
    SteppedLocked(folder, kJournalName);
    for (const Change* change : changes) {
        if (HasStopped(folder)) return;
        PutInPlace(*folder.disk, calls, Path(change->name), *change, Durability::Cached);
        folder.written.push_back(change->name);
        count();
        SteppedLocked(folder, change->name);
    }
    if (HasStopped(folder)) return;
    Files::Overwrite(journal, "", Durability::Cached, *folder.disk);
}

/// The writer's part of a commit, in the order that keeps a power cut from mixing old files and new: the journal made
/// durable, each file put in place, the folders made durable, the journal emptied. A step that a test stopped the
/// writes before is never taken, as after a kill.
void Finish(Folder& folder, const Work& work) {
    DiskCalls calls;
    const auto count = [&] { Count(folder, folder.calls.writer, calls); };
    Files::Flush(work.journal, *folder.disk);
    ++calls.fsyncs;
    count();
    for (int i = 0; i < work.changes.Count(); ++i) {
        if (HasStopped(folder)) return;
        PutInPlace(*folder.disk, calls, work.paths[i], work.changes[i], Durability::Cached);
        count();
        SteppedLocked(folder, work.changes[i].name);
    }
    if (HasStopped(folder)) return;
    for (const std::string& each : work.folders) Files::FlushFolder(each, *folder.disk);
    calls.fsyncs += std::ssize(work.folders);
    Files::Overwrite(work.journal, "", Durability::Cached, *folder.disk);
    count();
}

/// Takes the writer's part of the commit in its hands, keeping its failure for the next commit. Not under the lock.
void FinishWork(Folder& folder) {
    std::unique_lock lock(folder.mutex);
    const std::shared_ptr<const Work> work = folder.work;
    lock.unlock();
    const auto start = Clock::now();
    std::exception_ptr failure;
    try {
        Finish(folder, *work);
    } catch (...) {
        failure = std::current_exception();
    }
    lock.lock();
    folder.calls.writer.seconds += SecondsSince(start);
    if (failure) {
        folder.failure = failure;
        folder.unfinished = work->changes;
        Troubled(folder, failure);
    } else {
        folder.trouble = SaveTrouble::None;
    }
    folder.work.reset();
    folder.changed.notify_all();
}

void RunWriter(Folder& folder) {
    std::unique_lock lock(folder.mutex);
    for (;;) {
        folder.changed.wait(lock, [&] { return folder.work || folder.isClosing; });
        if (!folder.work) return;
        lock.unlock();
        FinishWork(folder);
        lock.lock();
    }
}

/// Until the writer is done with the commit before, counting the wait. Under the lock.
void AwaitWriter(Folder& folder, std::unique_lock<std::mutex>& lock) {
    if (!folder.work) return;
    const auto start = Clock::now();
    folder.changed.wait(lock, [&] { return !folder.work; });
    ++folder.calls.waits;
    folder.calls.waitSeconds += SecondsSince(start);
}

/// The steps of a commit of changes that all change their files, in a durable folder: the journal written here, at
/// once, and the rest left to the writer.
void Hand(Folder& folder, const List<const Change*>& changes) {
    if (changes.empty()) return;
    Work work{.journal = Path(kJournalName)};
    for (const Change* change : changes) {
        work.changes.push_back(*change);
        work.paths.push_back(Path(change->name));
        work.folders.insert(Files::FolderOf(work.paths.back()));
    }
    const std::string bytes = JournalOf(changes);
    Files::Overwrite(work.journal, bytes, Durability::Cached, *folder.disk);
    for (const Change* change : changes) folder.written.push_back(change->name);
    {
        const std::lock_guard guard(folder.mutex);
        folder.calls.committer.bytes += std::ssize(bytes);
        Stepped(folder, kJournalName);
        if (folder.hasStopped) return;
        folder.work = std::make_shared<const Work>(std::move(work));
    }
    if (folder.keeping == Keeping::DurableInTurn) return FinishWork(folder);
    if (!folder.writer.joinable()) folder.writer = std::thread([&folder] { RunWriter(folder); });
    folder.changed.notify_all();
}

/// Puts in place what a commit that a kill or a power cut interrupted had made durable, or drops a torn journal.
void Replay(Folder& folder) {
    const std::string journal = Path(kJournalName);
    Disk& disk = *folder.disk;
    if (Files::Size(journal, disk) == 0) return;
    const std::optional<List<Change>> changes = ReadJournal(Files::Read(journal, disk));
    if (!changes) {
        Log::Warning("{} is torn: the commit that it began never was", journal);
    } else {
        Log::Info("putting in place the {} files of a commit that was cut off", changes->Count());
        std::set<std::string> folders;
        for (const Change& change : *changes) {
            const std::string path = Path(change.name);
            PutInPlace(disk, folder.calls.committer, path, change, Durability::Cached);
            folders.insert(Files::FolderOf(path));
        }
        if (folder.durability == Durability::Flushed)
            for (const std::string& each : folders) Files::FlushFolder(each, disk);
    }
    Files::Overwrite(journal, "", folder.durability, disk);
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
    Open(path, durable ? Keeping::Durable : Keeping::Cached);
}

void Open(const std::string& path, Keeping keeping, Disk& disk) {
    if (IsOpen()) throw Error("the data folder {} is open already", Path());
    const bool made = !Files::Exists(path, disk);
    if (made) Files::MakeFolders(path, disk);
    // The files hold the social login, which is as good as the player's password.
    umask(S_IRWXG | S_IRWXO);
    KeepToOwner(path, made);
    Folder& folder = AppLocal<Folder>();
    folder.lock = Lock(path);
    folder.path = path;
    folder.keeping = keeping;
    folder.disk = &disk;
    folder.durability = keeping == Keeping::Cached ? Durability::Cached : Durability::Flushed;
    Replay(folder);
    folder.written.clear();
}

Disk& Device() {
    return *AppLocal<Folder>().disk;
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

void Commit(const List<Change>& changes, CommitWait wait) {
    Folder& folder = AppLocal<Folder>();
    const auto start = Clock::now();
    const auto time = [&] {
        const std::lock_guard guard(folder.mutex);
        folder.calls.committer.seconds += SecondsSince(start);
    };
    std::unique_lock lock(folder.mutex);
    if (folder.hasStopped) {
        if (wait == CommitWait::ForTheDisk) AwaitWriter(folder, lock);
        return;
    }
    // What the writer could not put in place is due again; it is not at work then.
    std::exception_ptr failure = std::exchange(folder.failure, {});
    List<Change> all = std::exchange(folder.unfinished, {});
    // The journal of a commit that failed is still whole, and a launch would put it in place again.
    const bool isJournalLeft = !all.empty();
    const std::shared_ptr<const Work> working = folder.work;
    lock.unlock();
    for (const Change& change : changes) {
        const auto same = std::ranges::find(all, change.name, &Change::name);
        if (same == all.end()) {
            all.push_back(change);
        } else {
            *same = change;
        }
    }
    // Many saves change nothing, and reading a file back is far quicker than waiting for the disk. A file of the
    // commit that the writer is finishing is compared with what it puts in place; it uses no other.
    List<const Change*> due;
    for (const Change& change : all) {
        const auto held = working ? std::ranges::find(working->changes, change.name, &Change::name) : all.end();
        bool isAsItIs = false;
        if (working && held != working->changes.end()) {
            isAsItIs = held->bytes == change.bytes;
        } else {
            const std::string path = Path(change.name);
            Disk& disk = *folder.disk;
            isAsItIs = change.bytes ? Files::Size(path, disk) == std::ssize(*change.bytes) && !change.bytes->empty() &&
                                          Files::Read(path, disk) == *change.bytes
                                    : !Files::Exists(path, disk);
        }
        if (!isAsItIs) due.push_back(&change);
    }
    List<Change> unfinished;
    try {
        if (!due.empty()) {
            // The writer uses the journal and the files of the commit before until it is done.
            lock.lock();
            AwaitWriter(folder, lock);
            if (folder.failure) {
                // Then what was taken to be as it is may not be: the writer's commit is due again, whole.
                failure = std::exchange(folder.failure, {});
                unfinished = std::exchange(folder.unfinished, {});
                for (const Change& change : unfinished)
                    if (std::ranges::find(due, change.name, &Change::name) == due.end()) due.push_back(&change);
            }
            lock.unlock();
        }
        if (folder.durability == Durability::Flushed) {
            Hand(folder, due);
        } else {
            Put(folder, due);
        }
        // Unless a journal of this commit has taken its place, that one's changes are now in place, or given up for
        // others that left their files as they are (a save that went back to what it held).
        const bool isJournalWritten = folder.durability == Durability::Flushed ? !due.empty() : due.Count() > 1;
        if (isJournalLeft && !isJournalWritten && !HasStopped(folder))
            Files::Overwrite(Path(kJournalName), "", folder.durability, *folder.disk);
    } catch (...) {
        if (lock.owns_lock()) lock.unlock();
        List<Change> kept;
        for (const Change* change : due) kept.push_back(*change);
        lock.lock();
        folder.unfinished = std::move(kept);
        Troubled(folder, std::current_exception());
        lock.unlock();
        time();
        throw;
    }
    if (wait == CommitWait::ForTheDisk) {
        lock.lock();
        AwaitWriter(folder, lock);
        if (folder.failure) failure = std::exchange(folder.failure, {});
        lock.unlock();
    }
    time();
    if (failure) std::rethrow_exception(failure);
    if (folder.durability == Durability::Cached) {
        const std::lock_guard guard(folder.mutex);
        folder.trouble = SaveTrouble::None;
    }
}

void Write(std::string_view name, std::string_view bytes) {
    Commit({{std::string(name), std::string(bytes)}});
}

void Settle(std::string_view name) {
    Folder& folder = AppLocal<Folder>();
    std::unique_lock lock(folder.mutex);
    if (!folder.work || std::ranges::find(folder.work->changes, name, &Change::name) == folder.work->changes.end())
        return;
    const auto start = Clock::now();
    AwaitWriter(folder, lock);
    folder.calls.committer.seconds += SecondsSince(start);
}

bool IsInPlace(std::string_view name) {
    Folder& folder = AppLocal<Folder>();
    const std::lock_guard guard(folder.mutex);
    const auto holds = [&](const List<Change>& changes) {
        return std::ranges::find(changes, name, &Change::name) != changes.end();
    };
    return !folder.hasStopped && !(folder.work && holds(folder.work->changes)) && !holds(folder.unfinished);
}

SaveState State() {
    Folder* folder = ExistingAppLocal<Folder>();
    if (!folder) return {};
    const std::lock_guard guard(folder->mutex);
    SaveState state{.trouble = folder->trouble, .reason = folder->reason};
    if (state.trouble == SaveTrouble::None) return state;
    for (const Change& change : folder->unfinished) state.unsaved.push_back(change.name);
    if (folder->work)
        for (const Change& change : folder->work->changes)
            if (!state.unsaved.Contains(change.name)) state.unsaved.push_back(change.name);
    return state;
}

DiskCalls DiskCalls::operator-(const DiskCalls& other) const {
    return {files - other.files, renames - other.renames, fsyncs - other.fsyncs, bytes - other.bytes,
            seconds - other.seconds};
}

int64_t WritesMade() {
    Folder* folder = ExistingAppLocal<Folder>();
    if (!folder) return 0;
    const std::lock_guard guard(folder->mutex);
    return folder->writes;
}

FolderCalls Calls() {
    Folder* folder = ExistingAppLocal<Folder>();
    if (!folder) return {};
    const std::lock_guard guard(folder->mutex);
    return folder->calls;
}

List<std::string> TakeWritten() {
    Folder* folder = ExistingAppLocal<Folder>();
    return folder ? std::exchange(folder->written, {}) : List<std::string>{};
}

void StopWritingAfter(std::string_view name) {
    Folder& folder = AppLocal<Folder>();
    const std::lock_guard guard(folder.mutex);
    folder.stopAfter = name;
}

void StopWritingAfterWrites(int64_t count) {
    Folder& folder = AppLocal<Folder>();
    const std::lock_guard guard(folder.mutex);
    folder.lastWrite = folder.writes + count;
    if (count <= 0) folder.hasStopped = true;
}

bool HasStoppedWriting() {
    Folder* folder = ExistingAppLocal<Folder>();
    return folder && HasStopped(*folder);
}

}  // namespace vireo::DataFolder
