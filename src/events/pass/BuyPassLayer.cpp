// The premium pass: its offer, the confirmation and the showcase of its perks.

#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "events/pass/SeasonPass.h"
#include "team/TeamManager.h"

namespace vireo {
namespace {
constexpr int kHomePage = 2;
}

/// The offer. The screen that it covers comes back by itself when it hears `Event::BuyVireoPass`.
class BuyPassLayer : public BaseUI {
    COMPONENT(BuyPassLayer, BaseUI, m_closeBtn, m_payBtn)

    void Start() override {
        m_closeBtn->OnClick(this, &BuyPassLayer::OnCloseEvent);
        m_payBtn->OnClick(this, &BuyPassLayer::BuyGoods);
    }

    void BuyGoods() {
        if (std::exchange(isClosing, true)) return;
        AudioManger::PlayButtonSound();
        SaveManager::GetWalletData().removeAds = true;
        SaveManager::GetVireoData().buyGoldPass = true;
        SeasonPass::OwePremiumLives();

        UIManager::OpenOver(preObj, "UI/vireopass/BuyPassCompleted", Global().UIRoot2);
        Destroy();
        Trigger(Event::RefreshBtn, kHomePage);
        TeamManager::UpdateGoldenPass(1);
        SeasonPass::ShareWithTeam();
    }

    Ref<Button> m_closeBtn, m_payBtn;
};
DEFINE_COMPONENT(BuyPassLayer)

class BuyPassCompleted : public BaseUI {
    COMPONENT(BuyPassCompleted, BaseUI, m_closeBtn, m_okBtn)

    void Start() override {
        m_closeBtn->OnClick(this, &BuyPassCompleted::OnOkEvent);
        m_okBtn->OnClick(this, &BuyPassCompleted::OnOkEvent);
    }

    void OnOkEvent() {
        if (std::exchange(isClosing, true)) return;
        Destroy();
        Instantiate("UI/vireopass/BuyPassReward", Global().UIRoot);
    }

    Ref<Button> m_closeBtn, m_okBtn;
};
DEFINE_COMPONENT(BuyPassCompleted)

/// Shows the three perks; a tap flies the first two to their places on the map.
class BuyPassReward : public Component, public ClickHandler {
    COMPONENT(BuyPassReward, Component, passObj, activeObj, panelObj, tapObj, showText)

    void Start() override { StartRoutine(Showcase()); }

    Routine Showcase() {
        co_await Wait(0.2f);
        co_await PopIn(passObj, 0.1f);
        co_await PopIn(activeObj, 0.1f);
        const List<Ref<Object>> perks = panelObj->Children();
        for (const Ref<Object>& perk : perks) co_await PopIn(perk, 0.1f);
        co_await Wait(0.1f);
        co_await PopIn(showText, 0.3f);
        co_await PopIn(tapObj, 0.1f);
        m_acceptsTap = true;
    }

    static Routine PopIn(Ref<Object> part, float pause) {
        Utils::PopScale(part, 0, 1);
        co_await Wait(pause);
    }

    void OnPointerClick(const PointerEvent&) override {
        if (!std::exchange(m_acceptsTap, false)) return;
        const List<Ref<Object>> perks = panelObj->Children();
        FlyPerk(perks[0], Global().BottomPos1, {});
        FlyPerk(perks[1], Global().lifePos, SeasonPass::PayPremiumLives);
        // The shop and what it covered are hidden until the perks have landed. Nothing on the map or the board takes
        // a tap before then: it could open a second copy of a screen that is about to come back.
        constexpr float kFlightSeconds = 1.1f;
        BaseUI::HoldTaps(kFlightSeconds);
        CallAfter(SceneOwner(), kFlightSeconds, [] { Trigger(Event::BuyVireoPass); });
        Destroy();
    }

    /// The perk outlives this screen, and leaves its label, child 0, behind.
    static void FlyPerk(const Ref<Object>& perk, Vec2 target, Action onArrival) {
        perk->SetParent(Global().UIRoot);
        perk->Child(0)->SetActive(false);
        Tween flight(perk);
        flight.MoveWorld(target, 1).Eased(Ease::InBack).Scale(0.6f, 0.5f).Delay(0.5f).ThenDestroy();
        if (onArrival) flight.OnComplete(std::move(onArrival));
    }

    Ref<Object> passObj, activeObj, panelObj, tapObj, showText;
    bool m_acceptsTap = false;
};
DEFINE_COMPONENT(BuyPassReward)

}  // namespace vireo
