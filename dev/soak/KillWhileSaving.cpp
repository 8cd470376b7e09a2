// A child process commits numbered editions of every save and the preferences until SIGKILL ends it. Each file must
// then hold, whole, the last edition that the child finished, or every file the one after it: never a mixture.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Strings.h"
#include "engine/io/CommitRecord.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/SaveFile.h"
#include "soak/Runs.h"

namespace vireo::soak {
namespace {

constexpr std::string_view kPrefKey = "edition";
constexpr int kLongestLifeMicroseconds = 60'000;

/// Makes every number, text and length depend on the edition, so that no mixture of two editions passes for one.
void Stamp(Value value, int edition) {
    const Type::Kind kind = value.type->kind;
    if (kind == Type::Int || kind == Type::Long || kind == Type::String) value.Parse(std::to_string(edition));
    if (kind == Type::List) value.Resize(1 + edition % 3);
    if (kind == Type::Map) {
        value.Resize(0);
        value.Entry(edition);
    }
    if (kind == Type::Record) {
        const FieldList fields = value.Fields();
        for (int i = 0; i < fields.Count(); ++i) Stamp(fields.At(i), edition);
    } else if (value.type->item) {
        for (int i = 0; i < value.Count(); ++i) Stamp(value.Item(i), edition);
    }
}

void SaveEdition(int edition) {
    for (const AnySaveFile* file : AnySaveFile::All()) Stamp(file->Root(), edition);
    Prefs::SetInt(kPrefKey, edition);
    if (!AnySaveFile::Commit()) throw Error("the saves cannot be written");
}

/// Tells the parent of each edition once all of it is written.
[[noreturn]] void SaveForever(const AppOptions& options, int edition, int pipe) try {
    const App app(options);
    for (;; ++edition) {
        SaveEdition(edition);
        if (write(pipe, &edition, sizeof edition) != sizeof edition) _exit(EXIT_FAILURE);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    _exit(EXIT_FAILURE);
}

/// Gives the last edition that was finished.
int RunAndKill(const AppOptions& options, int edition, int microseconds) {
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0) throw Error("cannot start a process");
    if (child == 0) SaveForever(options, edition, ends[1]);
    close(ends[1]);
    const auto hear = [&] { return read(ends[0], &edition, sizeof edition) == sizeof edition; };
    if (hear()) usleep(microseconds);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (hear()) continue;
    close(ends[0]);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw Error("the saving process ended by itself");
    return edition;
}

bool Holds(const std::string& loaded, const AnySaveFile& file, int edition) {
    Stamp(file.Root(), edition);
    return WriteJson(file.Root()).Dump() == loaded;
}

void CheckFiles(const AppOptions& options, int finished, Figures& figures) {
    // Before the launch puts in place what the frame's record of a commit cut off holds: a file left to rename, or
    // one that is not yet as the record has it.
    const auto isUnfinished = [](const std::string& name) { return name.ends_with(".tmp"); };
    const std::string journal = options.dataFolder + "/" + std::string(DataFolder::kJournalName);
    const DataFolder::ReadRecord record = DataFolder::ParseRecord(Files::Exists(journal) ? Files::Read(journal) : "");
    const bool isInsideACommit =
        std::ranges::any_of(Files::List(options.dataFolder), isUnfinished) ||
        std::ranges::any_of(record.changes, [&](const DataFolder::Change& change) {
            const std::string path = options.dataFolder + "/" + change.name;
            return change.bytes ? !Files::Exists(path) || Files::Read(path) != *change.bytes : Files::Exists(path);
        });
    figures.counts["kills inside a commit"] += isInsideACommit;
    const App app(options);
    std::map<bool, List<std::string>> byState;
    for (const AnySaveFile* file : AnySaveFile::All()) {
        if (file->IsNew()) throw Error("{} does not load", file->FileName());
        const std::string loaded = WriteJson(file->Root()).Dump();
        const bool isOld = Holds(loaded, *file, finished);
        if (!isOld && !Holds(loaded, *file, finished + 1)) throw Error("{} is neither old nor new", file->FileName());
        byState[isOld].push_back(file->FileName());
    }
    const int pref = Prefs::GetInt(kPrefKey, -1);
    if (pref != finished && pref != finished + 1) throw Error("the preferences are neither old nor new");
    byState[pref == finished].push_back(std::string(Prefs::kFileName));
    if (byState.size() > 1)
        throw Error("the commit is torn: {} old, {} new", Join(byState[true], " "), Join(byState[false], " "));
    ++figures.counts[byState.contains(true) ? "commits found old" : "commits found new"];
}

}  // namespace

Figures KillWhileSaving(uint64_t seed, int kills) {
    const TempFolder folder;
    const AppOptions options{.dataFolder = folder.Path(), .seed = seed, .now = StartOfLife(seed)};
    RandomSource dice(seed);
    Figures figures;
    for (int edition = 0; figures.counts["kills"] < kills; ++figures.counts["kills"]) {
        edition = RunAndKill(options, edition + 2, dice.Range(0, kLongestLifeMicroseconds));
        CheckFiles(options, edition, figures);
    }
    return figures;
}

}  // namespace vireo::soak
