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

/// What a popup's own code says of its row in `kPopups`, which names only its template. Registered beside the gate
/// that queues the popup, so that the queue includes nothing of the feature: `POPUP_CHECKS(Bingo, .stillApplies =
/// BingoRuns);` at namespace scope. A row without them opens its template whenever its turn comes, and is owed until
/// it opens.
struct PopupChecks {
    /// For a name that an earlier launch left: whether what the popup shows is still there, such as an offer that
    /// still runs or a board whose work is still to do. A row that says `Owed::UntilSeen` needs it.
    bool (*stillApplies)() = nullptr;
    /// The template to open now, for a row whose path is only its stem or empty; empty when there is nothing to show.
    std::string (*opens)() = nullptr;
};

/// For a popup that belongs to the launch that queued it, such as one that a launch queues again while it is owed: a
/// name that an earlier launch left is dropped.
inline bool ForThisLaunchOnly() {
    return false;
}

/// The queue of automatic popups. Features put a name in; each `Event::UiPopEvent` opens the first that its condition
/// accepts, and every popup that closes sends the event again, until four have been handled since the last level. The
/// four are shared by every feature: a name that stops the walk takes one from the names behind it.
///
/// A name stays owed until its popup has opened: the queue is written with each change, and the next launch's first
/// walk takes up the names that the last one left, in their order, behind those that its entry has queued (those asked
/// to go first go before them). One whose
/// row says it no longer applies, such as an offer whose time is over, is dropped as the walk reaches it. A popup whose
/// showing is more than its opening, such as the rescue's pointer, stays owed until it calls `Seen`.
class UIPopManager : public SingletonMonoBase<UIPopManager> {
    COMPONENT(UIPopManager, Component)

public:
    /// Brings the queue to life, so that it hears the map's first event.
    static void Init() { Instance(); }

    /// A name that is already queued keeps its place.
    static void AddPopList(PopLayerName key);
    static void AddPopListFirst(PopLayerName key);
    static void RemovePopList(PopLayerName key);
    /// Opens nothing more until a level has started; the names keep their places.
    static void HoldUntilNextLevel();
    /// From a popup that stays owed until its showing is done, such as a pointer or a layout: it has been seen, and a
    /// name that an earlier launch left is owed no more.
    static void Seen(PopLayerName key);
    /// From such a popup as its showing begins, however it was opened (by the queue, or by its button): it is owed
    /// until `Seen`, across quits and kills, and this launch does not queue it again for that.
    static void Owe(PopLayerName key);
    /// The same, and a later launch that takes it up shows it before its own names.
    static void OweFirst(PopLayerName key);
    static const List<PopLayerName>& Queued() { return Instance().m_popLists; }
    /// Whether the queue opens popups of this template (a numbered one by its stem): one that it owes the player once
    /// asked to show it.
    static bool Opens(std::string_view path);
    /// The templates of the names still owed (a numbered one by its stem), for a check that a popup kept from the
    /// player is still to come.
    static List<std::string> OwedTemplates();

    /// The names still owed: those that wait, after those that the walk has taken and whose popups have not opened.
    static List<PopLayerName> Owed();

    /// By `POPUP_CHECKS`, before `main`. Always true.
    static bool Register(PopLayerName key, PopupChecks checks);
    /// A name whose checks were given twice or for no row, and a row that needs checks and has none; empty when all
    /// is well.
    static List<std::string> RowFaults();

private:
    friend class OwedPopup;

    void Awake() override;
    void UIPopEvent(PopUIData::Condistion condition);
    /// Asked for in this launch: no longer one that an earlier launch left.
    void Ask(PopLayerName key);
    void Opened(PopLayerName key);
    /// Lost with its scene before it was seen: it waits at the head again.
    void Lost(PopLayerName key);
    void WriteOwed();

    List<PopLayerName> m_popLists;
    /// Taken by the walk, their popups created but not opened yet: hidden behind another, or not started.
    List<PopLayerName> m_opening;
    /// Left by the last launch and not asked for again in this one.
    List<PopLayerName> m_carried;
    /// Asked to go before the names waiting.
    List<PopLayerName> m_first;
    /// The first walk has put them behind the names that this launch asked for.
    bool m_isCarriedBehind = false;
    PopUIData::Condistion m_condition = PopUIData::Condistion::login;
};

}  // namespace vireo

/// At namespace scope beside the gate that queues the popup: `POPUP_CHECKS(Bingo, .stillApplies = BingoRuns);`
#define POPUP_CHECKS(Name, ...)                               \
    [[maybe_unused]] static const bool k##Name##PopupChecks = \
        ::vireo::UIPopManager::Register(::vireo::PopLayerName::Name, ::vireo::PopupChecks{__VA_ARGS__})
