/*
 * Reaches the main save through one file-level handle, and resets or fills the record of the pass
 * in place.
 */
#include "core/save/SaveManager.h"

#include "engine/io/SaveFile.h"

namespace vireo {
namespace {

const SaveFile<SaveData> kMainSave{"GameConfig.save"};

}  // namespace

SaveData& SaveManager::GetSaveData() {
    return *kMainSave;
}

BookData& SaveManager::GetBookData() {
    std::optional<BookData>& book = GetSaveData().bookData;
    // `emplace` puts a default record into the save itself, so even a read leaves `bookData`
    // present.
    return book ? *book : book.emplace();
}

void SaveManager::ResetVireoData() {
    VireoData& pass = GetVireoData();
    pass.passLv = pass.passExp = pass.getExp = pass.pigCoin = 0;
    pass.buyGoldPass = false;
    // A list that is absent stays absent.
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
