/*
 * Grows lives back from `lastTime`, the moment since which the next one has been growing. `Start`
 * credits at once what is due, and a repeating timer then adds single lives and closes a period of
 * unlimited lives that has run out. Both write the count directly, without `OnUpdateLife`, so
 * `OnTimer` redraws by itself; the event covers changes made through `LifeManager`.
 */
#include "core/Core.h"
#include "core/base/Countdown.h"
#include "core/lives/LifeManager.h"
#include "core/reward/Unshown.h"
#include "team/UserManager.h"

namespace vireo {

/// The lives bar: shows the count and the time to the next life, and credits the lives that grow back.
class LifeMgr : public Component {
    COMPONENT(LifeMgr, Component, timeTxt, lifeTxt, unlimitObj, m_freeLivesNumText)

    static constexpr int COUNT_TIME = LifeManager::kSecondsPerLife;

    void Start() override {
        // Has to come before `InitLife`, which credits no further than the cap.
        if (SaveManager::GetVireoData().buyGoldPass) LifeManager::RaiseCapForGoldPass();
        InitLife();
        InitFreeLives();
        OnTimer();
        Every(1, 1, &LifeMgr::OnTimer);
        Listen(this, Event::OnUpdateLife, &LifeMgr::Show);
        Listen(this, Event::OnUpdateFreeLivesNum, &LifeMgr::InitFreeLives);
    }

    static int& Lives() { return SaveManager::GetWalletData().energy; }
    static DateTime& GrowingSince() { return SaveManager::GetSingleData().lastTime; }
    static bool IsAtCap() { return Lives() >= LifeManager::MaxLife(); }
    // A past moment lies a negative number of seconds ahead, so the sign is turned to give the
    // time elapsed.
    static int64_t SecondsGrown() { return -SecondsUntil(GrowingSince()); }

    /// Credits what has grown while no bar was there to see it.
    void InitLife() {
        const int64_t grown = SecondsGrown() / COUNT_TIME;
        if (IsAtCap() || grown <= 0) return;
        Lives() = static_cast<int>(std::min<int64_t>(Lives() + grown, LifeManager::MaxLife()));
        // Moves the clock by whole lives only: 3000 seconds give 2 lives and move it 2400, and the
        // other 600 count towards the next. At the cap it can stay, since `UseLife` restarts it.
        if (!IsAtCap()) GrowingSince() = GrowingSince().AddSeconds(static_cast<double>(grown * COUNT_TIME));
    }

    /// The badge counts the lives that team-mates have sent.
    void InitFreeLives() {
        if (!m_freeLivesNumText) return;
        const int gifts = UserManager::GetTotalHelpCount();
        m_freeLivesNumText->SetText(gifts);
        m_freeLivesNumText->Parent()->SetActive(gifts != 0);
    }

    void OnTimer() {
        if (SaveManager::GetSingleData().unlimitOpen) {
            if (LifeManager::UnlimitSecondsLeft() == 0) LifeManager::ResetUnlimit();
        } else if (!IsAtCap() && SecondsGrown() > COUNT_TIME) {
            ++Lives();
            GrowingSince() = DateTime::Now();
        }
        Show();
    }

    void Show() {
        // Less what is still to fly in.
        const int64_t unlimited = std::max<int64_t>(
            LifeManager::UnlimitSecondsLeft() - int64_t{60} * Unshown::Held(HeldKind::UnlimitedMinutes), 0);
        // With 1800 seconds left and 30 minutes still held back, `unlimited` is 0 and the plain
        // count stays in view.
        unlimitObj->SetActive(unlimited > 0);
        lifeTxt->SetActive(unlimited == 0);
        lifeTxt->SetText(Unshown::Shown(HeldKind::Lives, Lives()));
        timeTxt->SetText(TimeText(unlimited));
    }

    static std::string TimeText(int64_t unlimited) {
        if (unlimited > kSecondsPerHour) return FormatHours(unlimited);
        if (unlimited > 0) return FormatMinutes(unlimited);
        // After 300 seconds of growth, 900 are shown.
        return IsAtCap() ? "Full" : FormatMinutes(COUNT_TIME - SecondsGrown());
    }

    Ref<Text> timeTxt;
    Ref<Text> lifeTxt;
    Ref<Object> unlimitObj;
    OptionalRef<Text> m_freeLivesNumText;
};
DEFINE_COMPONENT(LifeMgr)

}  // namespace vireo
