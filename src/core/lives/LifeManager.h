#pragma once

#include "core/base/Singleton.h"
#include "engine/scene/Ref.h"

namespace vireo {

/// The player's lives, kept in the main save; callers ask for the write. The lives bar, `LifeMgr`, grows them back.
class LifeManager : public BaseSingelton<LifeManager> {
public:
    static constexpr int kSecondsPerLife = 1200;

    /// 5, or 8 once the lives bar has seen the premium pass; it never falls during a launch.
    static int MaxLife() { return Instance().m_maxLife; }
    static void RaiseCapForGoldPass();

    /// These two do nothing while lives are unlimited. Adding stops at the cap; callers check before they spend.
    static void AddLife(int num);
    static void UseLife(int num);
    static void RestoreMaxLife();
    /// A reward's or a purchase's lives: one, or for any other number a full refill. They are on disk at once.
    static void GiveLives(int lives);
    static bool IsFullLife();
    static bool IsNoEnoughLife();

    /// Starts a period of unlimited lives, or lengthens the one that runs.
    static void SetUnlimit(int seconds);
    static void ResetUnlimit();
    /// 0 when no period is open or it has run out.
    static int64_t UnlimitSecondsLeft();

private:
    int m_maxLife = 5;
};

}  // namespace vireo
