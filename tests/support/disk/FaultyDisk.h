#pragma once

#include <condition_variable>
#include <mutex>

#include "engine/io/Disk.h"

namespace vireo {

/// Forwards every call to another disk, but fails the ones that a test chooses, and can make every flush slower.
class FaultyDisk final : public Disk {
public:
    explicit FaultyDisk(Disk& inner = Disk::System()) : m_inner(inner) {}

    /// The calls made so far, failed ones included.
    int64_t Calls() const;
    /// The flushes made so far, of files and of folders.
    int64_t Flushes() const;
    /// Fails the call that comes after `calls` more, with errno `code`; when `lasting`, also every call after it that
    /// would change the disk, until `Heal`. A write that fails for a full or failing disk leaves the file holding the
    /// first half of its bytes, as a disk that gave out halfway.
    void FailAfter(int64_t calls, int code, bool lasting = false);
    /// Fails with errno `code` every call that would change a path that holds `part`, until `Heal`.
    void FailPaths(std::string part, int code);
    /// Fails with errno `code` every look at or read of a path that holds `part`, until `Heal`.
    void FailReads(std::string part, int code);
    void Heal();
    /// Whether a call has failed since the last `FailAfter`.
    bool HasFailed() const;
    /// Each flush, of a file or of a folder, then takes so much longer.
    void SlowFlushes(double seconds);
    /// While held, each flush waits until they are let go, or for five seconds at most.
    void HoldFlushes(bool hold);

    void Write(const std::string& path, std::string_view bytes) override;
    void WriteOver(const std::string& path, std::string_view bytes) override;
    void Flush(const std::string& path) override;
    void FlushFolder(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    void MakeFolders(const std::string& path) override;
    DiskEntry Look(const std::string& path) override;
    std::string Read(const std::string& path) override;
    vireo::List<std::string> Names(const std::string& folder) override;

private:
    /// Counts a call, which `changes` the disk or not, and may free some of it; the errno that it is to fail with, or
    /// 0.
    int Next(bool changes, bool frees = false, const std::string& path = "");
    void Delay();

    Disk& m_inner;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_isHolding = false;
    int64_t m_calls = 0, m_flushes = 0;
    int64_t m_failing = -1;
    int m_code = 0, m_pathCode = 0, m_readCode = 0;
    std::string m_failingPaths, m_failingReads;
    bool m_isLasting = false, m_hasFailed = false;
    double m_delay = 0;
};

/// A faulty disk of a test's own, made before the app that it is given to and ended after it.
struct WithFaultyDisk {
    FaultyDisk faultyDisk;
};

}  // namespace vireo
