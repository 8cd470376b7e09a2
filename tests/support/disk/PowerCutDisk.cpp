/*
 * Passes calls on to another disk while modelling which bytes and names would outlive a loss of
 * power. Contents are numbered, and two maps say which number a path holds: `m_live` as the
 * program sees it, `m_durable` as last flushed. Writes and file flushes change the contents,
 * renames and removals the live names, and a folder flush copies live names to the durable ones.
 * `Cut` rebuilds the disk from either map and starts the tracking afresh. One mutex guards all
 * this; the private helpers do not take it themselves.
 */
#include "support/disk/PowerCutDisk.h"

#include "engine/io/Files.h"

namespace vireo {

PowerCutDisk::PowerCutDisk(std::string root, Disk& inner) : m_root(std::move(root)), m_inner(inner) {
    TakeAllAsDurable();
}

void PowerCutDisk::TakeAllAsDurable() {
    m_contents.clear();
    m_live.clear();
    List<std::string> folders{m_root};
    while (!folders.empty()) {
        const std::string folder = folders.back();
        folders.pop_back();
        for (const std::string& name : m_inner.Names(folder)) {
            const std::string path = fmt::format("{}/{}", folder, name);
            const DiskEntry entry = m_inner.Look(path);
            if (entry.kind == DiskEntry::Folder) folders.push_back(path);
            if (entry.kind != DiskEntry::File) continue;
            std::string bytes = m_inner.Read(path);
            // The braces evaluate from left to right, so the copy is made before the move.
            m_contents[m_nextContent] = {bytes, std::move(bytes)};
            m_live[path] = m_nextContent++;
        }
    }
    m_durable = m_live;
}

int64_t PowerCutDisk::Calls() const {
    const std::lock_guard guard(m_mutex);
    return m_calls;
}

void PowerCutDisk::CutAfter(int64_t calls) {
    const std::lock_guard guard(m_mutex);
    // After 10 calls, `CutAfter(3)` gives 13: three more calls go through, then the power is off.
    // Reads count as well.
    m_lastCall = m_calls + calls;
}

bool PowerCutDisk::IsOff() const {
    const std::lock_guard guard(m_mutex);
    return m_lastCall && m_calls >= *m_lastCall;
}

List<PowerCutDisk::Loss> PowerCutDisk::Losses() {
    return {{false, false}, {false, true}, {true, false}, {true, true}};
}

bool PowerCutDisk::IsOn() {
    // Repeats the test of `IsOff`, which would lock the mutex a second time.
    if (m_lastCall && m_calls >= *m_lastCall) return false;
    ++m_calls;
    return true;
}

bool PowerCutDisk::IsFollowed(const std::string& path) const {
    // The slash keeps out a sibling whose name merely begins like the root.
    return path.starts_with(m_root + "/");
}

void PowerCutDisk::Write(const std::string& path, std::string_view bytes) {
    const std::lock_guard guard(m_mutex);
    if (!IsOn()) return;
    m_inner.Write(path, bytes);
    Wrote(path, bytes);
}

void PowerCutDisk::WriteOver(const std::string& path, std::string_view bytes) {
    const std::lock_guard guard(m_mutex);
    if (!IsOn()) return;
    m_inner.WriteOver(path, bytes);
    Wrote(path, bytes);
}

void PowerCutDisk::Wrote(const std::string& path, std::string_view bytes) {
    if (!IsFollowed(path)) return;
    const auto found = m_live.find(path);
    if (found != m_live.end()) {
        // The durable bytes stay, for a cut to go back to.
        m_contents[found->second].live = bytes;
    } else {
        m_contents[m_nextContent] = {std::string(bytes), std::nullopt};
        m_live[path] = m_nextContent++;
    }
}

void PowerCutDisk::Flush(const std::string& path) {
    const std::lock_guard guard(m_mutex);
    if (!IsOn()) return;
    m_inner.Flush(path);
    if (const auto found = m_live.find(path); found != m_live.end()) {
        Content& content = m_contents[found->second];
        content.durable = content.live;
    }
}

void PowerCutDisk::FlushFolder(const std::string& path) {
    const std::lock_guard guard(m_mutex);
    if (!IsOn()) return;
    m_inner.FlushFolder(path);
    const auto inFolder = [&](const std::string& name) { return Files::FolderOf(name) == path; };
    // Dropped first, so that names removed or renamed away since the last flush go too. Files in
    // subfolders are left alone.
    std::erase_if(m_durable, [&](const auto& entry) { return inFolder(entry.first); });
    for (const auto& [name, content] : m_live)
        if (inFolder(name)) m_durable[name] = content;
}

void PowerCutDisk::Rename(const std::string& from, const std::string& to) {
    const std::lock_guard guard(m_mutex);
    if (!IsOn()) return;
    m_inner.Rename(from, to);
    const auto found = m_live.find(from);
    if (found == m_live.end()) return;
    const int content = found->second;
    // The number moves with the name. Until the folder is flushed, `m_durable` still has the old
    // name for it, and a cut can bring that back.
    m_live.erase(found);
    m_live[to] = content;
}

void PowerCutDisk::Remove(const std::string& path) {
    const std::lock_guard guard(m_mutex);
    if (!IsOn()) return;
    m_inner.Remove(path);
    // The content stays in `m_contents`, since a durable name may still point to it.
    m_live.erase(path);
}

void PowerCutDisk::MakeFolders(const std::string& path) {
    const std::lock_guard guard(m_mutex);
    if (!IsOn()) return;
    m_inner.MakeFolders(path);
}

DiskEntry PowerCutDisk::Look(const std::string& path) {
    const std::lock_guard guard(m_mutex);
    ++m_calls;
    return m_inner.Look(path);
}

std::string PowerCutDisk::Read(const std::string& path) {
    const std::lock_guard guard(m_mutex);
    ++m_calls;
    return m_inner.Read(path);
}

vireo::List<std::string> PowerCutDisk::Names(const std::string& folder) {
    const std::lock_guard guard(m_mutex);
    ++m_calls;
    return m_inner.Names(folder);
}

void PowerCutDisk::Cut(Loss loss) {
    const std::lock_guard guard(m_mutex);
    const std::map<std::string, int>& names = loss.namesUndone ? m_durable : m_live;
    for (const auto& [name, content] : m_live)
        if (!names.contains(name)) m_inner.Remove(name);
    for (const auto& [name, number] : names) {
        const Content& content = m_contents[number];
        std::string bytes = content.live;
        // True as well for a file that was never flushed, which comes back empty when not torn.
        if (content.durable != content.live) {
            const std::string before = content.durable.value_or("");
            // Flushed `abcdef` and live `wxyz` give `wxcdef` when torn: the first half of the new
            // bytes, then the old ones from there on. Otherwise `abcdef` comes back.
            bytes = loss.bytesTorn ? content.live.substr(0, content.live.size() / 2) : before;
            if (loss.bytesTorn && before.size() > bytes.size()) bytes += before.substr(bytes.size());
        }
        // Goes straight to the inner disk, as `Write` of this class would lock again and, with the
        // power off, do nothing.
        m_inner.Write(name, bytes);
    }
    m_lastCall.reset();
    TakeAllAsDurable();
}

}  // namespace vireo
