#include "core/popup/UIPopManager.h"

#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "engine/base/EnumNames.h"
#include "engine/io/SaveFile.h"
#include "engine/scene/Scene.h"

namespace vireo {
namespace {

using Condition = PopUIData::Condistion;
using Pop = PopLayerName;

constexpr int kMaxEventsBetweenLevels = 4;

enum class When { Always, AtLogin, AfterLevel, Never };
enum class Root { Lower, Upper };
enum class Walk { Stop, GoOn };
/// When a popup stops being owed: as it starts, or when it says so with `UIPopManager::Seen`, for one whose showing is
/// more than its opening.
enum class Owed { UntilOpened, UntilSeen };

struct AutoPopup {
    PopLayerName key;
    When when;
    const char* path;
    Root root = Root::Lower;
    Walk walk = Walk::Stop;
    Owed owed = Owed::UntilOpened;

    bool OpensUnder(Condition condition) const {
        return when == When::Always || when == (condition == Condition::login ? When::AtLogin : When::AfterLevel);
    }
};

/// One row for each `PopLayerName`, in its order, which the build checks. What the row cannot say without including
/// the feature, such as whether an offer still runs, the feature's own code gives with `POPUP_CHECKS`.
constexpr AutoPopup kPopups[] = {
    {Pop::VireoPassStart, When::Always, "UI/vireopass/VireoStart", Root::Upper, Walk::Stop, Owed::UntilSeen},
    {Pop::VireoPassFinish, When::Always, "UI/vireopass/VireoFinish", Root::Lower, Walk::Stop, Owed::UntilSeen},
    {Pop::VireoPassUI, When::AfterLevel, "UI/vireopass/VireoPass"},
    {Pop::RemoveAdPack, When::AfterLevel, "UI/pack/RemoveAds2", Root::Upper, Walk::Stop},
    {Pop::CirclePack, When::AfterLevel, "UI/pack/CirclePack"},
    {Pop::BookStart, When::Always, "UI/book/BookTreasure1", Root::Upper},
    {Pop::StartLayer, When::AfterLevel, "UI/layer/StartLayer"},
    {Pop::CarnieReward, When::AfterLevel, "UI/pack/CarnieReward"},
    {Pop::GrandaPack, When::AfterLevel, "UI/pack/GrandpaPack"},
    {Pop::TeamPack, When::AfterLevel, "UI/pack/TeamPack"},
    {Pop::TeamUnlock, When::AfterLevel, "team/TeamUnlock"},
    {Pop::SkyRace, When::AfterLevel, ""},
    {Pop::SkyRace2, When::AfterLevel, ""},
    {Pop::Rate, When::AfterLevel, "UI/layer/RateLayer"},
    {Pop::ChangeName, When::AfterLevel, ""},
    {Pop::TrickortreatPack, When::Never, ""},
    {Pop::WelcomeGift, When::AtLogin, "UI/layer/WelcomeGift"},
    {Pop::ChristmasBells, When::Always, "UI/pack/ChristmasBells"},
    {Pop::BlackFriday, When::Always, "UI/pack/BlackFriday"},
    {Pop::HunderdLevel, When::AfterLevel, "UI/pack/100LvPack"},
    {Pop::Bingo, When::Always, "UI/LuckyBingo/LuckyBingo", Root::Lower, Walk::Stop, Owed::UntilSeen},
    {Pop::ActiveSuperBall, When::AfterLevel, "UI/SuperBall/ActiveSuperBall"},
    {Pop::BoxingFinish, When::Always, "UI/BoxingDuel/BoxingDuelStart", Root::Lower, Walk::Stop, Owed::UntilSeen},
    {Pop::SuperBall, When::Always, "UI/SuperBall/SuperBall"},
    {Pop::PiggyBank, When::Always, "UI/piggy/PiggyBank"},
    {Pop::StarterPack, When::Always, "UI/pack/StarterPack"},
    {Pop::VireoPassBuy, When::AfterLevel, "UI/vireopass/BuyPassLayer", Root::Upper},
    {Pop::CrazyGift, When::Always, "UI/NewView/BreakIcePack"},
    {Pop::CouponLayer, When::Always, "UI/NewView/ScratchLayer"},
    {Pop::TaskLayer, When::Always, "UI/task/TaskLayer"},
    {Pop::Merge, When::Always, "UI/merge/MergeScene", Root::Lower, Walk::Stop, Owed::UntilSeen},
    {Pop::Animal, When::Always, "UI/animals/SaveAnimals", Root::Lower, Walk::Stop, Owed::UntilSeen},
    {Pop::CardPark, When::Always, "Prefabs/PasterStart", Root::Lower, Walk::Stop, Owed::UntilSeen},
    {Pop::BigCatchPack, When::Always, "UI/pack/BigCatchPack", Root::Lower, Walk::GoOn},
    {Pop::IcecreamMerge, When::Always, "UI/icecream_merge/MergeIceCreamScene", Root::Lower, Walk::GoOn,
     Owed::UntilSeen},
    {Pop::WeekendPack, When::Always, "UI/pack/WeekendPack", Root::Lower, Walk::GoOn},
    {Pop::ChooseOnePack, When::Always, "UI/pack/ChooseOnePack", Root::Lower, Walk::GoOn},
};

/// A name whose row is missing or out of place fails here, and the compiler says which name it is.
template <PopLayerName key>
consteval bool HasItsRow() {
    constexpr auto place = static_cast<size_t>(key);
    static_assert(place < std::size(kPopups) && kPopups[place].key == key,
                  "kPopups needs a row for this name, at its place in PopLayerName");
    return true;
}

template <int... Places>
consteval bool EachNameHasItsRow(std::integer_sequence<int, Places...>) {
    return (HasItsRow<static_cast<PopLayerName>(Places)>() && ...);
}

static_assert(EachNameHasItsRow(std::make_integer_sequence<int, EnumeratorCount<PopLayerName>()>{}));
static_assert(std::size(kPopups) <= EnumeratorCount<PopLayerName>(),
              "kPopups has more rows than PopLayerName has names");

const AutoPopup& PopupOf(PopLayerName key) {
    return kPopups[static_cast<int>(key)];
}

constexpr int kNames = EnumeratorCount<PopLayerName>();

/// What the features' code has registered, before `main`; the same for every app after that.
struct RegisteredChecks {
    std::array<PopupChecks, kNames> checks{};
    List<std::string> faults;
};

RegisteredChecks& Registered() {
    static RegisteredChecks registered;
    return registered;
}

const PopupChecks& ChecksOf(PopLayerName key) {
    return Registered().checks[static_cast<int>(key)];
}

/// For a name that an earlier launch left.
bool StillApplies(PopLayerName key) {
    const PopupChecks& checks = ChecksOf(key);
    return !checks.stillApplies || checks.stillApplies();
}

/// Empty when there is nothing to show.
std::string TemplateOf(PopLayerName key) {
    const PopupChecks& checks = ChecksOf(key);
    return checks.opens ? checks.opens() : std::string(PopupOf(key).path);
}

/// The popup created, or none when there is nothing to show.
Ref<Object> Show(PopLayerName key) {
    const std::string path = TemplateOf(key);
    // The player may have opened it by its button already, and two copies would each give their reward.
    if (path.empty() || UIManager::FindOpen(path)) return {};
    const Ref<Object> root = PopupOf(key).root == Root::Upper ? Global().UIRoot2 : Global().UIRoot;
    const Ref<Object> popup = Instantiate(path, root);
    // Its closing is what brings the next popup.
    popup->GetOrAddComponent<UIInterface>();
    return popup;
}

/// The names owed, by their numbers, which are fixed.
struct OwedPopupsData {
    List<int> names;
    /// Those of them that were asked to go before the names waiting, which they do again at the next launch.
    List<int> first;

    RECORD(OwedPopupsData, names, first)
};

const SaveFile<OwedPopupsData> kOwedPopupsSave{"OwedPopups.save"};

}  // namespace

/// Tells the queue that a popup it created has opened: it starts only once it is shown, not while it waits hidden. One
/// that is owed until it says it has been seen, and is lost with its scene before that, waits again for its turn.
class OwedPopup : public Component {
    COMPONENT(OwedPopup, Component)

public:
    /// From the walk that created it.
    void Follow(PopLayerName name) {
        key = name;
        NoteWork();
    }

private:
    PopLayerName key{};
    /// Whether its work was done before it opened, as by its button. Noted as it is shown, before its own starts: the
    /// merge board lays itself out in memory there, which is not yet the layout on disk that its row asks for.
    bool m_isDone = false;

    void NoteWork() { m_isDone = !StillApplies(key); }
    void OnEnable() override { NoteWork(); }
    void Start() override {
        // One whose work was done before it opened is seen as it opens.
        if (PopupOf(key).owed == Owed::UntilOpened || m_isDone) UIPopManager::Instance().Opened(key);
    }

    void OnDestroy() override {
        if (PopupOf(key).owed == Owed::UntilSeen && Scene::IsUnloading()) UIPopManager::Instance().Lost(key);
    }
};

DEFINE_COMPONENT(OwedPopup)
DEFINE_COMPONENT(UIPopManager)

void UIPopManager::AddPopList(PopLayerName key) {
    Log::Info("AddPopList: {}", NameOf(key));
    Instance().Ask(key);
    if (!Queued().Contains(key)) Instance().m_popLists.push_back(key);
    Instance().WriteOwed();
}

void UIPopManager::AddPopListFirst(PopLayerName key) {
    Log::Info("AddPopListFirst: {}", NameOf(key));
    Instance().Ask(key);
    if (!Queued().Contains(key)) Instance().m_popLists.Insert(0, key);
    if (!Instance().m_first.Contains(key)) Instance().m_first.push_back(key);
    Instance().WriteOwed();
}

bool UIPopManager::Opens(std::string_view path) {
    return std::ranges::any_of(kPopups, [&](const AutoPopup& popup) {
        const std::string_view stem = popup.path;
        return !stem.empty() && path.starts_with(stem) &&
               std::ranges::all_of(path.substr(stem.size()), [](char c) { return std::isdigit(c) != 0; });
    });
}

List<std::string> UIPopManager::OwedTemplates() {
    List<std::string> paths;
    for (const PopLayerName key : Owed()) {
        if (const std::string_view path = PopupOf(key).path; !path.empty()) paths.push_back(std::string(path));
    }
    return paths;
}

void UIPopManager::RemovePopList(PopLayerName key) {
    Log::Info("RemovePopList: {}", NameOf(key));
    UIPopManager& queue = Instance();
    queue.m_popLists.Remove(key);
    queue.m_opening.Remove(key);
    queue.m_carried.Remove(key);
    queue.WriteOwed();
}

void UIPopManager::Seen(PopLayerName key) {
    UIPopManager& queue = Instance();
    // One that an earlier launch left is no longer owed; one that this launch asked for keeps its turn.
    if (queue.m_carried.Remove(key)) queue.m_popLists.Remove(key);
    queue.m_opening.Remove(key);
    queue.WriteOwed();
}

void UIPopManager::Owe(PopLayerName key) {
    UIPopManager& queue = Instance();
    if (queue.m_opening.Contains(key)) return;
    queue.m_opening.push_back(key);
    queue.WriteOwed();
}

void UIPopManager::OweFirst(PopLayerName key) {
    UIPopManager& queue = Instance();
    if (!queue.m_first.Contains(key)) queue.m_first.push_back(key);
    if (!queue.m_opening.Contains(key)) queue.m_opening.push_back(key);
    queue.WriteOwed();
}

bool UIPopManager::Register(PopLayerName key, PopupChecks checks) {
    RegisteredChecks& registered = Registered();
    const int place = static_cast<int>(key);
    if (place < 0 || place >= kNames) {
        registered.faults.push_back(fmt::format("POPUP_CHECKS names {}, which has no row in kPopups", place));
    } else if (registered.checks[place].stillApplies || registered.checks[place].opens) {
        registered.faults.push_back(fmt::format("{}: POPUP_CHECKS is given twice", NameOf(key)));
    } else {
        registered.checks[place] = checks;
    }
    return true;
}

List<std::string> UIPopManager::RowFaults() {
    List<std::string> faults = Registered().faults;
    for (const AutoPopup& popup : kPopups) {
        if (popup.owed == Owed::UntilSeen && !ChecksOf(popup.key).stillApplies)
            faults.push_back(
                fmt::format("{} is owed until seen, so its POPUP_CHECKS needs .stillApplies: whether its "
                            "work is still to do",
                            NameOf(popup.key)));
    }
    return faults;
}

void UIPopManager::HoldUntilNextLevel() {
    Global().popLayerNum = kMaxEventsBetweenLevels;
}

List<PopLayerName> UIPopManager::Owed() {
    const UIPopManager& queue = Instance();
    List<PopLayerName> owed = queue.m_opening;
    for (const PopLayerName key : queue.m_popLists) {
        if (!owed.Contains(key)) owed.push_back(key);
    }
    return owed;
}

void UIPopManager::Awake() {
    Listen(this, Event::UiPopEvent, &UIPopManager::UIPopEvent);
    // Once a launch: a queue that the engine makes anew in the run starts empty, as the one it replaces had emptied.
    struct Launch {
        bool isCarriedTaken = false;
    };
    if (std::exchange(AppLocal<Launch>().isCarriedTaken, true)) return;
    for (const int number : kOwedPopupsSave->names) {
        const auto key = static_cast<PopLayerName>(number);
        if (number < 0 || number >= static_cast<int>(std::size(kPopups)) || m_carried.Contains(key)) continue;
        m_carried.push_back(key);
        m_popLists.push_back(key);
        if (kOwedPopupsSave->first.Contains(number)) m_first.push_back(key);
    }
}

void UIPopManager::Ask(PopLayerName key) {
    // Until the first walk it takes the place that this launch gives it.
    if (m_carried.Remove(key) && !m_isCarriedBehind) m_popLists.Remove(key);
}

void UIPopManager::Opened(PopLayerName key) {
    if (m_opening.Remove(key)) WriteOwed();
}

void UIPopManager::Lost(PopLayerName key) {
    if (!m_opening.Remove(key)) return;
    if (!m_popLists.Contains(key)) m_popLists.Insert(0, key);
    WriteOwed();
}

void UIPopManager::WriteOwed() {
    List<int> names, first;
    const List<PopLayerName> owed = Owed();
    std::erase_if(m_first, [&owed](PopLayerName key) { return !owed.Contains(key); });
    for (const PopLayerName key : owed) {
        names.push_back(static_cast<int>(key));
        if (m_first.Contains(key)) first.push_back(static_cast<int>(key));
    }
    if (names == kOwedPopupsSave->names && first == kOwedPopupsSave->first) return;
    kOwedPopupsSave->names = std::move(names);
    kOwedPopupsSave->first = std::move(first);
    // A failure is logged, and the next change tries again.
    kOwedPopupsSave.Save();
}

void UIPopManager::UIPopEvent(Condition condition) {
    if (condition != Condition::keep) m_condition = condition;
    if (Global().popLayerNum >= kMaxEventsBetweenLevels) return;
    ++Global().popLayerNum;
    Log::Info("ui_pop_event : {}", NameOf(m_condition));

    // What the last launch left waits behind what this one's entry has asked for, which keeps its turns as before;
    // a name that was asked to go first goes before them again.
    if (!std::exchange(m_isCarriedBehind, true)) {
        List<PopLayerName> ahead;
        for (const PopLayerName key : m_carried) {
            if (!m_popLists.Remove(key)) continue;
            if (m_first.Contains(key)) {
                ahead.push_back(key);
            } else {
                m_popLists.push_back(key);
            }
        }
        for (int place = 0; place < ahead.Count(); ++place) m_popLists.Insert(place, ahead[place]);
    }

    // From a copy: a popup may change the queue as it wakes.
    for (const PopLayerName key : List<PopLayerName>(m_popLists)) {
        const AutoPopup& popup = PopupOf(key);
        if (m_condition != Condition::login) Log::Info("{}", NameOf(key));
        if (!popup.OpensUnder(m_condition)) continue;
        if (m_carried.Remove(key) && !StillApplies(key)) {
            Log::Info("No longer owed: {}", NameOf(key));
            m_popLists.Remove(key);
            WriteOwed();
            continue;
        }
        Ref<Object> shown;
        Guarded([key, &shown] { shown = Show(key); });
        m_popLists.Remove(key);
        if (shown && !shown->IsDoomed() && !m_opening.Contains(key)) {
            m_opening.push_back(key);
            shown->AddComponent<OwedPopup>()->Follow(key);
        }
        WriteOwed();
        if (popup.walk == Walk::Stop) return;
    }
}

}  // namespace vireo
