#include "core/Core.h"
#include "core/boot/WelcomeBack.h"
#include "core/popup/UIManager.h"
#include "core/reward/RewardItem.h"
#include "core/reward/Unshown.h"
#include "engine/io/Resources.h"
#include "platform/analytics/OrvaneSdk.h"

namespace vireo {

/// Greets a player who has been away for days. The gift is granted as the popup opens, and the top bar counts it when
/// its fly-ins land, after Claim; until Claim, a later launch shows it again.
class WelcomeGift : public BaseUI {
    COMPONENT(WelcomeGift, BaseUI, btn_claim, obj_list)

    /// The boosters take the slots before these.
    static constexpr int kCoinSlot = 7, kLifeSlot = 8;
    static constexpr float kGap = 0.15f;

    void Start() override {
        btn_claim->OnClick(this, &WelcomeGift::OnCloseEvent2);
        btn_claim->SetInteractable(false);
        btn_claim->SetScale(0);
        m_config = Resources::LoadTable<ShopConfigs>("Configs/WelcomeConfigs").configs[Global().WelcomeType];
        // One that an earlier launch paid is in the balance that the bar shows. The hold follows the grant in its
        // frame, so that the bar stays where it was.
        const bool pays = IsWelcomeGiftToPay();
        GrantWelcomeGift(Global().WelcomeType);
        if (pays) {
            Unshown::Hold(HeldKind::Coins, m_config.coin);
            Unshown::Hold(HeldKind::UnlimitedMinutes, m_config.unlimitLife);
        }
        OrvaneSdk::SetWelcomeGiftEvent(Global().WelcomeType);
        for (int i = 0; i < kCoinSlot; ++i) obj_list->Child(i)->SetActive(i < m_config.list.Count());
        ShowReward();
    }

    void ShowReward() {
        float time = 0.2f;
        for (int i = 0; i < m_config.list.Count(); ++i)
            Reveal(m_config.list[i], i, time + kGap * static_cast<float>(i));
        time += 0.9f;
        if (m_config.coin > 0) {
            Reveal({RewardType::Coin, m_config.coin}, kCoinSlot, time);
            time += kGap;
        }
        if (m_config.unlimitLife > 0) {
            Reveal({RewardType::limitLife, -m_config.unlimitLife}, kLifeSlot, time);
            time += 2 * kGap;
        }
        After(time, [this] {
            btn_claim->SetInteractable(true);
            Utils::PopScale(btn_claim, 0.2f, 1);
        });
    }

    void Reveal(RewardStep step, int slotIndex, float delay) {
        After(delay, [step, slot = obj_list->Child(slotIndex)] {
            const Ref<RewardItem> item = Instantiate<RewardItem>("Reward/rewardItem_tool", slot);
            item->InitStep(step);
            Utils::PopScale(item, 0, 0.65f);
            Instantiate("effect/ComposeEff_6", slot);
            AudioManger::PlaySoundAndHit("vireo3");
        });
    }

    void OnCloseEvent2() {
        if (std::exchange(isClosing, true)) return;
        AudioManger::PlayButtonSound();
        GetComponent<UIInterface>()->SetIsReward(true);
        WelcomeGiftClaimed();
        Trigger(Event::OnGetReward, m_config);
        Destroy();
    }

    Ref<Button> btn_claim;
    Ref<Object> obj_list;
    RewardConfig m_config;
};
DEFINE_COMPONENT(WelcomeGift)

}  // namespace vireo
