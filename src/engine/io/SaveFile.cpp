#include "engine/io/SaveFile.h"

#include "engine/base/AppLocal.h"
#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/nrbf/Nrbf.h"

namespace vireo {
namespace {

/// Declarations are constants, the same for every app; only the records belong to an app.
List<const AnySaveFile*>& Declared() {
    static List<const AnySaveFile*> declared;
    return declared;
}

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
    /// The record's bytes as the last commit wrote them, or as it was loaded (its first-run values without a file).
    std::string committed;
    /// Written by the next commit though unchanged.
    bool isDue = false;
    /// Removed by the next commit, unless the record changes again before it.
    bool isRemoved = false;

    void ClearTheWay(const std::string& path) {
        if (isInTheWay && Files::Exists(path)) Log::Warning("{} is kept as {}", path, Files::MoveAside(path));
        isInTheWay = false;
    }
};

struct AnySaveFile::States : std::map<std::string, State> {};

AnySaveFile::AnySaveFile(std::string_view fileName, SaveFormat format, const Type& type, Factory makeBlank,
                         Factory makeFirstRun)
    : m_fileName(fileName.substr(fileName.starts_with('/') ? 1 : 0)),
      m_format(format),
      m_type(type),
      m_makeBlank(std::move(makeBlank)),
      m_makeFirstRun(std::move(makeFirstRun)) {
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

void AnySaveFile::Save() const {
    Loaded().isDue = true;
}

bool AnySaveFile::WriteNow() const {
    State& state = Loaded();
    return Guarded([&] {
        state.ClearTheWay(DataFolder::Path(m_fileName));
        std::string bytes = Bytes();
        DataFolder::Write(m_fileName, bytes);
        state.committed = std::move(bytes);
        state.isDue = state.isRemoved = false;
    });
}

void AnySaveFile::Delete() const {
    const std::shared_ptr<void> firstRun = m_makeFirstRun();
    Root().CopyFrom({firstRun.get(), &m_type});
    State& state = Loaded();
    state.isNew = true;
    state.committed = Bytes();
    state.isDue = false;
    state.isRemoved = true;
}

bool AnySaveFile::Commit(DataFolder::CommitWait wait) {
    struct Written {
        State* state;
        const AnySaveFile* file;
    };
    /// Since the last commit that went: only the first failure of a run is logged, though each frame tries again.
    struct Failing {
        bool yes = false;
    };
    States* states = ExistingAppLocal<States>();
    List<DataFolder::Change> changes;
    List<Written> written;
    try {
        for (const AnySaveFile* file : states ? Declared() : List<const AnySaveFile*>{}) {
            const auto found = states->find(file->m_fileName);
            // A file declared twice is the first declaration's.
            if (found == states->end() || !found->second.record ||
                std::ranges::any_of(written,
                                    [&](const Written& each) { return each.file->m_fileName == file->m_fileName; }))
                continue;
            State& state = found->second;
            std::string bytes = file->Bytes();
            const bool isChanged = bytes != state.committed;
            if (!isChanged && !state.isDue && !state.isRemoved) continue;
            const std::string path = DataFolder::Path(file->m_fileName);
            state.ClearTheWay(path);
            if (isChanged || state.isDue) {
                changes.push_back({file->m_fileName, std::move(bytes)});
            } else {
                changes.push_back({file->m_fileName, std::nullopt});
            }
            written.push_back({&state, file});
        }
        const std::optional<std::string> prefs = Prefs::Changes();
        if (prefs) changes.push_back({std::string(Prefs::kFileName), *prefs});
        // Called with none too: the writer's commit before may have failed, or a quit waits for it.
        DataFolder::Commit(changes, wait);
        for (int i = 0; i < written.Count(); ++i) {
            State& state = *written[i].state;
            if (changes[i].bytes) state.committed = *changes[i].bytes;
            state.isDue = state.isRemoved = false;
        }
        if (prefs) Prefs::Committed();
    } catch (...) {
        if (!std::exchange(AppLocal<Failing>().yes, true)) LogCurrentException();
        return false;
    }
    AppLocal<Failing>().yes = false;
    return true;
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
    State& state = AppLocal<States>()[m_fileName];
    if (!state.record) [[unlikely]]
        Load(state);
    return state;
}

void AnySaveFile::Load(State& state) const {
    const std::string path = DataFolder::Path(m_fileName);
    DataFolder::Settle(m_fileName);
    if (Files::Exists(path)) {
        std::shared_ptr<void> record = m_makeBlank();
        if (Guarded([&] { Decode(path, m_format, {record.get(), &m_type}); })) {
            state = {.record = std::move(record), .isNew = false};
            state.committed = Bytes();
            return;
        }
        state.isInTheWay = true;
        Guarded([&] { state.ClearTheWay(path); });
    }
    state.record = m_makeFirstRun();
    state.committed = Bytes();
}

std::string AnySaveFile::Bytes() const {
    const Value root{Loaded().record.get(), &m_type};
    return m_format == SaveFormat::Binary ? Nrbf::Write(root) : WriteJson(root).Dump();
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
