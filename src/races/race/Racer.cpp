/*
 * Fills in the name, logo and levels that lanes and panel items have in common; their callers
 * choose which level to show.
 */
#include "races/race/Racer.h"

#include "races/race/SkyRaceManager.h"
#include "team/TeamLogo.h"
#include "team/UserManager.h"

namespace vireo {

DEFINE_COMPONENT(Racer)

void Racer::ShowPlayer(int level) {
    const UserConfig& profile = UserManager::GetUserConfig();
    const SkyRaceData& race = SkyRaceManager::GetSkyRaceData();
    nameText->SetText(profile.userInfo.name.empty() ? "Own" : profile.userInfo.name);
    TeamLogo::Show(teamImage, profile.teamLogo);
    isOwn = true;
    startLevel = race.startLevel;
    currLevel = level;
    EndCount = race.EndCount;
}

void Racer::ShowRival(const SkyRaceUserInfo& info, int level) {
    nameText->SetText(info.name.empty() ? "User" : info.name);
    TeamLogo::Show(teamImage, info.teamImage);
    // Each rival counts from its own start: 30 to 33 is a progress of 3, the same as 20 to 23 for
    // another.
    startLevel = info.startLevel;
    currLevel = level;
    EndCount = SkyRaceManager::GetSkyRaceData().EndCount;
}

}  // namespace vireo
