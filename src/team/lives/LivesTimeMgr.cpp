/*
 * Counts down the wait of four hours after the last request for lives, ticking once a second until
 * nothing is left.
 */
#include "team/lives/LivesTimeMgr.h"

#include "core/base/Countdown.h"
#include "team/UserManager.h"

namespace vireo {
namespace {

constexpr int kCooldown = 4 * kSecondsPerHour;

}  // namespace

DEFINE_COMPONENT(LivesTimeMgr)

int64_t LivesTimeMgr::SecondsLeft() {
    const TimeSpan elapsed = DateTime::Now() - UserManager::GetUserConfig().requestLivesTime;
    // Clamped, so that a wait long over gives 0.
    return std::max<int64_t>(kCooldown - static_cast<int64_t>(elapsed.TotalSeconds()), 0);
}

void LivesTimeMgr::Init() {
    // Init may run again, and a second timer would double the ticks.
    CancelCalls();
    Every(1, 1, &LivesTimeMgr::OnTimer);
    OnTimer();
}

void LivesTimeMgr::OnTimer() {
    const int64_t second = SecondsLeft();
    const bool isWaiting = second > 0;
    m_timeText->SetText(FormatHoursOrMinutes(second));
    requestBtn->SetSprite(sprites[isWaiting ? 1 : 0]);
    SetActive(isWaiting);
    if (!isWaiting) CancelCalls();
}

}  // namespace vireo
