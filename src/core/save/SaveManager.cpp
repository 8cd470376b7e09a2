#include "core/save/SaveManager.h"

#include "engine/base/AppLocal.h"
#include "engine/base/Log.h"
#include "engine/io/SaveFile.h"
#include "events/animals/AnimalManager.h"

namespace vireo {
namespace {

/// A count for the rescue that follows a write of the main save, and what its task held before it.
struct JournalCount {
    int type = 0;
    int num = 0;
    int held = 0;

    RECORD(JournalCount, type, num, held)
};

/// The main save as a write of it was about to go, and the rescue's counts that follow that write; empty once they
/// are on disk.
struct MainSaveJournal {
    std::optional<SaveData> mainSave;
    List<JournalCount> counts;

    RECORD(MainSaveJournal, mainSave, counts)
};

/// By type, what `CountForRescue` has counted since the main save's last write.
struct RescueCountsDue : std::map<int, int> {};

void NoteRescueCounts();
void WriteRescueCounts();

const SaveFile<SaveData> kMainSave{"GameConfig.save", {.before = NoteRescueCounts, .after = WriteRescueCounts}};
const SaveFile<MainSaveJournal> kJournal{"MainSaveJournal.save"};
constexpr float kMergeSeconds = 0.1f;

/// Before each write of the main save that has counts to follow it: the journal notes the main save as it is written
/// and each count with what its task holds, so that a kill before they are all on disk leaves the next launch what
/// finishes them.
void NoteRescueCounts() {
    RescueCountsDue& due = AppLocal<RescueCountsDue>();
    if (due.empty() && !kJournal->mainSave) return;
    kJournal->mainSave = *kMainSave;
    for (const auto& [type, num] : std::exchange(due, {})) {
        kJournal->counts.push_back({type, num, AnimalManager::TaskCount(static_cast<AnimalTaskType>(type))});
    }
    kJournal.Save();
}

/// Once the main save is on disk: the counts that the journal notes, but for those that the rescue's save already
/// shows, as after a kill that cut off their write from the journal's end.
void WriteRescueCounts() {
    if (!kJournal->mainSave) return;
    for (const JournalCount& count : kJournal->counts) {
        const auto type = static_cast<AnimalTaskType>(count.type);
        if (AnimalManager::TaskCount(type) == count.held) AnimalManager::DOAnimalTask(type, count.num);
    }
    *kJournal = {};
    // A journal left on disk would take the main save back to this write at the next launch: it is written again
    // before the main save's next write.
    if (!kJournal.Save()) kJournal->mainSave = *kMainSave;
}

}  // namespace

SaveData& SaveManager::GetSaveData() {
    return *kMainSave;
}

BookData& SaveManager::GetBookData() {
    std::optional<BookData>& book = GetSaveData().bookData;
    return book ? *book : book.emplace();
}

void SaveManager::SaveGameData() {
    Log::Info("goto SaveGameData!");
    SaveManager& self = Instance();
    self.m_unsaved = true;
    if (!self.m_saving.IsRunning()) self.m_saving = CallAfter(AppOwner(), kMergeSeconds, Flush);
}

void SaveManager::Book() {
    SaveManager& self = Instance();
    // The booked write takes whatever a merged one waits for. Until then a `Flush` still writes at once.
    self.m_saving.Cancel();
    self.m_unsaved = true;
    kMainSave.SaveByFrameEnd();
}

void SaveManager::Flush() {
    SaveManager& self = Instance();
    self.m_saving.Cancel();
    if (self.m_unsaved) self.m_unsaved = !kMainSave.Save();
}

void SaveManager::CountForRescue(AnimalTaskType type, int num) {
    if (num <= 0 || !AnimalManager::Counts(type)) return;
    AppLocal<RescueCountsDue>()[static_cast<int>(type)] += num;
    Book();
}

void SaveManager::FinishCutOffWrite() {
    const std::optional<SaveData>& written = kJournal->mainSave;
    if (!written) return;
    Log::Info("finishing the main save's write that a kill cut off, and the rescue's counts that follow it");
    *kMainSave = *written;
    // Its hooks write the counts and empty the journal.
    kMainSave.Save();
}

void SaveManager::ResetVireoData() {
    VireoData& pass = GetVireoData();
    pass.passLv = pass.passExp = pass.getExp = pass.pigCoin = 0;
    pass.buyGoldPass = false;
    if (pass.passFreeClaimList) pass.passFreeClaimList->clear();
    if (pass.passGoldClaimList) pass.passGoldClaimList->clear();
}

void SaveManager::SetTestVireoData() {
    VireoData& pass = GetVireoData();
    pass.passLv = 30;
    pass.passExp = 0;
    pass.buyGoldPass = true;
    pass.pigCoin = 2000;
    pass.startMonth = 4;
}

}  // namespace vireo
