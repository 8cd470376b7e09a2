/*
 * Follows a booster from the tap on its button to the moment it is spent. `UseTool` offers a
 * purchase, disarms or arms, and `m_toolIndex` holds the armed booster between events. While it is
 * set, the layer over the board is active, and a tap there or on the shuffle button comes back as
 * `BoostClick`, which charges the stock, applies the booster and calls `HidePanel`. Leaving the
 * armed state goes through `HidePanel`, which puts the button and the layers back. In a tutorial,
 * `ArmInTutorial` and `PassTutorialGate` narrow the choice of booster and cell.
 */
#include "board/boosters/GameToolCtrl.h"

#include "board/boosters/ToolPanel.h"
#include "core/Core.h"
#include "map/popups/BoosterLayer.h"
#include "platform/analytics/OrvaneSdk.h"
#include "rules/AlgorithmGuide.h"

namespace vireo {
namespace {

/// The purchase popup lists the three pre-level boosters first.
constexpr int kFirstShopIndex = 3;
/// The board stays lit, above the panel.
constexpr int kLitBoardOrder = 10;

int StockOf(int index) {
    return SaveManager::GetTool(kBoosters[index].type).num;
}

bool IsUnlocked(int index) {
    return Global().curLevel >= kBoosters[index].unlockLevel;
}

bool BoardTakesBoosters() {
    const Ref<GameControl> board = GameControl::Current();
    return board && board->m_touchEnble && !board->IsEnding() && !board->m_coloring && !board->m_gaming &&
           !board->m_shuffling;
}

}  // namespace

DEFINE_COMPONENT(GameToolCtrl)

void GameToolCtrl::Start() {
    Listen(this, Event::BoostClick, &GameToolCtrl::BoostClick);
    Listen(this, Event::HidePanel, &GameToolCtrl::HidePanel);
    Listen(this, Event::BuyToolAction, &GameToolCtrl::BuyToolAction);
    Listen(this, Event::ChangeCoin, &GameToolCtrl::OnChangeCoin);

    for (int index = 0; index < kBoosterCount; ++index) {
        // Kept before a button is ever moved to the panel, because `HidePanel` puts it back from
        // here.
        m_homes[index] = m_toolBtns[index]->Place();
        m_toolBtns[index]->OnClick(this, [this, index] { UseTool(index); });
        if (!IsUnlocked(index)) Lock(index);
        if (index == BoosterUnlockedAt(Global().curLevel)) SetToolFree(index);
        ShowStock(index);
    }
}

void GameToolCtrl::Update() {
    // A move refuses boosters only for a moment, and the bar stays lit through it. From the level's end on it refuses
    // them for good, unless a revive resumes play, and so it looks off.
    const Ref<GameControl> board = GameControl::Current();
    const bool ending = board && board->IsEnding();
    if (ending == m_greyed) return;
    m_greyed = ending;
    for (int index = 0; index < kBoosterCount; ++index) {
        // Locked buttons are passed over, or a revive would switch them on along with the rest.
        if (IsUnlocked(index)) m_toolBtns[index]->SetInteractable(!ending);
    }
}

void GameToolCtrl::Lock(int index) {
    const Ref<Button>& button = m_toolBtns[index];
    button->SetInteractable(false);
    button->Find("icon")->SetActive(false);
    button->Find("suo")->SetActive(true);
    button->Find<Text>("suo/level")->SetText("Level {}", kBoosters[index].unlockLevel);
}

void GameToolCtrl::SetToolFree(int index) {
    m_toolFree[index] = true;
    m_toolBtns[index]->Find("freebg")->SetActive(true);
    ShowStock(index);
}

void GameToolCtrl::ShowStock(int index) {
    const int stock = StockOf(index);
    const Ref<Image> badge = m_toolBtns[index]->Find<Image>("numbg");
    // The armed booster's badge is hidden too, so this has to run again after `m_toolIndex`
    // changes, as `ShowPanel` and `HidePanel` see to.
    badge->SetActive(IsUnlocked(index) && !m_toolFree[index] && index != m_toolIndex);
    badge->SetSprite(m_addSps[stock > 0 ? 0 : 1]);
    badge->Find<Text>("Text")->SetText(stock > 0 ? std::to_string(stock) : "");
    badge->Find("plus")->SetActive(stock <= 0);
}

void GameToolCtrl::OnChangeCoin() {
    for (int index = 0; index < kBoosterCount; ++index) ShowStock(index);
}

void GameToolCtrl::BuyToolAction(int shopIndex) {
    // Shop index 3 is the hammer, 3 - 3 = 0, and 6 is the dice. The pre-level boosters, 0 to 2,
    // come out negative and are ignored.
    const int index = shopIndex - kFirstShopIndex;
    Log::Info("index {}", index);
    if (index < 0) return;
    OnChangeCoin();
    UseTool(index);
}

void GameToolCtrl::UseTool(int index) {
    if (!BoardTakesBoosters()) return;
    AudioManger::PlayButtonSound();
    const bool inLesson = AlgorithmGuide::Instance().GuideSwitch;
    // A lesson takes only the booster that it teaches, and once that is armed it waits for the board.
    if (inLesson && (m_toolIndex != kNone || !m_toolFree[index])) return;
    if (inLesson) return ArmInTutorial(index);
    if (StockOf(index) <= 0 && !m_toolFree[index]) return OfferPurchase(index);
    // A tap on a booster while one is armed disarms and does not switch. The stock test comes
    // first, so a booster that has run out still opens the shop.
    if (m_toolIndex != kNone) return HidePanel();
    Arm(index);
    ShowPanel(index);
}

void GameToolCtrl::OfferPurchase(int index) {
    const auto offer = Instantiate<BoosterLayer>("UI/layer/BoosterLayer", Global().UIRoot);
    offer->InitTool(index + kFirstShopIndex);
    offer->ShowCoin();
}

void GameToolCtrl::Arm(int index) {
    m_toolIndex = index;
    m_boardLayer->SetActive(true);
}

void GameToolCtrl::ArmInTutorial(int index) {
    Arm(index);
    m_toolBtns[index]->SetParent(m_toolBg);
    AlgorithmGuide& guide = AlgorithmGuide::Instance();
    guide.HideGuide();
    guide.ShowGuide();
    if (index != kDiceIndex) return;

    // The dice needs no cell, so its lesson goes on at the panel's shuffle button, with the
    // backdrop locked so that a stray tap does not disarm it.
    ShowPanel(index);
    m_toolPanel->SetLocked(true);
    guide.GuideSwitch = true;
    // The shuffle button reports cell (0, 0).
    guide.Guide_Arr[0][0] = 1;
    m_tutorialArrow = AlgorithmGuide::AddJianTou(m_toolPanel->shuffleBtn);
}

void GameToolCtrl::ShowPanel(int index) {
    m_toolPanel->Show(index, m_toolBtns[index]->WorldPosition());
    m_toolBtns[index]->SetParent(m_toolPanel);
    m_boardLayer->Parent()->SetSortingOrder(kLitBoardOrder);
    ShowStock(index);
}

void GameToolCtrl::HidePanel() {
    // Cleared first, so that a second call returns at once and `ShowStock` below can show this
    // booster's badge again.
    const int index = std::exchange(m_toolIndex, kNone);
    if (index == kNone) return;
    m_toolPanel->SetActive(false);
    m_boardLayer->SetActive(false);
    m_boardLayer->Parent()->ClearSortingOrder();
    m_toolBtns[index]->SetParent(m_toolBg, false);
    m_toolBtns[index]->Place() = m_homes[index];
    ShowStock(index);
}

bool GameToolCtrl::PassTutorialGate(CellPos cell) {
    AlgorithmGuide& guide = AlgorithmGuide::Instance();
    if (!guide.GuideSwitch) return true;
    // The dice passes whatever the cell; another booster needs a cell that the guide has marked.
    if (m_toolIndex != kDiceIndex && guide.Guide_Arr[cell] == 0) return false;

    guide.Guide_Arr[cell] = 0;
    guide.HideGuide();
    m_toolPanel->SetLocked(false);
    if (m_tutorialArrow) m_tutorialArrow->Destroy();
    return true;
}

void GameToolCtrl::BoostClick(Vec2 position) {
    const CellPos cell{static_cast<int>(position.x), static_cast<int>(position.y)};
    if (m_toolIndex == kNone || !PassTutorialGate(cell)) return;
    // An earlier booster may have decided the level while this one was armed.
    if (GameControl::Current()->IsEnding()) return HidePanel();

    const RewardType type = kBoosters[m_toolIndex].type;
    // A free booster touches neither the stock nor the analytics. The event counts from 1, so the
    // hammer is "boost_1".
    if (!m_toolFree[m_toolIndex]) {
        OrvaneSdk::UseBoostsEvent(fmt::format("boost_{}", m_toolIndex + 1), "Use", 1);
        SaveManager::UseTool(type, 1);
    }
    ApplyBooster(type, cell);
    HidePanel();
}

}  // namespace vireo
