// The popups at a season's start and end.

#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "core/popup/UIPopManager.h"
#include "events/chest/BoxReward.h"
#include "events/pass/VireoPass.h"

namespace vireo {

/// Shows the ended season's piggy coins: one tap opens the piggy and a second closes the popup.
class PigReward : public Component, public ClickHandler {
    COMPONENT(PigReward, Component, m_pigSpine, m_continueObj, m_coinBg, m_coinText)

public:
    /// Paid with the season's end; shown here.
    int coins = 0;

private:
    enum class Step { Closed, Opened, Done };

    void Start() override {
        Utils::PopScale(m_pigSpine, 0.2f, 100);
        Utils::PopScale(m_continueObj, 0.4f, 1);
    }

    void OnPointerClick(const PointerEvent&) override {
        if (m_step == Step::Done) return;
        AudioManger::PlayButtonSound();
        m_step == Step::Closed ? Open() : Close();
    }

    void Open() {
        m_step = Step::Opened;
        m_pigSpine->Play("PiggyOpen", true);
        Utils::PopScale(m_coinBg, 0.2f, 1);
        Instantiate("UI/vireopass/PiggyStar", this);
        StartRoutine(Utils::RollNumber(m_coinText, "{0}", 0, coins));
    }

    void Close() {
        m_step = Step::Done;
        Destroy();
        Trigger(Event::OnGetReward, RewardConfig{.coin = coins});
    }

    Ref<Skeleton> m_pigSpine;
    Ref<Object> m_continueObj, m_coinBg;
    Ref<Text> m_coinText;
    Step m_step = Step::Closed;
};
DEFINE_COMPONENT(PigReward)

/// On "VireoStart", which opens the first season, and on "VireoFinish", which collects what was left unclaimed.
class VireoStart : public BaseUI {
    COMPONENT(VireoStart, BaseUI, isFinish, m_detailText, m_okText)

public:
    ACTIONS(VireoStart, &VireoStart::OnOkShowVireoUI, &VireoStart::OnOkFinshEvent)

    /// The finish popup, rather than the start's.
    bool isFinish = false;

private:
    void Start() override {
        BaseUI::Start();
        // A season whose end paid nothing has nothing to collect, and the button only closes the popup.
        if (!isFinish || !SeasonPass::IsEndEmpty()) return;
        m_detailText->SetText("You claimed every reward of this season. A new season is on its way!");
        m_okText->SetText("OK");
    }

    /// Keeps the record: crowns and the premium pass may have been gained while this popup waited its turn.
    void OnOkShowVireoUI() {
        if (isClosing) return;
        OnCloseEvent();
        HandOverTo(VireoPass::kTemplate);
    }

    void OnOkFinshEvent() {
        if (std::exchange(isClosing, true)) return;
        // Opened on a season that no map entry has ended, it ends it itself.
        if (SaveManager::GetVireoData().startMonth != DateTime::Now().Month()) SeasonPass::EndSeason();
        m_end = SeasonPass::TakeEndToShow();
        UIPopManager::Seen(PopLayerName::VireoPassFinish);
        if (m_end.rewards.empty()) return OnClaimBack();

        SetActive(false);
        BoxReward::OpenNoBox(m_end.rewards, [end = Bind(&VireoStart::OnClaimBack)](bool) { end(); })->SetDetailText();
        Log::Info("======== Count:{}", m_end.rewards.Count());
        AudioManger::PlaySound("coin_appear");
    }

    void OnClaimBack() {
        Destroy();
        if (m_end.pigCoins > 0) {
            HandOverTo("UI/vireopass/PigReward")->GetComponent<PigReward>()->coins = m_end.pigCoins;
            return;
        }
        Trigger(Event::AddProgress);
        Trigger(Event::UiPopEvent, PopUIData::Condistion::game_back);
    }

    /// That screen takes this one's place in the queue of popups.
    Ref<UIInterface> HandOverTo(std::string_view path) {
        GetComponent<UIInterface>()->SetIsReward(true);
        const Ref<UIInterface> next = RequireComponent<UIInterface>(UIManager::Open(path, Global().UIRoot));
        next->SetFirst();
        return next;
    }

    Ref<Text> m_detailText, m_okText;
    SeasonPass::SeasonEnd m_end;
};
DEFINE_COMPONENT(VireoStart)

}  // namespace vireo
