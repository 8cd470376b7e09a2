#include "engine/io/SaveFile.h"

#include "engine/base/AppLocal.h"
#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/nrbf/Nrbf.h"

namespace vireo {
namespace {

/// Declarations are constants, the same for every app; only the records belong to an app.
List<const AnySaveFile*>& Declared() {
    static List<const AnySaveFile*> declared;
    return declared;
}

/// The saves booked by the end of the running frame, in the order they were first booked.
struct BookedSaves : List<const AnySaveFile*> {};

void Decode(const std::string& path, SaveFormat format, Value root) {
    const std::string bytes = Files::Read(path);
    if (format == SaveFormat::Binary) return Nrbf::Read(bytes, root, path);
    const Json json = Json::Parse(bytes, path);
    if (json.IsNull()) throw Error("{} holds nothing", path);
    ReadJson(json, root, path);
}

}  // namespace

struct AnySaveFile::State {
    std::shared_ptr<void> record;
    bool isNew = true;
    /// An unreadable file that could not be moved aside yet, and must not be overwritten.
    bool isInTheWay = false;

    void ClearTheWay(const std::string& path) {
        if (isInTheWay && Files::Exists(path)) Log::Warning("{} is kept as {}", path, Files::MoveAside(path));
        isInTheWay = false;
    }
};

AnySaveFile::AnySaveFile(std::string_view fileName, SaveFormat format, const Type& type, Factory makeBlank,
                         Factory makeFirstRun, WriteHooks hooks)
    : m_fileName(fileName.substr(fileName.starts_with('/') ? 1 : 0)),
      m_format(format),
      m_type(type),
      m_makeBlank(std::move(makeBlank)),
      m_makeFirstRun(std::move(makeFirstRun)),
      m_hooks(hooks) {
    Declared().push_back(this);
}

AnySaveFile::~AnySaveFile() {
    std::erase(Declared(), this);
}

List<const AnySaveFile*> AnySaveFile::All() {
    return Declared();
}

Value AnySaveFile::Root() const {
    return {Loaded().record.get(), &m_type};
}

bool AnySaveFile::IsNew() const {
    return Loaded().isNew;
}

bool AnySaveFile::Save() const {
    // Whatever was booked of it is in this write.
    std::erase(AppLocal<BookedSaves>(), this);
    return Guarded([this] {
        Loaded().ClearTheWay(DataFolder::Path(m_fileName));
        if (m_hooks.before) m_hooks.before();
        DataFolder::Write(m_fileName, m_format == SaveFormat::Binary ? Nrbf::Write(Root()) : WriteJson(Root()).Dump());
        if (m_hooks.after) m_hooks.after();
    });
}

void AnySaveFile::SaveByFrameEnd() const {
    BookedSaves& booked = AppLocal<BookedSaves>();
    if (!booked.Contains(this)) booked.push_back(this);
}

void AnySaveFile::WriteBooked() {
    // A write that fails is logged, and the file waits for its next booking or write.
    const BookedSaves due = std::exchange(AppLocal<BookedSaves>(), {});
    for (const AnySaveFile* file : due) file->Save();
}

void AnySaveFile::Delete() const {
    const std::shared_ptr<void> firstRun = m_makeFirstRun();
    Root().CopyFrom({firstRun.get(), &m_type});
    Loaded().isNew = true;
    Guarded([this] {
        Loaded().ClearTheWay(DataFolder::Path(m_fileName));
        Files::Remove(DataFolder::Path(m_fileName));
    });
}

bool AnySaveFile::AnswersTo(std::string_view name) const {
    return name == m_type.name || name == std::string_view(m_fileName).substr(0, m_fileName.find('.'));
}

bool AnySaveFile::HasMember(std::string_view name) const {
    if (m_type.kind != Type::Record) return false;
    const std::shared_ptr<void> blank = m_makeBlank();
    return Value{blank.get(), &m_type}.Fields().Find(name).type != nullptr;
}

AnySaveFile::State& AnySaveFile::Loaded() const {
    struct States : std::map<std::string, State> {};
    State& state = AppLocal<States>()[m_fileName];
    if (!state.record) [[unlikely]]
        Load(state);
    return state;
}

void AnySaveFile::Load(State& state) const {
    const std::string path = DataFolder::Path(m_fileName);
    if (Files::Exists(path)) {
        std::shared_ptr<void> record = m_makeBlank();
        if (Guarded([&] { Decode(path, m_format, {record.get(), &m_type}); })) {
            state = {.record = std::move(record), .isNew = false};
            return;
        }
        state.isInTheWay = true;
        Guarded([&] { state.ClearTheWay(path); });
    }
    state.record = m_makeFirstRun();
}

SavedMember SavedMember::Find(std::string_view path) {
    const std::string_view head = path.substr(0, path.find('.'));
    const AnySaveFile* owner = nullptr;
    for (const AnySaveFile* file : Declared()) {
        if (!file->HasMember(head)) continue;
        if (owner && owner->FileName() != file->FileName())
            throw Error("both {} and {} have \"{}\"; start with the file's name", owner->FileName(), file->FileName(),
                        head);
        owner = file;
    }
    if (owner) return {owner, owner->Root().Find(path)};

    for (const AnySaveFile* file : Declared()) {
        if (!file->AnswersTo(head)) continue;
        std::string_view rest = path.substr(path.starts_with(file->FileName()) ? file->FileName().size() : head.size());
        return {file, rest.empty() ? file->Root() : file->Root().Find(rest.substr(1))};
    }
    throw Error("no save has \"{}\"", head);
}

}  // namespace vireo
