#pragma once

#include <functional>

#include "engine/io/DataFolder.h"
#include "engine/io/Reflect.h"

namespace vireo {

enum class SaveFormat { Binary, Json };

/// The part of `SaveFile` that is the same for every record type.
class AnySaveFile {
public:
    AnySaveFile(const AnySaveFile&) = delete;
    AnySaveFile& operator=(const AnySaveFile&) = delete;

    /// Every save that the game declares, used yet or not.
    static List<const AnySaveFile*> All();

    const std::string& FileName() const { return m_fileName; }
    /// The live record, loaded at first use.
    Value Root() const;
    /// True when there was no readable file, so that the record began with its first-run values.
    bool IsNew() const;
    /// Whether the record has been loaded, which `Root` does at first use: a tool that looks at the saves of a running
    /// game without changing what it reads, or when, takes only those.
    bool IsLoaded() const;
    /// Has the frame's commit write the file even if the record has not changed, as a first-run record that must be
    /// on disk from now on.
    void Save() const;
    /// How far the record as it is now has got to the disk.
    enum class Kept {
        /// A change of it waits for the frame's commit, or its commit for the folder's writer.
        Due,
        /// The file holds it, durably: a launch after a kill or a power cut would load it.
        OnDisk,
        /// The commit that was to write it failed. A later commit tries again, unless the record goes back.
        Failed,
    };
    /// For what must be on disk before it leaves the game, such as a secret that a server is sent: ask in a later frame
    /// than the change's, once its commit has been made. Waits for the folder's writer if it still holds the file,
    /// which it seldom does by then.
    Kept HowKept() const;
    /// Returns the record to its first-run values, at the same address, and has the frame's commit remove the file.
    void Delete() const;

    /// Writes every save whose record has changed since the last commit, and the preferences, in one atomic commit
    /// (`DataFolder::Commit`): a kill at any point leaves all of them old or all new. The runtime calls it as each
    /// frame ends, after its end-of-frame calls and its scene change, leaving the waits for the disk to the folder's
    /// writer, and as the app quits, waiting for them; a tool that needs the disk between frames calls it too. A
    /// failure, here or of the writer's commit before, is logged, and the next commit tries again. Gives false on
    /// failure.
    static bool Commit(DataFolder::CommitWait wait = DataFolder::CommitWait::ForTheDisk);

    /// Whether `name` is the root's type or the file's name without its ending.
    bool AnswersTo(std::string_view name) const;

protected:
    using Factory = std::function<std::shared_ptr<void>()>;
    AnySaveFile(std::string_view fileName, SaveFormat format, const Type& type, Factory makeBlank,
                Factory makeFirstRun);
    ~AnySaveFile();

private:
    struct State;
    struct States;
    State& Loaded() const;
    void Load(State& state) const;
    std::string Bytes() const;
    bool HasMember(std::string_view name) const;
    friend struct SavedMember;

    std::string m_fileName;
    SaveFormat m_format;
    const Type& m_type;
    Factory m_makeBlank;
    Factory m_makeFirstRun;
};

/// One file in the data folder and the record that it holds. Declare it as a constant in its manager's source file:
///
///     const SaveFile<PackData> kPackSave{"pack-data.json"};
///     ...
///     kPackSave->shown = true;
///
/// The record belongs to the running app, is loaded at first use and keeps its address until the app ends. Without a
/// file it is `firstRun()`, or `T{}`, and nothing is written until it changes. A change needs no call: the frame's
/// commit writes every record that differs from what it last wrote. An unreadable file is logged and moved aside.
template <class T>
class SaveFile : public AnySaveFile {
public:
    explicit SaveFile(std::string_view fileName, std::function<T()> firstRun = {},
                      SaveFormat format = SaveFormat::Binary)
        : AnySaveFile(
              fileName, format, Describe<T>::kType, [] { return std::make_shared<T>(); },
              [firstRun] { return firstRun ? std::make_shared<T>(firstRun()) : std::make_shared<T>(); }) {}
    SaveFile(std::string_view fileName, SaveFormat format) : SaveFile(fileName, {}, format) {}

    T& Get() const { return Root().template As<T>(); }
    T& operator*() const { return Get(); }
    T* operator->() const { return &Get(); }
};

/// A member of some save, found by its path, for development tools.
struct SavedMember {
    const AnySaveFile* file;
    Value value;

    /// The path starts with a member of a save's root ("walletData.coin"), or with the root's type or the file's name
    /// ("AdSwitchData.level", "GameConfig.walletData.coin"). Throws when no save, or more than one, has it.
    static SavedMember Find(std::string_view path);
    /// The same, to be written: a member within an optional record that holds nothing yet, as a save before the game
    /// has first asked for it, is reached through that record's default value.
    static SavedMember ToWrite(std::string_view path);

private:
    static SavedMember Find(std::string_view path, Value (Value::*follow)(std::string_view) const);
};

}  // namespace vireo
