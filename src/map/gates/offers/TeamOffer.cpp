// The packs for members of a team, from Saturday to Monday.

#include "map/gates/Gates.h"
#include "team/UserManager.h"

namespace vireo {
namespace {

constexpr int kFirstLevel = 30;

bool TeamPackRuns() {
    return DateTime::Now().AddDays(1).DayOfWeek() <= Tuesday && UserManager::GetUserInfo().teamId != 0 &&
           SaveManager::GetGameProgress().team_start_day == WeekOfTomorrow();
}
POPUP_CHECKS(TeamPack, .stillApplies = TeamPackRuns);

}  // namespace

void InitTeamPackBtn(MapEntry& entry) {
    // Weekdays count from Sunday, so the shift by a day turns Saturday, Sunday and Monday into the
    // three lowest values, and one comparison covers them. `TeamPackRuns` must use the same shift.
    const bool isOpen = entry.now.AddDays(1).DayOfWeek() <= Tuesday;
    if (entry.level < kFirstLevel || !isOpen || UserManager::GetUserInfo().teamId == 0) return;
    GameProgress& progress = SaveManager::GetGameProgress();
    // Reached only with a team, so a player who joins during the offer still gets the reset and
    // the popup.
    if (Renew(progress.team_start_day, WeekOfTomorrow())) {
        progress.buySuperTeamPack = progress.buyVireoTeamPack = progress.buyStarTeamPack = 0;
        UIPopManager::AddPopList(PopLayerName::TeamPack);
    }
    entry.AddButton(entry.right, "UI/pack/TeamPackBtn");
}

}  // namespace vireo
