#include "engine/io/SaveFile.h"

#include <cstring>

#include "engine/base/AppLocal.h"
#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/nrbf/Nrbf.h"
#include "engine/time/DateTime.h"

namespace vireo {
namespace {

/// Declarations are constants, the same for every app; only the records belong to an app.
List<const AnySaveFile*>& Declared() {
    static List<const AnySaveFile*> declared;
    return declared;
}

void Decode(const std::string& bytes, const std::string& path, SaveFormat format, Value root) {
    if (format == SaveFormat::Binary) return Nrbf::Read(bytes, root, path);
    const Json json = Json::Parse(bytes, path);
    if (json.IsNull()) throw Error("{} holds nothing", path);
    ReadJson(json, root, path);
}

template <class T>
bool HaveSameBytes(Value a, Value b) {
    return std::memcmp(a.address, b.address, sizeof(T)) == 0;
}

/// Whether two variables of one type would be written alike. Numbers are compared by their bits, as their bytes
/// would be: a NaN is the same as itself, and -0 is not 0. Far cheaper than writing the two and comparing that.
bool AreSame(Value a, Value b) {
    switch (a.type->kind) {
        case Type::Bool: return HaveSameBytes<bool>(a, b);
        case Type::Int:
        case Type::Enum: return HaveSameBytes<int32_t>(a, b);
        case Type::Long: return HaveSameBytes<int64_t>(a, b);
        case Type::Float: return HaveSameBytes<float>(a, b);
        case Type::Double: return HaveSameBytes<double>(a, b);
        case Type::Vector: return HaveSameBytes<Vec2>(a, b);
        case Type::Colour: return HaveSameBytes<Color>(a, b);
        case Type::Date: return a.As<DateTime>().Ticks() == b.As<DateTime>().Ticks();
        case Type::String: return a.As<std::string>() == b.As<std::string>();
        case Type::Record: {
            const FieldList first = a.Fields(), second = b.Fields();
            for (int i = 0; i < first.Count(); ++i) {
                if (!AreSame(first.At(i), second.At(i))) return false;
            }
            return true;
        }
        case Type::List:
        case Type::Array:
        case Type::Queue:
        case Type::Optional:
        case Type::Map: {
            const int count = a.Count();
            if (count != b.Count()) return false;
            const bool isMap = a.type->kind == Type::Map;
            for (int i = 0; i < count; ++i) {
                if ((isMap && a.KeyAt(i) != b.KeyAt(i)) || !AreSame(a.Item(i), b.Item(i))) return false;
            }
            return true;
        }
        default: return a.ToText() == b.ToText();
    }
}

/// Makes `kept` the same as `live`, item by item where their counts agree: after a commit, most of a record is as it
/// was, and its strings and lists keep their memory. `kept` is a copy of its own, which nothing else shares.
void Update(Value kept, Value live) {
    switch (kept.type->kind) {
        case Type::Record: {
            const FieldList to = kept.Fields(), from = live.Fields();
            for (int i = 0; i < to.Count(); ++i) Update(to.At(i), from.At(i));
            return;
        }
        case Type::List:
        case Type::Array:
        case Type::Queue:
        case Type::Optional:
            if (kept.Count() != live.Count()) kept.Resize(live.Count());
            for (int i = 0; i < live.Count(); ++i) Update(kept.Item(i), live.Item(i));
            return;
        default: kept.CopyFrom(live);
    }
}

/// Since the last commit that went.
struct FailingCommits {
    bool yes = false;
};
/// Since the folder last had no trouble reaching the disk: only the first failure of a run is logged, though each frame
/// tries again, and a commit may go while the writer's work fails.
struct LoggedTrouble {
    bool yes = false;
};

}  // namespace

struct AnySaveFile::State {
    std::shared_ptr<void> record;
    bool isNew = true;
    /// An unreadable file that could not be moved aside yet, and must not be overwritten.
    bool isInTheWay = false;
    /// A copy of the record as the last commit wrote it, or as it was loaded (its first-run values without a file).
    std::shared_ptr<void> committed;
    /// Written by the next commit though unchanged.
    bool isDue = false;
    /// Removed by the next commit, unless the record changes again before it.
    bool isRemoved = false;

    Value Live(const Type& type) const { return {record.get(), &type}; }
    Value Committed(const Type& type) const { return {committed.get(), &type}; }
    /// Copies the record as it is now, to be compared with at each commit.
    void KeepCommitted(const Type& type, const Factory& makeBlank) {
        committed = makeBlank();
        Committed(type).CopyFrom(Live(type));
    }

    void ClearTheWay(const std::string& path) {
        if (isInTheWay && Files::Exists(path, DataFolder::Device()))
            Log::Warning("{} is kept as {}", path, Files::MoveAside(path, DataFolder::Device()));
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

bool AnySaveFile::IsLoaded() const {
    const States* states = ExistingAppLocal<States>();
    if (!states) return false;
    const auto found = states->find(m_fileName);
    return found != states->end() && found->second.record != nullptr;
}

bool AnySaveFile::IsNew() const {
    return Loaded().isNew;
}

void AnySaveFile::Save() const {
    Loaded().isDue = true;
}

AnySaveFile::Kept AnySaveFile::HowKept() const {
    const State& state = Loaded();
    if (state.isDue || state.isRemoved || !AreSame(state.Live(m_type), state.Committed(m_type)))
        return AppLocal<FailingCommits>().yes ? Kept::Failed : Kept::Due;
    if (DataFolder::IsInPlace(m_fileName)) return Kept::OnDisk;
    // After a kill's stand-in nothing more reaches the disk, and nothing more is to be done, as after a kill.
    if (DataFolder::HasStoppedWriting()) return Kept::Due;
    return DataFolder::State().trouble == DataFolder::SaveTrouble::None ? Kept::Due : Kept::Failed;
}

void AnySaveFile::Delete() const {
    const std::shared_ptr<void> firstRun = m_makeFirstRun();
    Root().CopyFrom({firstRun.get(), &m_type});
    State& state = Loaded();
    state.isNew = true;
    state.KeepCommitted(m_type, m_makeBlank);
    state.isDue = false;
    state.isRemoved = true;
}

bool AnySaveFile::Commit(DataFolder::CommitWait wait) {
    struct Written {
        State* state;
        const AnySaveFile* file;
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
            const bool isChanged = !AreSame(state.Live(file->m_type), state.Committed(file->m_type));
            if (!isChanged && !state.isDue && !state.isRemoved) continue;
            const std::string path = DataFolder::Path(file->m_fileName);
            state.ClearTheWay(path);
            if (isChanged || state.isDue) {
                changes.push_back({file->m_fileName, file->Bytes()});
            } else {
                changes.push_back({file->m_fileName, std::nullopt});
            }
            written.push_back({&state, file});
        }
        const std::optional<std::string> prefs = Prefs::Changes();
        if (prefs) changes.push_back({std::string(Prefs::kFileName), prefs});
        // The folder keeps every change that it is given until it is durable, and tries again at each commit though
        // this one fails: from here on the records are compared with what was given, so that a record that goes back
        // to what it was before the failure is given again too, and a change kept from before cannot come back.
        const auto handed = [&] {
            for (int i = 0; i < written.Count(); ++i) {
                State& state = *written[i].state;
                const Type& type = written[i].file->m_type;
                if (changes[i].bytes) Update(state.Committed(type), state.Live(type));
                state.isDue = state.isRemoved = false;
            }
            if (prefs) Prefs::Committed();
        };
        // Called with none too: the writer's commit before may have failed, or a quit waits for it.
        try {
            DataFolder::Commit(changes, wait);
        } catch (...) {
            handed();
            throw;
        }
        handed();
    } catch (...) {
        AppLocal<FailingCommits>().yes = true;
        if (!std::exchange(AppLocal<LoggedTrouble>().yes, true)) LogCurrentException();
        return false;
    }
    AppLocal<FailingCommits>().yes = false;
    if (DataFolder::State().trouble == DataFolder::SaveTrouble::None) AppLocal<LoggedTrouble>().yes = false;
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
    // A disk that fails to read the file throws from here, and the save stays unloaded for its next use to try again.
    const DataFolder::Found found = DataFolder::ReadToLoad(m_fileName);
    if (found.isInTheWay || found.bytes) {
        std::shared_ptr<void> record = m_makeBlank();
        if (found.bytes && Guarded([&] { Decode(*found.bytes, path, m_format, {record.get(), &m_type}); })) {
            state = {.record = std::move(record), .isNew = false};
            state.KeepCommitted(m_type, m_makeBlank);
            return;
        }
        state.isInTheWay = true;
        Guarded([&] { state.ClearTheWay(path); });
    }
    state.record = m_makeFirstRun();
    state.KeepCommitted(m_type, m_makeBlank);
}

std::string AnySaveFile::Bytes() const {
    const Value root{Loaded().record.get(), &m_type};
    return m_format == SaveFormat::Binary ? Nrbf::Write(root) : WriteJson(root).Dump();
}

SavedMember SavedMember::Find(std::string_view path) {
    return Find(path, &Value::Find);
}

SavedMember SavedMember::ToWrite(std::string_view path) {
    return Find(path, &Value::Reach);
}

SavedMember SavedMember::Find(std::string_view path, Value (Value::*follow)(std::string_view) const) {
    const std::string_view head = path.substr(0, path.find('.'));
    const AnySaveFile* owner = nullptr;
    for (const AnySaveFile* file : Declared()) {
        if (!file->HasMember(head)) continue;
        if (owner && owner->FileName() != file->FileName())
            throw Error("both {} and {} have \"{}\"; start with the file's name", owner->FileName(), file->FileName(),
                        head);
        owner = file;
    }
    if (owner) return {owner, (owner->Root().*follow)(path)};

    for (const AnySaveFile* file : Declared()) {
        if (!file->AnswersTo(head)) continue;
        std::string_view rest = path.substr(path.starts_with(file->FileName()) ? file->FileName().size() : head.size());
        return {file, rest.empty() ? file->Root() : (file->Root().*follow)(rest.substr(1))};
    }
    throw Error("no save has \"{}\"", head);
}

}  // namespace vireo
