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
#include "engine/base/Strings.h"
#include "engine/io/CommitRecord.h"
#include "engine/io/Files.h"

namespace vireo::DataFolder {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The frame's records, written in turn by the thread that commits, in place: a kill while one is written finds the
/// other whole.
constexpr std::array<std::string_view, 2> kFrameRecordNames = {kJournalName, "commit.journal.0"};
/// The writer's records, written in turn: of the two, the newer whole one holds every change that is not yet durable
/// in place, and the other stays whole until that one is durable.
constexpr std::array<std::string_view, 2> kRecordNames = {"commit.journal.1", "commit.journal.2"};
constexpr std::array<std::string_view, 4> kAllRecordNames = {kFrameRecordNames[0], kFrameRecordNames[1],
                                                             kRecordNames[0], kRecordNames[1]};

bool IsFrameRecord(std::string_view name) {
    return std::ranges::find(kFrameRecordNames, name) != kFrameRecordNames.end();
}
/// Once a record holds so many bytes, the writer flushes the files that it has put in place, and the records after it
/// hold only what changes from then on.
constexpr size_t kCheckpointBytes = 64 << 10;

/// A file's latest change that is not yet durable in place.
struct Pending {
    Change change;
    /// Of the record that first held these bytes.
    int64_t sequence = 0;
};

/// A record of every change that is not yet durable in place, as the thread that commits made it, for the writer to
/// write whole, and the frame's record: of those, what the newest durable record does not hold.
struct Record {
    int64_t sequence = 0;
    List<Pending> pending;
    std::string frameBytes;
};

/// A file that the writer has put in place and not flushed yet.
struct Placed {
    int64_t sequence = 0;
    bool isFile = false;
};

struct Folder {
    std::string path;
    Keeping keeping = Keeping::Durable;
    Disk* disk = &Disk::System();
    int lock = -1;
    /// Only the thread that commits uses these: what it committed, and which of `kFrameRecordNames` it wrote last.
    List<std::string> written;
    int frameRecord = 1;
    std::thread writer;

    /// The rest is shared with the writer.
    std::mutex mutex;
    /// Work is handed to the writer, the writer is done with it, or the folder closes.
    std::condition_variable changed;
    /// Every change that is not yet durable in place, in the order first made.
    List<Pending> pending;
    /// The sequence number of the last record made, and of the newest durable one.
    int64_t sequence = 0, durable = 0;
    /// Which of `kRecordNames` holds the newest durable record, and whose names are durable since the folder opened.
    int durableRecord = 1;
    std::array<bool, 2> isNameFlushed{};
    std::map<std::string, Placed> placed;
    /// The newest record for the writer to take, which holds all that the ones before it held.
    std::shared_ptr<const Record> handed;
    /// Whether the writer is to flush every file in place, as a durable commit needs, and whether it is at work.
    bool isCheckpointDue = false, isWorking = false, isClosing = false;
    /// Whether the last try failed, so that the next commit makes a record of everything again; the failure, until the
    /// thread that commits has heard of it; and why, until a commit reaches the disk.
    bool isFailing = false;
    std::exception_ptr failure;
    SaveTrouble trouble = SaveTrouble::None;
    std::string reason;
    std::string stopAfter;
    bool hasStopped = false;
    int64_t writes = 0;
    /// The count of writes after which none reaches the disk.
    std::optional<int64_t> lastWrite;
    FolderCalls calls;

    std::string PathOf(std::string_view name) const { return fmt::format("{}/{}", path, name); }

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

const Pending* Find(const List<Pending>& pending, std::string_view name) {
    const auto found = std::ranges::find(pending, name, [](const Pending& each) { return each.change.name; });
    return found == pending.end() ? nullptr : &*found;
}

/// Sets a change to be put in place, in the stead of any change before to the same file.
void Add(List<Pending>& pending, const Change& change, int64_t sequence) {
    const auto same = std::ranges::find(pending, change.name, [](const Pending& each) { return each.change.name; });
    if (same == pending.end()) {
        pending.push_back({change, sequence});
    } else {
        *same = {change, sequence};
    }
}

List<Change> ChangesOf(const List<Pending>& pending) {
    List<Change> changes;
    for (const Pending& each : pending) changes.push_back(each.change);
    return changes;
}

/// Notes why a commit failed. Under the lock.
void Troubled(Folder& folder, const std::exception_ptr& failure) {
    folder.isFailing = true;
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

/// Notes that a commit has reached the disk. Under the lock.
void Untroubled(Folder& folder) {
    folder.isFailing = false;
    folder.trouble = SaveTrouble::None;
    folder.reason.clear();
}

/// Counts a step of a commit that has reached the disk, and stops the writes where a test asked for it. Under the lock.
void Stepped(Folder& folder, std::string_view name) {
    ++folder.writes;
    if (folder.lastWrite && folder.writes >= *folder.lastWrite) folder.hasStopped = true;
    if (!folder.stopAfter.empty() && name == folder.stopAfter) folder.hasStopped = true;
}

bool HasStopped(Folder& folder) {
    const std::lock_guard guard(folder.mutex);
    return folder.hasStopped;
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

/// Whether a failure to put a file in place may come of what stands there: a folder, or a file the game may not
/// replace.
bool IsInTheWay(int code) {
    return code == EISDIR || code == ENOTEMPTY || code == EEXIST || code == ENOTDIR || code == EACCES || code == EPERM;
}

/// Sets aside whatever stands at `path` and is no file, or any file when `anything`. Whether something was.
bool SetAside(Disk& disk, const std::string& path, bool anything) {
    const DiskEntry::Kind kind = disk.Look(path).kind;
    if (kind == DiskEntry::None || (kind == DiskEntry::File && !anything)) return false;
    const std::string aside = Files::MoveAside(path, disk);
    Log::Warning("{} could not be replaced, and is kept as {}", path, aside);
    return true;
}

/// Puts a change in place, unflushed: a temporary file renamed over the file, or the file removed. Whatever stands in
/// the way and cannot be replaced is set aside as damaged, and the change is made again once.
void PutInPlace(Disk& disk, DiskCalls& calls, const std::string& path, const Change& change) {
    const auto put = [&] {
        if (change.name.find('/') != std::string::npos) Files::MakeFolders(Files::FolderOf(path), disk);
        if (change.bytes) {
            Files::Write(path, *change.bytes, Durability::Cached, disk);
        } else {
            Files::Remove(path, disk);
        }
    };
    try {
        put();
    } catch (const DiskError& error) {
        if (!IsInTheWay(error.code)) throw;
        const bool isTemporaryAside = SetAside(disk, path + ".tmp", false);
        if (!SetAside(disk, path, error.code == EACCES || error.code == EPERM) && !isTemporaryAside) throw;
        put();
    }
    ++calls.files;
    if (change.bytes) {
        ++calls.renames;
        calls.bytes += std::ssize(*change.bytes);
    }
}

/// Writes the frame's record over the older of the two, in place, as one write: from then on a kill finds the frame
/// whole, since the system keeps what was written, and a kill during the write finds the one before. Nothing is flushed
/// and no name changes, which on some file systems would wait for the writer's flushes: a power cut may lose the
/// record, but it has changed no file yet.
void WriteFrameRecord(Folder& folder, const Record& record) {
    const int index = 1 - folder.frameRecord;
    Files::Overwrite(folder.PathOf(kFrameRecordNames[index]), record.frameBytes, Durability::Cached, *folder.disk);
    folder.frameRecord = index;
    const std::lock_guard guard(folder.mutex);
    folder.calls.committer.bytes += std::ssize(record.frameBytes);
    Stepped(folder, kJournalName);
}

/// The writer's first step: the record made durable under the name that does not hold the newest durable one, which
/// stays whole until then, with one flush (and one of the folder the first time each name is written).
/// Gives the record's size.
size_t KeepRecord(Folder& folder, const Record& record, DiskCalls& calls) {
    Disk& disk = *folder.disk;
    int index = 0;
    {
        const std::lock_guard guard(folder.mutex);
        index = 1 - folder.durableRecord;
    }
    const std::string bytes = RecordOf(record.sequence, 0, ChangesOf(record.pending));
    Files::Overwrite(folder.PathOf(kRecordNames[index]), bytes, Durability::Flushed, disk);
    ++calls.fsyncs;
    calls.bytes += std::ssize(bytes);
    if (!folder.isNameFlushed[index]) {
        Files::FlushFolder(folder.path, disk);
        ++calls.fsyncs;
        folder.isNameFlushed[index] = true;
    }
    const std::lock_guard guard(folder.mutex);
    folder.durable = record.sequence;
    folder.durableRecord = index;
    return bytes.size();
}

/// The writer's second step: each file of the record that is not in place as it holds it, put in place unflushed.
void PlaceRecord(Folder& folder, const Record& record, DiskCalls& calls) {
    for (const Pending& each : record.pending) {
        {
            const std::lock_guard guard(folder.mutex);
            if (folder.hasStopped) return;
            const auto placed = folder.placed.find(each.change.name);
            if (placed != folder.placed.end() && placed->second.sequence >= each.sequence) continue;
        }
        PutInPlace(*folder.disk, calls, folder.PathOf(each.change.name), each.change);
        const std::lock_guard guard(folder.mutex);
        folder.placed[each.change.name] = {each.sequence, each.change.bytes.has_value()};
        Stepped(folder, each.change.name);
    }
}

/// The writer's last step, when due: every file that the records have put in place flushed, then their folders. From
/// then on no record needs to hold them, and the next ones do not.
void Checkpoint(Folder& folder, DiskCalls& calls) {
    std::map<std::string, Placed> placed;
    {
        const std::lock_guard guard(folder.mutex);
        placed = folder.placed;
    }
    std::set<std::string> folders;
    for (const auto& [name, each] : placed) {
        if (HasStopped(folder)) return;
        const std::string path = folder.PathOf(name);
        if (each.isFile) {
            Files::Flush(path, *folder.disk);
            ++calls.fsyncs;
        }
        folders.insert(Files::FolderOf(path));
    }
    for (const std::string& each : folders) {
        if (HasStopped(folder)) return;
        Files::FlushFolder(each, *folder.disk);
        ++calls.fsyncs;
    }
    const std::lock_guard guard(folder.mutex);
    for (const auto& [name, each] : placed) {
        if (const auto now = folder.placed.find(name);
            now != folder.placed.end() && now->second.sequence == each.sequence)
            folder.placed.erase(now);
        std::erase_if(folder.pending,
                      [&](const Pending& due) { return due.change.name == name && due.sequence <= each.sequence; });
    }
}

/// Once a durable commit has flushed every file: a record of nothing, newer than the rest, so that the next launch has
/// nothing to put in place, nor to flush.
void NoteAllInPlace(Folder& folder, DiskCalls& calls) {
    Record record;
    {
        const std::lock_guard guard(folder.mutex);
        if (!folder.pending.empty() || folder.handed) return;
        record.sequence = ++folder.sequence;
    }
    KeepRecord(folder, record, calls);
}

/// One turn of the writer, in the order that keeps a power cut from mixing old files and new: the newest record made
/// durable, its files put in place, and when due, the files flushed. A step that a test stopped the writes before is
/// never taken, as after a kill.
void Work(Folder& folder) {
    std::unique_lock lock(folder.mutex);
    std::shared_ptr<const Record> record = std::exchange(folder.handed, {});
    const bool isCheckpointWanted = std::exchange(folder.isCheckpointDue, false);
    // A wait for the disk that came while the writer's last record was failing, with nothing handed since, makes that
    // record again: what it held is still to be made durable or put in place, and a checkpoint of nothing would pass
    // for success.
    if (!record && folder.isFailing && !folder.pending.empty())
        record = std::make_shared<const Record>(Record{.sequence = ++folder.sequence, .pending = folder.pending});
    folder.isWorking = true;
    lock.unlock();
    const auto start = Clock::now();
    DiskCalls calls;
    std::exception_ptr failure;
    try {
        size_t size = 0;
        if (record && !HasStopped(folder)) {
            size = KeepRecord(folder, *record, calls);
            PlaceRecord(folder, *record, calls);
        }
        if (!HasStopped(folder) && (isCheckpointWanted || size >= kCheckpointBytes)) Checkpoint(folder, calls);
        if (isCheckpointWanted && !HasStopped(folder)) NoteAllInPlace(folder, calls);
    } catch (...) {
        failure = std::current_exception();
    }
    Count(folder, folder.calls.writer, calls);
    lock.lock();
    folder.calls.writer.seconds += SecondsSince(start);
    if (failure) {
        folder.failure = failure;
        Troubled(folder, failure);
    } else if (!folder.hasStopped) {
        Untroubled(folder);
    }
    folder.isWorking = false;
    folder.changed.notify_all();
}

void RunWriter(Folder& folder) {
    std::unique_lock lock(folder.mutex);
    for (;;) {
        folder.changed.wait(lock, [&] { return folder.handed || folder.isCheckpointDue || folder.isClosing; });
        if (!folder.handed && !folder.isCheckpointDue) return;
        lock.unlock();
        Work(folder);
        lock.lock();
    }
}

/// Has the writer take what it has been handed: here, in a folder that takes every step in turn.
void Wake(Folder& folder) {
    if (folder.keeping == Keeping::DurableInTurn) return Work(folder);
    if (!folder.writer.joinable()) folder.writer = std::thread([&folder] { RunWriter(folder); });
    folder.changed.notify_all();
}

/// The steps of a commit in a folder that does not wait for the disk, all of them here: the record, each file put in
/// place, the record removed. A record of one file alone is the file itself.
void PutHere(Folder& folder, const Record& record) {
    DiskCalls calls;
    const bool isAlone = record.pending.Count() == 1;
    if (!isAlone) WriteFrameRecord(folder, record);
    for (const Pending& each : record.pending) {
        if (HasStopped(folder)) return;
        PutInPlace(*folder.disk, calls, folder.PathOf(each.change.name), each.change);
        Count(folder, folder.calls.committer, calls);
        const std::lock_guard guard(folder.mutex);
        Stepped(folder, each.change.name);
    }
    if (HasStopped(folder)) return;
    if (!isAlone)
        Files::Overwrite(folder.PathOf(kFrameRecordNames[folder.frameRecord]), "", Durability::Cached, *folder.disk);
    const std::lock_guard guard(folder.mutex);
    std::erase_if(folder.pending, [&](const Pending& each) { return each.sequence <= record.sequence; });
    folder.durable = record.sequence;
    Untroubled(folder);
}

/// The changes that leave their files other than the commits before left them. A file that a change not yet durable
/// holds is compared with it; any other with what is on disk, which the writer does not touch. Many saves change
/// nothing, and reading a file back is far quicker than waiting for the disk.
List<const Change*> Due(Folder& folder, const List<Change>& changes) {
    List<const Change*> due, onDisk;
    {
        const std::lock_guard guard(folder.mutex);
        for (const Change& change : changes) {
            const Pending* pending = Find(folder.pending, change.name);
            if (!pending) {
                onDisk.push_back(&change);
            } else if (pending->change.bytes != change.bytes) {
                due.push_back(&change);
            }
        }
    }
    Disk& disk = *folder.disk;
    for (const Change* change : onDisk) {
        const std::string path = folder.PathOf(change->name);
        // A file that cannot be read back may not be as the change has it: the change is kept, never dropped.
        bool isAsItIs = false;
        try {
            isAsItIs = change->bytes ? Files::Size(path, disk) == std::ssize(*change->bytes) &&
                                           !change->bytes->empty() && Files::Read(path, disk) == *change->bytes
                                     : !Files::Exists(path, disk);
        } catch (const Error&) {
            isAsItIs = false;
        }
        if (!isAsItIs) due.push_back(change);
    }
    // In the order of the commit.
    std::ranges::sort(due, {}, [&](const Change* change) { return change - changes.data(); });
    return due;
}

/// Adds the due changes to what is not yet durable, and makes a record of all of it; none when there is nothing new
/// and nothing to try again.
std::shared_ptr<const Record> MakeRecord(Folder& folder, const List<const Change*>& due) {
    const std::lock_guard guard(folder.mutex);
    const bool isRetry = folder.isFailing && !folder.handed && !folder.isWorking;
    if (due.empty() && !isRetry) return nullptr;
    auto record = std::make_shared<Record>();
    record->sequence = ++folder.sequence;
    for (const Change* change : due) Add(folder.pending, *change, record->sequence);
    record->pending = folder.pending;
    // The frame's record adds to the newest durable one what it does not hold yet; without a writer, there is none.
    const int64_t base = folder.keeping == Keeping::Cached ? 0 : folder.durable;
    List<Change> frame;
    for (const Pending& each : folder.pending)
        if (each.sequence > base) frame.push_back(each.change);
    record->frameBytes = RecordOf(record->sequence, base, frame);
    return record;
}

/// Hands a record over to be put in place; in a durable folder, once the frame's record is written.
void Hand(Folder& folder, const std::shared_ptr<const Record>& record, CommitWait wait) {
    if (folder.keeping == Keeping::Cached) return PutHere(folder, *record);
    WriteFrameRecord(folder, *record);
    {
        const std::lock_guard guard(folder.mutex);
        if (folder.hasStopped) return;
        folder.handed = record;
        if (wait == CommitWait::ForTheDisk) folder.isCheckpointDue = true;
    }
    Wake(folder);
}

/// Until every change is durable in place, or has failed. The only wait for the writer.
void AwaitTheDisk(Folder& folder) {
    if (folder.keeping == Keeping::Cached) return;
    std::unique_lock lock(folder.mutex);
    const bool isAnyToFlush = !folder.placed.empty() || !folder.pending.empty() || folder.handed || folder.isWorking;
    if (!folder.hasStopped && isAnyToFlush && !folder.isCheckpointDue) {
        folder.isCheckpointDue = true;
        lock.unlock();
        Wake(folder);
        lock.lock();
    }
    const auto isIdle = [&] { return !folder.handed && !folder.isWorking && !folder.isCheckpointDue; };
    if (isIdle()) return;
    const auto start = Clock::now();
    folder.changed.wait(lock, isIdle);
    ++folder.calls.waits;
    folder.calls.waitSeconds += SecondsSince(start);
}

/// Whatever stands where a record goes and is no file is set aside.
void ClearTheRecordsWay(Disk& disk, Folder& folder) {
    for (const std::string_view name : kAllRecordNames) SetAside(disk, folder.PathOf(name), false);
}

struct FoundRecord {
    std::string_view name;
    ReadRecord record;
};

/// Whether a damaged record's commit had begun to put files in place: a file holds what the record holds for it, and
/// the whole record before it did not.
bool HasBegun(Disk& disk, Folder& folder, const ReadRecord& damaged, const ReadRecord* before) {
    for (const Change& change : damaged.changes) {
        if (!change.bytes) continue;
        const auto older =
            before ? std::ranges::find(before->changes, change.name, &Change::name) : damaged.changes.end();
        if (before && older != before->changes.end() && older->bytes == change.bytes) continue;
        const std::string path = folder.PathOf(change.name);
        if (Files::Size(path, disk) == std::ssize(*change.bytes) && Files::Read(path, disk) == *change.bytes)
            return true;
    }
    return false;
}

/// Reads the records that a kill or a power cut may have left.
List<FoundRecord> ReadRecords(Disk& disk, Folder& folder) {
    List<FoundRecord> found;
    for (const std::string_view name : kAllRecordNames) {
        const std::string path = folder.PathOf(name);
        if (Files::Size(path, disk) == 0) continue;
        try {
            found.push_back({name, ParseRecord(Files::Read(path, disk))});
        } catch (const Error& error) {
            Log::Warning("{}; the commit that it holds may be torn", error.what());
            continue;
        }
        if (const std::optional<int64_t>& sequence = found.back().record.sequence)
            folder.sequence = std::max(folder.sequence, *sequence);
    }
    // In the order they were made, the frame's records among them.
    std::ranges::stable_sort(found, {}, [](const FoundRecord& each) { return each.record.sequence.value_or(0); });
    return found;
}

/// What the files are to hold after a kill or a power cut: what the writer's newest whole record holds, which is
/// durable, and on top of it, in order, what each whole frame's record after it holds, and of a damaged record newer
/// than it, what can still be read, once its commit had begun. A damaged record is set aside, and what it can no longer
/// put back said. Those on top are numbered `newer`.
List<Pending> ChangesToPutBack(Disk& disk, Folder& folder, const List<FoundRecord>& found, int64_t newer) {
    const FoundRecord* base = nullptr;
    for (const FoundRecord& each : found)
        if (each.record.kind == ReadRecord::Whole && !IsFrameRecord(each.name) &&
            (!base || *each.record.sequence > *base->record.sequence))
            base = &each;
    List<Pending> pending;
    if (base) {
        for (const Change& change : base->record.changes) Add(pending, change, *base->record.sequence);
        folder.durable = *base->record.sequence;
        folder.durableRecord = base->name == kRecordNames[0] ? 0 : 1;
    }
    for (const FoundRecord& each : found) {
        const bool isNewer = !base || !each.record.sequence || *each.record.sequence > *base->record.sequence;
        if (each.record.kind == ReadRecord::Whole && IsFrameRecord(each.name) && isNewer) {
            for (const Change& change : each.record.changes) Add(pending, change, newer);
        }
        if (each.record.kind != ReadRecord::Damaged) continue;
        const std::string aside = Files::MoveAside(folder.PathOf(each.name), disk);
        if (!isNewer) {
            Log::Info("{} is damaged, and a whole record after it holds all that it held; it is kept as {}", each.name,
                      aside);
        } else if (each.record.changes.empty()) {
            Log::Warning(
                "{} is damaged and holds nothing that can be read: the files of its commit may hold what they "
                "held before it or after it; it is kept as {}",
                each.name, aside);
        } else if (!HasBegun(disk, folder, each.record, base ? &base->record : nullptr)) {
            Log::Warning(
                "{} is damaged, but its commit had changed no file: the files are as before it; it is kept as {}",
                each.name, aside);
        } else {
            for (const Change& change : each.record.changes) Add(pending, change, newer);
            // Left as they are: put in place already or not, which nothing tells.
            std::erase_if(pending,
                          [&](const Pending& due) { return each.record.unreadable.Contains(due.change.name); });
            Log::Warning(
                "{} is damaged: {} files of its commit are put in place, but {} cannot be read, and may hold "
                "what they held before it; it is kept as {}",
                each.name, each.record.changes.Count(),
                each.record.unreadable.empty() ? "the rest" : Join(each.record.unreadable, ", "), aside);
        }
    }
    return pending;
}

/// Puts in place what a kill or a power cut left unfinished, before anything reads a file. What is not in the writer's
/// newest durable record is made durable first, as a commit would; then each file is put in place, and in a durable
/// folder flushed. What cannot be is kept for the commits to try again, and the launch goes on.
void Recover(Folder& folder) {
    Disk& disk = *folder.disk;
    ClearTheRecordsWay(disk, folder);
    const List<FoundRecord> found = ReadRecords(disk, folder);
    const int64_t newer = folder.sequence + 1;
    folder.pending = ChangesToPutBack(disk, folder, found, newer);
    const bool isAnyNewer =
        std::ranges::any_of(folder.pending, [&](const Pending& each) { return each.sequence == newer; });
    if (isAnyNewer) folder.sequence = newer;
    DiskCalls& calls = folder.calls.committer;
    try {
        if (isAnyNewer && folder.keeping != Keeping::Cached)
            KeepRecord(folder, {.sequence = newer, .pending = folder.pending}, calls);
        int written = 0;
        for (const Pending& each : folder.pending) {
            const Change& change = each.change;
            const std::string path = folder.PathOf(change.name);
            const bool isAsItIs = change.bytes ? Files::Size(path, disk) == std::ssize(*change.bytes) &&
                                                     Files::Read(path, disk) == *change.bytes
                                               : !Files::Exists(path, disk);
            if (!isAsItIs) {
                PutInPlace(disk, calls, path, change);
                ++written;
            }
            folder.placed[change.name] = {each.sequence, change.bytes.has_value()};
        }
        if (written > 0) Log::Info("put in place the {} files of a commit that was cut off", written);
        if (folder.keeping != Keeping::Cached) Checkpoint(folder, calls);
    } catch (const Error& error) {
        Log::Warning("{}; what a commit that was cut off holds is kept to be written again", error.what());
        Troubled(folder, std::current_exception());
        return;
    }
    if (folder.keeping == Keeping::Cached) {
        folder.pending.clear();
        folder.placed.clear();
        folder.durable = folder.sequence;
        // Its commits put files in place without them, so that they would soon be out of date.
        for (const std::string_view name : kRecordNames) Files::Remove(folder.PathOf(name), disk);
    }
    // What they held is now in a durable record, or in place.
    for (const std::string_view name : kFrameRecordNames) Files::Remove(folder.PathOf(name), disk);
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
    // A folder that cannot be looked at is made if need be, and taken for one the game did not make: its rights are
    // left as they are. Making a folder that is there changes nothing.
    bool made = false, isSeen = true;
    try {
        made = !Files::Exists(path, disk);
    } catch (const DiskError& error) {
        Log::Warning("{}", error.what());
        isSeen = false;
    }
    if (made || !isSeen) Files::MakeFolders(path, disk);
    // The files hold the social login, which is as good as the player's password.
    umask(S_IRWXG | S_IRWXO);
    KeepToOwner(path, made);
    Folder& folder = AppLocal<Folder>();
    folder.lock = Lock(path);
    folder.path = path;
    folder.keeping = keeping;
    folder.disk = &disk;
    try {
        Recover(folder);
    } catch (const Error& error) {
        // The records stay for the next launch, and the game goes on with the files as they are.
        Log::Warning("{}: what a commit that was cut off holds may not be in place", error.what());
        Troubled(folder, std::current_exception());
    }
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
    std::exception_ptr failure;
    {
        const std::lock_guard guard(folder.mutex);
        if (!folder.hasStopped) failure = std::exchange(folder.failure, {});
    }
    try {
        if (!HasStopped(folder)) {
            const List<const Change*> due = Due(folder, changes);
            for (const Change* change : due) folder.written.push_back(change->name);
            if (const std::shared_ptr<const Record> record = MakeRecord(folder, due)) Hand(folder, record, wait);
        }
        if (wait == CommitWait::ForTheDisk) AwaitTheDisk(folder);
    } catch (...) {
        {
            const std::lock_guard guard(folder.mutex);
            Troubled(folder, std::current_exception());
        }
        time();
        throw;
    }
    {
        const std::lock_guard guard(folder.mutex);
        if (!failure && wait == CommitWait::ForTheDisk) failure = std::exchange(folder.failure, {});
    }
    time();
    if (failure) std::rethrow_exception(failure);
}

void Write(std::string_view name, std::string_view bytes) {
    Commit({{std::string(name), std::string(bytes)}});
}

std::optional<std::string> Read(std::string_view name) {
    Folder& folder = AppLocal<Folder>();
    {
        const std::lock_guard guard(folder.mutex);
        if (const Pending* pending = Find(folder.pending, name)) return pending->change.bytes;
    }
    const std::string path = Path(name);
    if (!Files::Exists(path, *folder.disk)) return std::nullopt;
    return Files::Read(path, *folder.disk);
}

Found ReadToLoad(std::string_view name) {
    try {
        return {.bytes = Read(name)};
    } catch (const DiskError& error) {
        Log::Warning("{}; trying once more", error.what());
        return {.bytes = Read(name)};
    } catch (...) {
        LogCurrentException();
        return {.isInTheWay = true};
    }
}

bool IsInPlace(std::string_view name) {
    Folder& folder = AppLocal<Folder>();
    const std::lock_guard guard(folder.mutex);
    const Pending* pending = Find(folder.pending, name);
    return !folder.hasStopped && (!pending || pending->sequence <= folder.durable);
}

SaveState State() {
    Folder* folder = ExistingAppLocal<Folder>();
    if (!folder) return {};
    const std::lock_guard guard(folder->mutex);
    SaveState state{.trouble = folder->trouble, .reason = folder->reason};
    for (const Pending& each : folder->pending)
        if (each.sequence > folder->durable) state.unsaved.push_back(each.change.name);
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
