/*
 * Shows which goals of a lost level were reached, and reuses StartLayer's buttons and booster
 * slots for another try. Start does not fill in the goals: AddDoneList does, and has to run first
 * because InitButtons reads the coin level flag that it may set.
 */
#include "map/level/LoseLayer.h"

#include "core/Core.h"
#include "map/level/CurrentLevel.h"
#include "map/level/LevelBooking.h"
#include "map/level/LoadingLayer.h"
#include "map/scene/TopBarFlights.h"
#include "platform/ads/SdkTool.h"
#include "platform/analytics/UserEventSdk.h"
#include "platform/config/RemoteConfigData.h"

namespace vireo {

DEFINE_COMPONENT(LoseLayer)

void LoseLayer::AddDoneList(int level, bool reached) {
    InitTarget(CurrentLevel::GoalsOf(level));
    // Each call fills the same boxes again but marks the next one: the second call marks box 1.
    const Ref<Object> mark = m_targetBox[m_goalsMarked++]->Child(0);
    if (reached) mark->GetComponent<Image>()->SetSprite(m_gouSp);
}

void LoseLayer::Start() {
    InitButtons();
    InitTool();
    AudioManger::PlaySound("ui_lose");
    UserEventSdk::FailLevel(Global().curLevel);
    if (RemoteConfigData::Instance().IsInsertAdDue()) SdkTool::ShowInsertAd();
    Listen(this, Event::OnGetReward, &LoseLayer::OnGetReward);
}

void LoseLayer::OnCloseEvent() {
    // Keeps a second tap from creating another curtain.
    if (std::exchange(isClosing, true)) return;
    AudioManger::PlayButtonSound();
    LoadingLayer::Create(Parent())->EnterMain();
}

void LoseLayer::OnGetReward(const RewardConfig& reward) {
    if (reward.unlimitLife > 0) FlyUnlimitedHeart(reward.unlimitLife, lifeObj->WorldPosition());
}

}  // namespace vireo
