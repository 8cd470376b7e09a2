/*
 * Changes the life count and the period of unlimited lives, which both live in `SaveManager`'s
 * data; the singleton holds just the cap. Count changes go through `SetLives`, whose event lets
 * the lives bar redraw.
 */
#include "core/lives/LifeManager.h"

#include "core/base/Countdown.h"
#include "core/base/EventManager.h"
#include "core/save/SaveManager.h"

namespace vireo {
namespace {

constexpr int kGoldPassMaxLife = 8;

int Lives() {
    return SaveManager::GetWalletData().energy;
}

void SetLives(int lives) {
    SaveManager::GetWalletData().energy = lives;
    Trigger(Event::OnUpdateLife);
}

bool IsUnlimited() {
    return SaveManager::GetSingleData().unlimitOpen;
}

}  // namespace

void LifeManager::RaiseCapForGoldPass() {
    Instance().m_maxLife = kGoldPassMaxLife;
}

// With a cap of 5, 4 lives plus 3 make 5, while 7 plus 1 stay 7.
void LifeManager::AddLife(int num) {
    if (IsUnlimited()) return;
    // Lives left over from a higher cap are kept.
    SetLives(std::min(Lives() + num, std::max(Lives(), MaxLife())));
}

void LifeManager::UseLife(int num) {
    if (IsUnlimited()) return;
    // The growth clock starts as the count leaves the cap. Restarting it at a lower count would
    // throw away the time already grown.
    if (Lives() >= MaxLife()) SaveManager::GetSingleData().lastTime = DateTime::Now();
    SetLives(Lives() - num);
}

void LifeManager::RestoreMaxLife() {
    if (!IsFullLife()) SetLives(MaxLife());
}

void LifeManager::GiveLives(int lives) {
    lives == 1 ? AddLife(1) : RestoreMaxLife();
}

bool LifeManager::IsFullLife() {
    return IsUnlimited() || Lives() >= MaxLife();
}

bool LifeManager::IsNoEnoughLife() {
    return !IsUnlimited() && Lives() <= 0;
}

void LifeManager::SetUnlimit(int seconds) {
    SingleData& data = SaveManager::GetSingleData();
    // A period that ran out may still be marked open, so its old seconds are cleared first. One
    // with 600 seconds left, given 1800, goes on for 2400.
    if (UnlimitSecondsLeft() == 0) {
        ResetUnlimit();
        data.unlimitOpen = true;
        data.unlimitTime = SecondsOf(DateTime::Now());
    }
    data.unlimitNum += seconds;
}

void LifeManager::ResetUnlimit() {
    SingleData& data = SaveManager::GetSingleData();
    data.unlimitOpen = false;
    data.unlimitNum = 0;
}

int64_t LifeManager::UnlimitSecondsLeft() {
    if (!IsUnlimited()) return 0;
    const SingleData& data = SaveManager::GetSingleData();
    return std::max<int64_t>(data.unlimitTime + data.unlimitNum - SecondsOf(DateTime::Now()), 0);
}

}  // namespace vireo
