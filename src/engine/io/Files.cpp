#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/FrameCosts.h"
#include "engine/base/Strings.h"

namespace vireo {
namespace {

namespace fs = std::filesystem;

/// Nothing of ours comes near this; a larger file is refused before it is loaded.
constexpr int64_t kMaxFileBytes = 128 << 20;

[[noreturn]] void ThrowSystemError(std::string_view action, const std::string& path) {
    throw Error("cannot {} {}: {}", action, path, std::strerror(errno));
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : m_path(path), m_descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (m_descriptor < 0) ThrowSystemError("open", path);
    }
    ~OpenFile() { close(m_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        std::string bytes;
        char buffer[1 << 16];
        while (const ssize_t count = read(m_descriptor, buffer, sizeof buffer)) {
            if (count < 0 && errno != EINTR) ThrowSystemError("read", m_path);
            if (count > 0) bytes.append(buffer, count);
        }
        return bytes;
    }
    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(m_descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) ThrowSystemError("write", m_path);
            if (count > 0) bytes.remove_prefix(count);
        }
    }
    void Flush() const {
        // EINVAL: this file system has nothing to flush for such a file.
        if (fsync(m_descriptor) != 0 && errno != EINVAL) ThrowSystemError("flush", m_path);
    }

private:
    std::string m_path;
    int m_descriptor;
};

}  // namespace

bool Files::Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool Files::IsFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

int64_t Files::Size(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error ? 0 : static_cast<int64_t>(size);
}

std::string Files::Read(const std::string& path) {
    const CostStage cost("file reads");
    if (Size(path) > kMaxFileBytes) throw Error("cannot read {}: it is too large", path);
    return OpenFile(path, O_RDONLY).ReadAll();
}

void Files::Write(const std::string& path, std::string_view bytes, Durability durability) {
    const std::string temporary = path + ".tmp";
    try {
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        if (durability == Durability::Flushed) file.Flush();
        Move(temporary, path);
    } catch (const Error&) {
        unlink(temporary.c_str());
        throw;
    }
    // The new name is part of the folder, which has to reach the disk as well.
    if (durability == Durability::Flushed) FlushFolder(FolderOf(path));
}

void Files::Overwrite(const std::string& path, std::string_view bytes, Durability durability) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    file.WriteAll(bytes);
    if (durability == Durability::Flushed) file.Flush();
}

void Files::Flush(const std::string& path) {
    OpenFile(path, O_RDONLY).Flush();
}

void Files::FlushFolder(const std::string& folder) {
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Flush();
}

void Files::Append(const std::string& path, std::string_view bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

void Files::Move(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0) ThrowSystemError("write", to);
}

std::string Files::MoveAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
    Move(path, aside);
    return aside;
}

void Files::Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) ThrowSystemError("remove", path);
}

List<std::string> Files::List(const std::string& folder) {
    vireo::List<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

void Files::MakeFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) throw Error("cannot make the folder {}: {}", path, error.message());
}

std::string Files::FolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

bool Files::ClimbsOut(std::string_view path) {
    return Split(path, '/').Contains("..");
}

std::string Files::ExecutableFolder() {
    static const std::string kFolder = fs::read_symlink("/proc/self/exe").parent_path();
    return kFolder;
}

TempFolder::TempFolder() : m_path(fs::temp_directory_path() / "vireo-XXXXXX") {
    if (!mkdtemp(m_path.data())) ThrowSystemError("make the folder", m_path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

}  // namespace vireo
