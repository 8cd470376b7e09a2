/*
 * Carries out the `Disk` calls with POSIX system calls and turns each failure it reports into a
 * `DiskError` that holds the errno. `SystemDisk` opens the file afresh for each read, write or
 * flush through `OpenFile`, which closes it when the statement ends, so no descriptor lasts from
 * one call to the next. Names, folders and looks go straight to the system by path. `Disk::System`
 * hands out the one shared instance.
 */
#include "engine/io/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace vireo {
namespace {

namespace fs = std::filesystem;

// Owns one descriptor from construction to destruction. Copies are ruled out because two owners
// would close the same number twice, and the second close could hit a file that another thread had
// just opened.
class OpenFile {
public:
    // When `open` fails the constructor throws, so the destructor never runs and never closes -1.
    // O_CLOEXEC keeps the descriptor out of programs that the process starts.
    OpenFile(const std::string& path, int flags)
        : m_path(path), m_descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (m_descriptor < 0) throw DiskError("open", path, errno);
    }
    ~OpenFile() { close(m_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // A `read` of 0 means the end of the file and ends the loop. An interrupted call (EINTR) gives
    // -1, adds nothing and is tried again.
    std::string ReadAll() const {
        std::string bytes;
        char buffer[1 << 16];
        while (const ssize_t count = read(m_descriptor, buffer, sizeof buffer)) {
            if (count < 0 && errno != EINTR) throw DiskError("read", m_path, errno);
            if (count > 0) bytes.append(buffer, count);
        }
        return bytes;
    }
    /// Over the file's start, then cut to their length.
    void WriteOver(std::string_view bytes) const {
        // A call may write fewer bytes than asked, so `at` moves by what was written: after 4096
        // of 10000 bytes, the next call writes the other 5904 at offset 4096.
        for (off_t at = 0; at < std::ssize(bytes);) {
            const ssize_t count = pwrite(m_descriptor, bytes.data() + at, bytes.size() - at, at);
            if (count < 0 && errno != EINTR) throw DiskError("write", m_path, errno);
            if (count > 0) at += count;
        }
        struct stat status {};
        if (fstat(m_descriptor, &status) != 0) throw DiskError("write", m_path, errno);
        // Cuts only a file that was longer: 60 bytes over a file of 100 leave 40 old ones to drop,
        // while 120 bytes have already made it grow.
        if (status.st_size > std::ssize(bytes) && ftruncate(m_descriptor, std::ssize(bytes)) != 0)
            throw DiskError("write", m_path, errno);
    }
    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(m_descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) throw DiskError("write", m_path, errno);
            if (count > 0) bytes.remove_prefix(count);
        }
    }
    void Flush() const {
        // EINVAL: this file system has nothing to flush for such a file.
        if (fsync(m_descriptor) != 0 && errno != EINVAL) throw DiskError("flush", m_path, errno);
    }

private:
    std::string m_path;
    int m_descriptor;
};

// Has no fields, so calls from several threads share nothing here but the files themselves.
class SystemDisk final : public Disk {
public:
    void Write(const std::string& path, std::string_view bytes) override {
        OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes);
    }
    void WriteOver(const std::string& path, std::string_view bytes) override {
        OpenFile(path, O_WRONLY | O_CREAT).WriteOver(bytes);
    }
    // fsync works on the file and not on the descriptor, so a fresh read-only one also flushes
    // what earlier calls wrote.
    void Flush(const std::string& path) override { OpenFile(path, O_RDONLY).Flush(); }
    void FlushFolder(const std::string& path) override { OpenFile(path, O_RDONLY | O_DIRECTORY).Flush(); }
    void Rename(const std::string& from, const std::string& to) override {
        if (rename(from.c_str(), to.c_str()) != 0) throw DiskError("write", to, errno);
    }
    // `unlink` takes no folders: one at `path` ends in an error.
    void Remove(const std::string& path) override {
        if (unlink(path.c_str()) != 0 && errno != ENOENT) throw DiskError("remove", path, errno);
    }
    void MakeFolders(const std::string& path) override {
        std::error_code error;
        fs::create_directories(path, error);
        if (error) throw DiskError("make the folder", path, error.value());
    }
    // `stat` follows links, so a link counts as what it points to, and one that points nowhere as
    // `None`. ENOTDIR comes when a step before the last is a file, as for "a/b" where "a" is a
    // file. Only a regular file gets a size; the other kinds keep 0.
    DiskEntry Look(const std::string& path) override {
        struct stat status {};
        if (stat(path.c_str(), &status) != 0) {
            // Only what is not there is nothing: a disk that fails to say must not pass for an empty folder.
            if (errno == ENOENT || errno == ENOTDIR) return {};
            throw DiskError("look at", path, errno);
        }
        if (S_ISREG(status.st_mode)) return {DiskEntry::File, static_cast<int64_t>(status.st_size)};
        return {S_ISDIR(status.st_mode) ? DiskEntry::Folder : DiskEntry::Other};
    }
    std::string Read(const std::string& path) override { return OpenFile(path, O_RDONLY).ReadAll(); }
    vireo::List<std::string> Names(const std::string& folder) override {
        vireo::List<std::string> names;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(folder, ignored)) names.push_back(entry.path().filename());
        // The iterator gives the entries in no set order.
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

DiskError::DiskError(std::string_view action, const std::string& path, int code)
    : Error("cannot {} {}: {}", action, path, std::strerror(code)), code(code) {}

// Made at the first call, which C++ keeps to one thread, so code that runs before `main` can use
// it too.
Disk& Disk::System() {
    static SystemDisk disk;
    return disk;
}

}  // namespace vireo
