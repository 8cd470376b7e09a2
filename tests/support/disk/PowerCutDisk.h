#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "engine/io/Disk.h"

namespace vireo {

/// Forwards every call to another disk and keeps track of what a power cut would spare: a file's bytes are durable
/// once it is flushed, and a folder's names (what was made, renamed or removed in it) once that folder is. `Cut`
/// then leaves the folder as a cut could. Folders that are made count as durable at once. Only calls under `root`
/// are followed; what is there at the start counts as durable.
class PowerCutDisk final : public Disk {
public:
    explicit PowerCutDisk(std::string root, Disk& inner = Disk::System());

    /// The calls made so far.
    int64_t Calls() const;
    /// The power goes once `calls` more calls have been made: none after them reaches the disk, though each seems to.
    void CutAfter(int64_t calls);
    bool IsOff() const;

    /// What a cut does with what no flush covered.
    struct Loss {
        /// Every name made, renamed or removed since its folder's last flush goes back to what it was; otherwise every
        /// one stays.
        bool namesUndone = false;
        /// A file's unflushed bytes come back half written over what was flushed before (or over nothing); otherwise
        /// not at all.
        bool bytesTorn = false;
    };
    /// The four kinds of loss.
    static List<Loss> Losses();
    /// Rewrites the folder as a cut would leave it, and counts all of it durable from then on, with the power back.
    void Cut(Loss loss);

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
    struct Content {
        std::string live;
        /// As last flushed; none when never.
        std::optional<std::string> durable;
    };
    /// Counts a call; false when the power is off.
    bool IsOn();
    bool IsFollowed(const std::string& path) const;
    /// The live bytes of a file after a write. Under the lock.
    void Wrote(const std::string& path, std::string_view bytes);
    void TakeAllAsDurable();

    std::string m_root;
    Disk& m_inner;
    mutable std::mutex m_mutex;
    int64_t m_calls = 0;
    std::optional<int64_t> m_lastCall;
    /// Contents by number, and the numbers that the names hold, now and as durable.
    std::map<int, Content> m_contents;
    std::map<std::string, int> m_live, m_durable;
    int m_nextContent = 0;
};

}  // namespace vireo
