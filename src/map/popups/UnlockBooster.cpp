/*
 * Grants the boosters in `InitTool`, before the player presses anything, and leaves the show of
 * their arrival to `OnDestroy`, which runs however the popup is closed.
 */
#include "map/popups/UnlockBooster.h"

#include "core/Core.h"
#include "core/data/BoosterConfig.h"
#include "core/popup/UIManager.h"

namespace vireo {
namespace {

constexpr int kGiftedBoosters = 3;

}  // namespace

DEFINE_COMPONENT(UnlockBooster)

void UnlockBooster::InitTool(int index) {
    // `index` counts from Hammer, whereas the config's list starts at reward type 1, hence `type -
    // 1` below.
    const int type = static_cast<int>(RewardType::Hammer) + index;
    m_type = static_cast<RewardType>(type);
    SaveManager::AddTool(m_type, kGiftedBoosters, true);
    m_titleImage->SetSprite(m_titleSprs[index]);
    m_titleImage->SetNativeSize();
    m_iconImage->SetSprite(RewardSprite(m_type));
    m_detailText->SetText(BoosterConfig::Load().boosterDatas[type - 1].detail);
}

void UnlockBooster::Start() {
    m_closeBtn->OnClick(this, &UnlockBooster::OnCloseEvent);
    m_okBtn->OnClick(this, &UnlockBooster::OnCloseEvent);
    // The next popup waits until the boosters have flown in.
    GetComponent<UIInterface>()->SetIsReward(true);
}

void UnlockBooster::OnDestroy() {
    // When the whole scene goes, there is nothing left to show the fly-in on; the grant stands
    // regardless.
    if (Scene::IsUnloading()) return;
    Trigger(Event::OnGetReward, RewardConfig{.list = List<RewardStep>(kGiftedBoosters, {m_type, 1})});
}

}  // namespace vireo
