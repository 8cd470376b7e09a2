#pragma once

#include <functional>

#include "engine/io/Reflect.h"

namespace vireo {

enum class SaveFormat { Binary, Json };

/// What runs around each write of one save, for other saves that must follow it on disk: `before` as the write is
/// about to go, `after` once it has gone. Either may write other saves.
struct WriteHooks {
    void (*before)() = nullptr;
    void (*after)() = nullptr;
};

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
    /// Writes now. A failure is logged and gives false; the next call tries again.
    bool Save() const;
    /// Writes at the end of this frame, after the frame-end calls, with every other save booked in it and in the order
    /// they were first booked. For a change that books what the player earns or pays: a kill after the frame finds all
    /// of it on disk, while the frame's other changes to the record go with it.
    void SaveByFrameEnd() const;
    /// Writes what has been booked and is not on disk yet. The runtime calls it as a frame ends and as the app quits.
    static void WriteBooked();
    /// Returns the record to its first-run values, at the same address, and removes the file.
    void Delete() const;

    /// Whether `name` is the root's type or the file's name without its ending.
    bool AnswersTo(std::string_view name) const;

protected:
    using Factory = std::function<std::shared_ptr<void>()>;
    AnySaveFile(std::string_view fileName, SaveFormat format, const Type& type, Factory makeBlank, Factory makeFirstRun,
                WriteHooks hooks = {});
    ~AnySaveFile();

private:
    struct State;
    State& Loaded() const;
    void Load(State& state) const;
    bool HasMember(std::string_view name) const;
    friend struct SavedMember;

    std::string m_fileName;
    SaveFormat m_format;
    const Type& m_type;
    Factory m_makeBlank;
    Factory m_makeFirstRun;
    WriteHooks m_hooks;
};

/// One file in the data folder and the record that it holds. Declare it as a constant in its manager's source file:
///
///     const SaveFile<PackData> kPackSave{"pack-data.json"};
///     ...
///     kPackSave->shown = true;
///     kPackSave.Save();
///
/// The record belongs to the running app, is loaded at first use and keeps its address until the app ends. Without a
/// file it is `firstRun()`, or `T{}`, and nothing is written yet. An unreadable file is logged and moved aside.
template <class T>
class SaveFile : public AnySaveFile {
public:
    explicit SaveFile(std::string_view fileName, std::function<T()> firstRun = {},
                      SaveFormat format = SaveFormat::Binary)
        : AnySaveFile(
              fileName, format, Describe<T>::kType, [] { return std::make_shared<T>(); },
              [firstRun] { return firstRun ? std::make_shared<T>(firstRun()) : std::make_shared<T>(); }) {}
    SaveFile(std::string_view fileName, SaveFormat format) : SaveFile(fileName, {}, format) {}
    SaveFile(std::string_view fileName, WriteHooks hooks)
        : AnySaveFile(
              fileName, SaveFormat::Binary, Describe<T>::kType, [] { return std::make_shared<T>(); },
              [] { return std::make_shared<T>(); }, hooks) {}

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
};

}  // namespace vireo
