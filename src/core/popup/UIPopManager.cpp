#include "core/popup/UIPopManager.h"

#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "races/race/SkyRaceManager.h"

namespace vireo {
namespace {

using Condition = PopUIData::Condistion;

constexpr int kMaxEventsBetweenLevels = 4;

enum class When { Always, AtLogin, AfterLevel, Never };
enum class Root { Lower, Upper };
enum class Walk { Stop, GoOn };

struct AutoPopup {
    const char* name;
    When when;
    const char* path;
    Root root = Root::Lower;
    Walk walk = Walk::Stop;

    bool OpensUnder(Condition condition) const {
        return when == When::Always || when == (condition == Condition::login ? When::AtLogin : When::AfterLevel);
    }
};

/// In the order of `PopLayerName`.
constexpr Array<AutoPopup, static_cast<int>(PopLayerName::ChooseOnePack) + 1> kPopups{{
    {"VireoPassStart", When::Always, "UI/vireopass/VireoStart", Root::Upper},
    {"VireoPassFinish", When::Always, "UI/vireopass/VireoFinish"},
    {"VireoPassUI", When::AfterLevel, "UI/vireopass/VireoPass"},
    {"RemoveAdPack", When::AfterLevel, "UI/pack/RemoveAds2", Root::Upper},
    {"CirclePack", When::AfterLevel, "UI/pack/CirclePack"},
    {"BookStart", When::Always, "UI/book/BookTreasure1", Root::Upper},
    {"StartLayer", When::AfterLevel, "UI/layer/StartLayer"},
    {"CarnieReward", When::AfterLevel, "UI/pack/CarnieReward"},
    {"GrandaPack", When::AfterLevel, "UI/pack/GrandpaPack"},
    {"TeamPack", When::AfterLevel, "UI/pack/TeamPack"},
    {"TeamUnlock", When::AfterLevel, "team/TeamUnlock"},
    {"SkyRace", When::AfterLevel, ""},
    {"SkyRace2", When::AfterLevel, ""},
    {"Rate", When::AfterLevel, "UI/layer/RateLayer"},
    {"ChangeName", When::AfterLevel, ""},
    {"TrickortreatPack", When::Never, ""},
    {"WelcomeGift", When::AtLogin, "UI/layer/WelcomeGift"},
    {"ChristmasBells", When::Always, "UI/pack/ChristmasBells"},
    {"BlackFriday", When::Always, "UI/pack/BlackFriday"},
    {"HunderdLevel", When::AfterLevel, "UI/pack/100LvPack"},
    {"Bingo", When::Always, "UI/LuckyBingo/LuckyBingo"},
    {"ActiveSuperBall", When::AfterLevel, "UI/SuperBall/ActiveSuperBall"},
    {"BoxingFinish", When::Always, "UI/BoxingDuel/BoxingDuelStart"},
    {"SuperBall", When::Always, "UI/SuperBall/SuperBall"},
    {"PiggyBank", When::Always, "UI/piggy/PiggyBank"},
    {"StarterPack", When::Always, "UI/pack/StarterPack"},
    {"VireoPassBuy", When::AfterLevel, "UI/vireopass/BuyPassLayer", Root::Upper},
    {"CrazyGift", When::Always, "UI/NewView/BreakIcePack"},
    {"CouponLayer", When::Always, "UI/NewView/ScratchLayer"},
    {"TaskLayer", When::Always, "UI/task/TaskLayer"},
    {"Merge", When::Always, "UI/merge/MergeScene"},
    {"Animal", When::Always, "UI/animals/SaveAnimals"},
    {"CardPark", When::Always, "Prefabs/PasterStart"},
    {"BigCatchPack", When::Always, "UI/pack/BigCatchPack", Root::Lower, Walk::GoOn},
    {"IcecreamMerge", When::Always, "UI/icecream_merge/MergeIceCreamScene", Root::Lower, Walk::GoOn},
    {"WeekendPack", When::Always, "UI/pack/WeekendPack", Root::Lower, Walk::GoOn},
    {"ChooseOnePack", When::Always, "UI/pack/ChooseOnePack", Root::Lower, Walk::GoOn},
}};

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
    Log::Info("AddPopList: {}", PopupOf(key).name);
    if (!Queued().Contains(key)) Instance().m_popLists.push_back(key);
}

void UIPopManager::AddPopListFirst(PopLayerName key) {
    Log::Info("AddPopListFirst: {}", PopupOf(key).name);
    if (!Queued().Contains(key)) Instance().m_popLists.Insert(0, key);
}

void UIPopManager::RemovePopList(PopLayerName key) {
    Log::Info("RemovePopList: {}", PopupOf(key).name);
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
    Log::Info("ui_pop_event : {}", ValueOf(m_condition).ToText());

    // From a copy: a popup may change the queue as it wakes.
    for (const PopLayerName key : List<PopLayerName>(m_popLists)) {
        const AutoPopup& popup = PopupOf(key);
        if (m_condition != Condition::login) Log::Info("{}", popup.name);
        if (!popup.OpensUnder(m_condition)) continue;
        Guarded([key] { Show(key); });
        m_popLists.Remove(key);
        if (popup.walk == Walk::Stop) return;
    }
}

}  // namespace vireo
