/*
 * Keeps the team profile in one save file and counts the lives in it; the counts read a pointer
 * that GetUserConfig sets, so they never load the file themselves.
 */
#include "team/UserManager.h"

#include "engine/io/SaveFile.h"
#include "team/TeamManager.h"

namespace vireo {
namespace {

UserConfig InitFirstData() {
    UserConfig profile;
    profile.userInfo = {.googleId = TeamManager::GetDeviceId(), .name = "User001"};
    return profile;
}

// Takes the function and not its result, because GetDeviceId needs Global and the Device service.
const SaveFile<UserConfig> kProfileSave{"UserConfig.save", InitFirstData};
const List<MyTeam::HelpInfo> kNoHelps;

}  // namespace

UserConfig& UserManager::GetUserConfig() {
    return *(Instance()._userConfig = &kProfileSave.Get());
}

void UserManager::SaveData() {
    kProfileSave.Save();
}

void UserManager::ForgetTeam() {
    UserConfig& profile = GetUserConfig();
    profile.userInfo.teamId = 0;
    profile.teamName.clear();
    profile.teamLogo.clear();
    SaveData();
}

int UserManager::GetTotalHelpCount() {
    // Counts the entries not yet used: flags of false, true, false give 2. GetLivesIdHelpCount
    // counts used ones too.
    return static_cast<int>(std::ranges::count(LoadedHelps(), false, &MyTeam::HelpInfo::isUse));
}

int UserManager::GetLivesIdHelpCount(int livesId) {
    return static_cast<int>(std::ranges::count(LoadedHelps(), livesId, &MyTeam::HelpInfo::livesId));
}

const List<MyTeam::HelpInfo>& UserManager::LoadedHelps() {
    // Null until the first GetUserConfig.
    const UserConfig* profile = Instance()._userConfig;
    return profile ? profile->helpInfoList : kNoHelps;
}

}  // namespace vireo
