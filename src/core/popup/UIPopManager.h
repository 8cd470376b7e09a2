#pragma once

#include "core/base/Singleton.h"
#include "core/popup/PopUIData.h"

namespace vireo {

/// The popups that open by themselves on the map, with fixed numbers: a new one goes at the end. Each has its row in
/// `kPopups` (UIPopManager.cpp) at the same place, which the build checks.
enum class PopLayerName {
    VireoPassStart,
    VireoPassFinish,
    VireoPassUI,
    RemoveAdPack,
    CirclePack,
    BookStart,
    StartLayer,
    CarnieReward,
    GrandaPack,
    TeamPack,
    TeamUnlock,
    SkyRace,
    SkyRace2,
    Rate,
    ChangeName,
    TrickortreatPack,
    WelcomeGift,
    ChristmasBells,
    BlackFriday,
    HunderdLevel,
    Bingo,
    ActiveSuperBall,
    BoxingFinish,
    SuperBall,
    PiggyBank,
    StarterPack,
    VireoPassBuy,
    CrazyGift,
    CouponLayer,
    TaskLayer,
    Merge,
    Animal,
    CardPark,
    BigCatchPack,
    IcecreamMerge,
    WeekendPack,
    ChooseOnePack,
};

/// The queue of automatic popups. Features put a name in; each `Event::UiPopEvent` opens the first that its condition
/// accepts, and every popup that closes sends the event again, until four have been handled since the last level. The
/// four are shared by every feature: a name that stops the walk takes one from the names behind it.
class UIPopManager : public SingletonMonoBase<UIPopManager> {
    COMPONENT(UIPopManager, Component)

public:
    /// Brings the queue to life, so that it hears the map's first event.
    static void Init() { Instance(); }

    /// A name that is already queued keeps its place.
    static void AddPopList(PopLayerName key);
    static void AddPopListFirst(PopLayerName key);
    /// Unless it has been queued in this launch already. For a popup shown once: the queue is not saved, so the next
    /// launch queues it again while a kill, or the limit of four, has kept it from opening.
    static void AddPopListOnce(PopLayerName key);
    static void RemovePopList(PopLayerName key);
    /// Opens nothing more until a level has started; the names keep their places.
    static void HoldUntilNextLevel();
    static const List<PopLayerName>& Queued() { return Instance().m_popLists; }
    /// Whether the queue opens popups of this template (a numbered one by its stem): one that it owes the player once
    /// asked to show it.
    static bool Opens(std::string_view path);

private:
    void Awake() override;
    void UIPopEvent(PopUIData::Condistion condition);

    List<PopLayerName> m_popLists;
    /// Every name queued since the launch.
    List<PopLayerName> m_everQueued;
    PopUIData::Condistion m_condition = PopUIData::Condistion::login;
};

}  // namespace vireo
