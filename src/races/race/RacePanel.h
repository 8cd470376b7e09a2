#pragma once

#include "engine/ui/Button.h"
#include "races/race/Racer.h"

namespace vireo {

/// One racer in the start screen's panel.
class SkyBeginItem : public Racer {
    COMPONENT(SkyBeginItem, Racer, rankImage, rankSprites)

public:
    void InitOwnData();
    void InitData(const SkyRaceUserInfo& info);
    void UpdateLevel(int level);
    void SetRank(int index);
    bool IsAheadOf(const SkyBeginItem& other) const { return Progress() > other.Progress(); }

private:
    Ref<Image> rankImage;
    List<Sprite> rankSprites;
};

/// Base of the race's panel on the level's start screen: the standings, or an offer to start.
class RacePanel : public Component {
    COMPONENT(RacePanel, Component, ownUserItem, userListItems, startPanel, rankPanel, caihongObj, startBtn)

public:
    void OnJumpSkyRace();
    ACTIONS(RacePanel, &RacePanel::OnJumpSkyRace)
    /// Takes the rivals' levels from a reply of the social server.
    void UpdateUsersAction(const std::string& code);

protected:
    /// So many finishers queue the race screen.
    virtual int FinishersToEnd() const = 0;

private:
    void OnEnable() override;
    void Start() override;
    /// Shows the standings in place of the offer.
    void StartRaceActivity();
    void InitView();
    void UpdateUsers();
    void InitOwnBalloon();
    void SetRank();
    void OnStartEvent();

    Ref<SkyBeginItem> ownUserItem;
    /// In the order of the record's rivals.
    List<Ref<SkyBeginItem>> userListItems;
    Ref<Object> startPanel, rankPanel;
    /// The finish line, which stands among the racers.
    Ref<Object> caihongObj;
    Ref<Button> startBtn;
};

}  // namespace vireo
