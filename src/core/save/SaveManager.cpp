#include "core/save/SaveManager.h"

#include "engine/base/Log.h"
#include "engine/io/SaveFile.h"

namespace vireo {
namespace {

const SaveFile<SaveData> kMainSave{"GameConfig.save"};
constexpr float kMergeSeconds = 0.1f;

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
