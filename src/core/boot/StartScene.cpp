/*
 * Brings the game up behind a timed progress bar and then loads the next scene. `Start` prepares
 * the screen, schedules `Init` and asks for the server's date; once the frame has ended,
 * `InitGame` loads the saved data, starts the services and launches `EnterMainAsync`. The date
 * reply and the country check run on their own, and the scene change waits for neither.
 */
#include "core/Core.h"
#include "core/assets/ABManager.h"
#include "core/boot/IPUtils.h"
#include "core/boot/WelcomeBack.h"
#include "core/difficulty/LevelRecordManager.h"
#include "core/popup/UIPopManager.h"
#include "core/save/RmbUserManager.h"
#include "core/save/SaveNotice.h"
#include "core/save/VideoManager.h"
#include "events/album/PasterManager.h"
#include "platform/SDKApiToolClass.h"
#include "platform/analytics/OrvaneSdk.h"
#include "platform/config/AdSwitchConfig.h"
#include "platform/services/Reporting.h"
#include "platform/services/Services.h"
#include "team/TeamManager.h"
#include "team/page/TeamControl.h"

namespace vireo {

/// The splash screen. It starts the services in a fixed order and moves on to the map, or straight to the first level.
class StartScene : public Component {
    COMPONENT(StartScene, Component, m_bg, m_logo, m_loading, m_progress)

    static constexpr float kSecondsBeforeBundles = 0.5f;
    static constexpr float kSecondsAfterBundles = 2;

    void Start() override {
        Global().life_login_time = DateTime::Now();
        for (const Ref<Object>& part : {m_bg, m_logo, m_loading}) part->SetScale(Screen::NarrowFactor());
        Screen::SetTargetFrameRate(60);
        SaveNotice::Watch();
        StartRoutine(Init());
        TeamManager::GetNetDate(GetNetDateAction);
    }

    Routine Init() {
        // Puts the loading in `InitGame` off until the first frame has ended, so the splash can be
        // drawn before it.
        co_await EndOfFrame();
        InitGame();
    }

    void InitGame() {
        RmbUserManager::Instance().LoadGameData();
        AdSwitchConfig::Instance().LoadGameData();
        VideoManager::StartFirstRun();
        DDALevelManager::Instance().Init();
        SDKApiToolClass::initAdSDK();
        UIPopManager::Init();
        // Follows `UIPopManager::Init` because it may add a popup to that queue. The welcome tier
        // it sets may be replaced when the date reply arrives.
        QueueOwedWelcomeGift();
        PasterManager::LoadAllPasterStar();
        CheckCountry();
        StartRoutine(EnterMainAsync());

        GameProgress& progress = SaveManager::GetGameProgress();
        progress.grandpaAlreadyBuy = false;
        progress.Trick_is_show = false;

        if (SaveManager::GetWalletData().curLevel >= TeamManager::kFirstLoginLevel) {
            TeamManager::ContinueNet();
            SettleCutOffRequests();
        }
        OrvaneSdk::InitSDK();
        OrvaneSdk::SetFristLoginGameEvent();
    }

    void CheckCountry() {
        // Only the presence of a verdict counts, not which one it is. Without one, attribution
        // starts after the service has answered or failed.
        if (IPUtils::IsCountryKnown()) return GetIpCallBack();
        StartRoutine(IPUtils::GetWANIpStr(GetIpCallBack));
    }

    static void GetIpCallBack() { Service<Attribution>().Start(); }

    Routine EnterMainAsync() {
        // The bar follows the clock, not the loading: it is set to fill in 0.5 + 2 = 2.5 seconds,
        // the sum of the two waits below.
        Tween(m_progress).FillTo(1, kSecondsBeforeBundles + kSecondsAfterBundles).Eased(Ease::InOutSine);
        co_await Wait(kSecondsBeforeBundles);
        ABManager::Instance().LoadFromFile("effect");
        ABManager::Instance().LoadFromFile("element_prefabs");
        co_await Wait(kSecondsAfterBundles);
        Scene::Load(SaveManager::GetWalletData().curLevel == 1 ? "GameScene" : "MainScene");
    }

    void OnApplicationFocus(bool hasFocus) override {
        if (!hasFocus) return OrvaneSdk::SetEndGameEvent();
        // Regaining the focus replaces the time that `Start` set, so it marks the latest return
        // and not the launch.
        Global().life_login_time = DateTime::Now();
    }

    void OnApplicationQuit() override { OrvaneSdk::SetEndGameEvent(); }

    Ref<Object> m_bg;
    Ref<Object> m_logo;
    Ref<Object> m_loading;
    Ref<Image> m_progress;
};
DEFINE_COMPONENT(StartScene)

}  // namespace vireo
