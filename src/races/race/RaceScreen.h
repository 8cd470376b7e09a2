#pragma once

#include "core/popup/BaseUI.h"
#include "core/widgets/CountdownLabel.h"
#include "races/race/RaceLane.h"

namespace vireo {

/// Base of the two race screens. It replays what has happened since it was last open, and ranks the lanes.
class RaceScreen : public BaseUI {
    COMPONENT(RaceScreen, BaseUI, panelObj, m_closeBtn, userListItems, ownUserItem, detailText, m_timer, m_endedText)

public:
    /// Takes the rivals' levels from a reply of the social server.
    void UpdateUsersAction(const std::string& code);

protected:
    void Start() override;
    /// The close button when the player has finished, but is still on the way there.
    virtual void CloseDuringFinish() { OnCloseEvent(); }
    /// The race has ended while the screen shows it, with the player at this place, from 0.
    virtual void ShowEnd(int ownPlace);
    /// The close button's: a finished player's claim, or the way out.
    void OnCloseEvent2();

    Ref<RaceLane> ownUserItem;
    Ref<Text> detailText;
    std::string m_endedText;

private:
    void InitView();
    void UpdateUsersBalloon();
    void InitOwnBalloon();
    void SetRank();
    void OnSkyRaceOver();

    Ref<Object> panelObj;
    Ref<Button> m_closeBtn;
    /// In the order of the record's rivals.
    List<Ref<RaceLane>> userListItems;
    Ref<CountdownLabel> m_timer;
};

}  // namespace vireo
