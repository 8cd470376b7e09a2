// What the map plays when the player comes back from a won level.

#include "core/Core.h"
#include "core/popup/UIPopManager.h"
#include "core/reward/Unshown.h"
#include "engine/io/Prefs.h"
#include "map/MainControl.h"
#include "map/popups/Rating.h"
#include "map/popups/UnlockBooster.h"

namespace vireo {
namespace {

/// The hammer, glove, cannon and dice.
constexpr Array<int, 4> kBoosterUnlockLevels{9, 15, 18, 20};
constexpr float kIconGap = 0.2f;

/// -1 on any other level.
int UnlockIndex() {
    const int* found = std::ranges::find(kBoosterUnlockLevels, Global().curLevel);
    return found == kBoosterUnlockLevels.end() ? -1 : static_cast<int>(found - kBoosterUnlockLevels.begin());
}

bool EarnsCrowns() {
    return Global().curLevel > GameConfig::OpenVireoPass;
}

/// The start screen that a win leads to belongs to the launch of that win.
POPUP_CHECKS(StartLayer, .stillApplies = ForThisLaunchOnly);

}  // namespace

void MainControl::ShowWonLevel() {
    const int multiple = SaveManager::GetGameProgress().get_item_count;
    m_won = {.level = Global().curLevel,
             .items = Global().doubleReward ? 2 * multiple : multiple,
             .left = m_leftPanel,
             .right = m_rightPanel};
}

Routine MainControl::CompleteAction() {
    co_await EndOfFrame();
    // The won level's coins, which the coin bar holds back until they land.
    if (const int coins = Unshown::Held(HeldKind::Coins); coins >= 1) {
        m_touchPanel->SetActive(true);
        StartRoutine(FlyCoin(coins));
        co_await Wait(1.2f);
    }
    if (Global().isOpenBooks) {
        if (Unshown::Held(HeldKind::BookPoints) == 0) {
            VireoPassAction();
        } else {
            StartRoutine(PlayBookAction());
        }
        co_return;
    }
    co_await Wait(0.3f);
    VireoPassAction();
    if (UnlockIndex() >= 0) {
        // The boosters are given by their popup, which a quick player must not miss.
        m_touchPanel->SetActive(true);
        co_await Wait(0.5f);
        ShowUnlockTool();
    }
    ShowRateLayer();
    EndReturn();
}

void MainControl::VireoPassAction() {
    StartRoutine(PlayAddItemAction());
    if (!EarnsCrowns()) return EndReturn();
    StartRoutine(PlayAddVireoPassCount());
}

Routine MainControl::PlayAddItemAction() {
    co_await Wait(0.4f);
    for (int i = 0; i < m_won.items; ++i) {
        ShowItemIcons(m_won);
        co_await Wait(kIconGap);
    }
    RunFlyIns(m_won);
}

Routine MainControl::PlayAddVireoPassCount() {
    co_await Wait(0.4f);
    if (m_won.items >= 1) {
        for (int i = 0; i < m_won.items; ++i) {
            FlyCrown(m_won);
            co_await Wait(kIconGap);
        }
        Trigger(Event::AddProgress);
        co_await Wait(1);
    }
    co_await Wait(0.2f);
    ShowRateLayer();
    EndReturn();
}

void MainControl::ShowUnlockTool() {
    if (const int index = UnlockIndex(); index >= 0)
        Instantiate<UnlockBooster>("UI/layer/UnlockBooster", Global().UIRoot2)->InitTool(index);
}

void MainControl::ShowRateLayer() {
    if (!Prefs::HasKey(kRatedPref) && IsRatingLevel(Global().curLevel)) UIPopManager::AddPopList(PopLayerName::Rate);
}

Routine MainControl::ShowWinStream() {
    co_await Wait(0.6f);
    m_touchPanel->SetActive(false);
    SaveManager::GetSingleData().winCount = 1;
    UIPopManager::AddPopList(PopLayerName::StartLayer);
}

void MainControl::EndReturn() {
    m_touchPanel->SetActive(false);
    Trigger(Event::UiPopEvent, PopUIData::Condistion::game_win);
}

}  // namespace vireo
