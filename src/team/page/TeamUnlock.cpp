#include "map/scene/MapPages.h"
#include "team/page/TeamControl.h"

namespace vireo {

/// Announces teams. Its buttons lead to the Join tab; a tap beside it only closes it.
class TeamUnlock : public BaseUI {
    COMPONENT(TeamUnlock, BaseUI)

public:
    void onCloseClick() {
        AudioManger::PlayButtonSound();
        Destroy();
        TurnToPage(MapPage::Team);
        // The notice may have waited in the queue until the player had found a team.
        const Ref<TeamControl> page = TeamControl::Instance();
        if (page && !page->IsShowingTeam()) page->ShowJoinView();
    }
    ACTIONS(TeamUnlock, &TeamUnlock::onCloseClick)
};
DEFINE_COMPONENT(TeamUnlock)

}  // namespace vireo
