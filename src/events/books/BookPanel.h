#pragma once

#include "events/album/PasterManager.h"
#include "events/books/BookBar.h"

namespace vireo {

/// The collection's bar on the map. It runs the half-week, and pays the stages that a won level's points fill.
class BookPanel : public Component {
    COMPONENT(BookPanel, Component, m_bar)

public:
    /// Rolls the bar up by the points, which it has booked and shows now, and pays every stage that they fill. Not
    /// again before the end action has run.
    void ShowScore(int num);
    /// Adds the points first.
    void SetScore(int num);
    void SetStartBtnPos(Vec2 position) { m_startBtnPos = position; }
    /// Runs once, when the next `ShowScore` has paid all.
    void SetEndAction(Action endAction) { m_endAction = std::move(endAction); }

private:
    // BookPanel.cpp
    void Start() override;
    void InitData();
    void InitUi();
    void OnClickEvent();
    void OnTimeUp();
    void BookReStart();

    // BookPayment.cpp
    Routine TakePoints(int shown);
    Routine GetReward(BookStep stage);
    Routine OfferSingleReward(BookStep stage);
    Routine OfferChest(BookStep stage);
    Routine DeliverReward(BookStep stage);
    Routine ShowNextStage(BookStep stage);
    /// For a popup: pays the stage, doubled or not, and draws the card pack that it leaves to open after the popup. A
    /// stage left unpaid by a kill is paid at the next entry.
    std::function<void(bool)> PayWhenClaimed(const BookStep& stage);
    /// For a popup's end: lets the payment go on.
    Action GoOn();
    /// The stage's card pack has closed.
    void CallBack2() { m_popupEnded = true; }
    Routine UntilPopupEnds();
    const BookStep& CurrentStage() const;

    Ref<BookBar> m_bar;

    List<BookStep> m_bookConfigs;
    Vec2 m_startBtnPos{};
    Action m_endAction;
    bool m_isPaying = false;
    bool m_popupEnded = false;
    /// The stage's card pack, drawn with its payment, to show once its popup has ended.
    List<DrawnPack> m_drawnPacks;
    /// The half-week is over; the bar restarts as soon as no payment runs.
    bool m_isTimeUp = false;
    Timer m_restart;
};

}  // namespace vireo
