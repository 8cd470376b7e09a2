/*
 * Stands in front of another disk and decides, call by call, whether to pass the call on or fail
 * it. Each operation asks `Next`, which counts the call and returns 0 or an errno; a failure is
 * thrown as a `DiskError`, or shown by `Names` as an empty list. Flushes that get through go on to
 * `Delay`, where a test can slow or hold them. One mutex guards the counters and settings, so a
 * test may change them while another thread writes.
 */
#include "support/disk/FaultyDisk.h"

#include <cerrno>
#include <chrono>
#include <thread>

namespace vireo {

int64_t FaultyDisk::Calls() const {
    const std::lock_guard guard(m_mutex);
    return m_calls;
}

int64_t FaultyDisk::Flushes() const {
    const std::lock_guard guard(m_mutex);
    return m_flushes;
}

void FaultyDisk::FailAfter(int64_t calls, int code, bool lasting) {
    const std::lock_guard guard(m_mutex);
    // Calls are numbered from 0. After 7 calls, `FailAfter(2)` gives 9: calls 7 and 8 pass, and
    // call 9, the tenth, fails.
    m_failing = m_calls + calls;
    m_code = code;
    m_isLasting = lasting;
    m_hasFailed = false;
}

void FaultyDisk::FailPaths(std::string part, int code) {
    const std::lock_guard guard(m_mutex);
    m_failingPaths = std::move(part);
    m_pathCode = code;
}

void FaultyDisk::FailReads(std::string part, int code) {
    const std::lock_guard guard(m_mutex);
    m_failingReads = std::move(part);
    m_readCode = code;
}

void FaultyDisk::Heal() {
    const std::lock_guard guard(m_mutex);
    m_failingPaths.clear();
    m_failingReads.clear();
    // No call has a negative number. `m_hasFailed` stays, so a test can still ask after healing.
    m_failing = -1;
    m_isLasting = false;
}

bool FaultyDisk::HasFailed() const {
    const std::lock_guard guard(m_mutex);
    return m_hasFailed;
}

void FaultyDisk::SlowFlushes(double seconds) {
    const std::lock_guard guard(m_mutex);
    m_delay = seconds;
}

int FaultyDisk::Next(bool changes, bool frees, const std::string& path) {
    const std::lock_guard guard(m_mutex);
    const int64_t call = m_calls++;
    // An empty part means no rule; without that check it would be found in every path. The path
    // rules come before the count and hold for any errno.
    if (changes && !m_failingPaths.empty() && path.find(m_failingPaths) != std::string::npos) {
        m_hasFailed = true;
        return m_pathCode;
    }
    if (!changes && !m_failingReads.empty() && path.find(m_failingReads) != std::string::npos) {
        m_hasFailed = true;
        return m_readCode;
    }
    // A full disk still lets a file go.
    const bool isFreed = frees && (m_code == ENOSPC || m_code == EDQUOT);
    // Reads are left out of a lasting failure: by the count, a read can fail only when it is the
    // chosen call itself.
    const bool isLasting = m_isLasting && changes && !isFreed;
    const bool fails = m_failing >= 0 && (call == m_failing || (isLasting && call > m_failing));
    // A full disk still reads and looks.
    if (!fails || (!changes && (m_code == ENOSPC || m_code == EDQUOT))) return 0;
    m_hasFailed = true;
    return m_code;
}

void FaultyDisk::HoldFlushes(bool hold) {
    {
        const std::lock_guard guard(m_mutex);
        m_isHolding = hold;
    }
    // Notified with the mutex free, so that a woken flush can take it at once.
    m_released.notify_all();
}

void FaultyDisk::Delay() {
    double delay = 0;
    {
        std::unique_lock lock(m_mutex);
        // Counted before the wait, so a test can see that a held flush has begun. One that `Next`
        // failed is not counted.
        ++m_flushes;
        // Not for ever: a caller that waits for the flush would hang the test.
        m_released.wait_for(lock, std::chrono::seconds(5), [&] { return !m_isHolding; });
        delay = m_delay;
    }
    // Sleeps without the lock, or other threads' calls would wait too.
    if (delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
}

void FaultyDisk::Write(const std::string& path, std::string_view bytes) {
    if (const int code = Next(true, false, path)) {
        // Ten bytes leave five in the file. Another errno, such as EACCES, leaves the file as it
        // was.
        if (code == ENOSPC || code == EDQUOT || code == EIO) m_inner.Write(path, bytes.substr(0, bytes.size() / 2));
        throw DiskError("write", path, code);
    }
    m_inner.Write(path, bytes);
}

void FaultyDisk::WriteOver(const std::string& path, std::string_view bytes) {
    if (const int code = Next(true, false, path)) {
        if (code == ENOSPC || code == EDQUOT || code == EIO) m_inner.WriteOver(path, bytes.substr(0, bytes.size() / 2));
        throw DiskError("write", path, code);
    }
    m_inner.WriteOver(path, bytes);
}

void FaultyDisk::Flush(const std::string& path) {
    if (const int code = Next(true, false, path)) throw DiskError("flush", path, code);
    Delay();
    m_inner.Flush(path);
}

void FaultyDisk::FlushFolder(const std::string& path) {
    if (const int code = Next(true, false, path)) throw DiskError("flush", path, code);
    Delay();
    m_inner.FlushFolder(path);
}

void FaultyDisk::Rename(const std::string& from, const std::string& to) {
    // One search covers both names; the line break keeps a part from matching across the end of
    // one and the start of the other.
    if (const int code = Next(true, false, from + "\n" + to)) throw DiskError("write", to, code);
    m_inner.Rename(from, to);
}

void FaultyDisk::Remove(const std::string& path) {
    if (const int code = Next(true, true, path)) throw DiskError("remove", path, code);
    m_inner.Remove(path);
}

void FaultyDisk::MakeFolders(const std::string& path) {
    // A folder that is there asks nothing of the disk, full or not; a failing disk may still fail to look at it.
    const bool isThere = m_inner.Look(path).kind == DiskEntry::Folder;
    // For a folder that is there the call counts as a look, so `FailPaths` does not touch it and
    // only EIO is thrown.
    if (const int code = Next(!isThere, false, path); code && (!isThere || code == EIO))
        throw DiskError("make the folder", path, code);
    m_inner.MakeFolders(path);
}

DiskEntry FaultyDisk::Look(const std::string& path) {
    if (const int code = Next(false, false, path)) throw DiskError("look at", path, code);
    return m_inner.Look(path);
}

std::string FaultyDisk::Read(const std::string& path) {
    if (const int code = Next(false, false, path)) throw DiskError("read", path, code);
    return m_inner.Read(path);
}

vireo::List<std::string> FaultyDisk::Names(const std::string& folder) {
    if (Next(false, false, folder)) return {};
    return m_inner.Names(folder);
}

}  // namespace vireo
