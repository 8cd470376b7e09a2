#include "core/popup/UIPopManager.h"

#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "engine/base/EnumNames.h"
#include "races/race/SkyRaceManager.h"

namespace vireo {
namespace {

using Condition = PopUIData::Condistion;
using Pop = PopLayerName;

constexpr int kMaxEventsBetweenLevels = 4;

enum class When { Always, AtLogin, AfterLevel, Never };
enum class Root { Lower, Upper };
enum class Walk { Stop, GoOn };

struct AutoPopup {
    PopLayerName key;
    When when;
    const char* path;
    Root root = Root::Lower;
    Walk walk = Walk::Stop;

    bool OpensUnder(Condition condition) const {
        return when == When::Always || when == (condition == Condition::login ? When::AtLogin : When::AfterLevel);
    }
};

/// One row for each `PopLayerName`, in its order, which the build checks.
constexpr AutoPopup kPopups[] = {
    {Pop::VireoPassStart, When::Always, "UI/vireopass/VireoStart", Root::Upper},
    {Pop::VireoPassFinish, When::Always, "UI/vireopass/VireoFinish"},
    {Pop::VireoPassUI, When::AfterLevel, "UI/vireopass/VireoPass"},
    {Pop::RemoveAdPack, When::AfterLevel, "UI/pack/RemoveAds2", Root::Upper},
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
    {Pop::Bingo, When::Always, "UI/LuckyBingo/LuckyBingo"},
    {Pop::ActiveSuperBall, When::AfterLevel, "UI/SuperBall/ActiveSuperBall"},
    {Pop::BoxingFinish, When::Always, "UI/BoxingDuel/BoxingDuelStart"},
    {Pop::SuperBall, When::Always, "UI/SuperBall/SuperBall"},
    {Pop::PiggyBank, When::Always, "UI/piggy/PiggyBank"},
    {Pop::StarterPack, When::Always, "UI/pack/StarterPack"},
    {Pop::VireoPassBuy, When::AfterLevel, "UI/vireopass/BuyPassLayer", Root::Upper},
    {Pop::CrazyGift, When::Always, "UI/NewView/BreakIcePack"},
    {Pop::CouponLayer, When::Always, "UI/NewView/ScratchLayer"},
    {Pop::TaskLayer, When::Always, "UI/task/TaskLayer"},
    {Pop::Merge, When::Always, "UI/merge/MergeScene"},
    {Pop::Animal, When::Always, "UI/animals/SaveAnimals"},
    {Pop::CardPark, When::Always, "Prefabs/PasterStart"},
    {Pop::BigCatchPack, When::Always, "UI/pack/BigCatchPack", Root::Lower, Walk::GoOn},
    {Pop::IcecreamMerge, When::Always, "UI/icecream_merge/MergeIceCreamScene", Root::Lower, Walk::GoOn},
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

/// Empty when there is nothing to show.
std::string TemplateOf(PopLayerName key) {
    std::string path = PopupOf(key).path;
    switch (key) {
        case PopLayerName::SkyRace: return SkyRaceManager::PrepareStartPopup();
        case PopLayerName::SkyRace2: return SkyRaceManager::RunningScreen();
        case PopLayerName::TaskLayer: return path + std::to_string(SaveManager::GetGameProgress().task_type);
        default: return path;
    }
}

void Show(PopLayerName key) {
    const std::string path = TemplateOf(key);
    // The player may have opened it by its button already, and two copies would each give their reward.
    if (path.empty() || UIManager::FindOpen(path)) return;
    const Ref<Object> root = PopupOf(key).root == Root::Upper ? Global().UIRoot2 : Global().UIRoot;
    // Its closing is what brings the next popup.
    Instantiate(path, root)->GetOrAddComponent<UIInterface>();
}

}  // namespace

DEFINE_COMPONENT(UIPopManager)

void UIPopManager::AddPopList(PopLayerName key) {
    Log::Info("AddPopList: {}", NameOf(key));
    if (!Instance().m_everQueued.Contains(key)) Instance().m_everQueued.push_back(key);
    if (!Queued().Contains(key)) Instance().m_popLists.push_back(key);
}

void UIPopManager::AddPopListFirst(PopLayerName key) {
    Log::Info("AddPopListFirst: {}", NameOf(key));
    if (!Instance().m_everQueued.Contains(key)) Instance().m_everQueued.push_back(key);
    if (!Queued().Contains(key)) Instance().m_popLists.Insert(0, key);
}

void UIPopManager::AddPopListOnce(PopLayerName key) {
    if (!Instance().m_everQueued.Contains(key)) AddPopList(key);
}

bool UIPopManager::Opens(std::string_view path) {
    return std::ranges::any_of(kPopups, [&](const AutoPopup& popup) {
        const std::string_view stem = popup.path;
        return !stem.empty() && path.starts_with(stem) &&
               std::ranges::all_of(path.substr(stem.size()), [](char c) { return std::isdigit(c) != 0; });
    });
}

void UIPopManager::RemovePopList(PopLayerName key) {
    Log::Info("RemovePopList: {}", NameOf(key));
    Instance().m_popLists.Remove(key);
}

void UIPopManager::HoldUntilNextLevel() {
    Global().popLayerNum = kMaxEventsBetweenLevels;
}

void UIPopManager::Awake() {
    Listen(this, Event::UiPopEvent, &UIPopManager::UIPopEvent);
}

void UIPopManager::UIPopEvent(Condition condition) {
    if (condition != Condition::keep) m_condition = condition;
    if (Global().popLayerNum >= kMaxEventsBetweenLevels) return;
    ++Global().popLayerNum;
    Log::Info("ui_pop_event : {}", NameOf(m_condition));

    // From a copy: a popup may change the queue as it wakes.
    for (const PopLayerName key : List<PopLayerName>(m_popLists)) {
        const AutoPopup& popup = PopupOf(key);
        if (m_condition != Condition::login) Log::Info("{}", NameOf(key));
        if (!popup.OpensUnder(m_condition)) continue;
        Guarded([key] { Show(key); });
        m_popLists.Remove(key);
        if (popup.walk == Walk::Stop) return;
    }
}

}  // namespace vireo
