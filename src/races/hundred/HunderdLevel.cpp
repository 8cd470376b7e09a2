/*
 * Runs the celebration from opening to closing: one routine sets off fireworks while another lays
 * out the rewards. The wallet and the reward table give the figures, the rewards are booked, and
 * only then does the display begin, so the animation is never what grants them. The steps share
 * m_config: it is filled once, read for the payment and the display, and sent with the event on
 * closing.
 */
#include "core/Core.h"
#include "core/lives/LifeManager.h"
#include "core/popup/UIManager.h"
#include "core/reward/RewardItem.h"
#include "engine/io/Resources.h"
#include "platform/config/RemoteConfigData.h"

namespace vireo {
namespace {

constexpr float kItemGap = 0.1f;
constexpr Vec2 kItemPosition{0, 50};
constexpr int kFireworks = 4;

}  // namespace

/// Celebrates a milestone of levels. It pays as it opens, and its claim only closes it. The map does not offer it.
class HunderdLevel : public Component {
    COMPONENT(HunderdLevel, Component, btn_claim, btn_bg, obj_list, text_level, text_detail)

    void Start() override {
        btn_bg->SetScale(Screen::NarrowFactor());
        btn_claim->OnClick(this, &HunderdLevel::OnCloseEvent2);
        // Claiming stays off, and the button out of sight, until ShowReward has laid out the last
        // item.
        btn_claim->SetInteractable(false);
        btn_claim->SetScale(0);
        StartRoutine(DoFireWork());
        Utils::PopScale(Find("bg00/title"), 0, 1);
        Utils::PopScale(Find("bg00/flag"), 0.1f, 1);
        Utils::PopScale(Find("bg00/dec"), 0.2f, 1);
        AudioManger::PlaySound("goal_complete");
        InitUi();
    }

    void InitUi() {
        // curLevel is the level to play next, so 101 means that 100 are beaten.
        const int beaten = SaveManager::GetWalletData().curLevel - 1;
        text_level->SetText(beaten);
        text_detail->SetText("You beat {} levels and unlocked these extra rewards!", beaten);
        m_config = Resources::LoadTable<ShopConfigs>("Configs/HunderdConfigs").configs[0];
        // The remote amount replaces the table's, and has to be in place before GetReward pays it.
        m_config.coin = RemoteConfigData::Instance().hundred_level_coin;
        GetReward();
        StartRoutine(ShowReward());
    }

    void GetReward() {
        constexpr const char* kReason = "hunderd";
        SaveManager::AddCoin(m_config.coin, kReason);
        if (m_config.unlimitLife > 0) LifeManager::SetUnlimit(m_config.unlimitLife * 60);
        SaveManager::SaveRewardData(m_config.list, kReason);
    }

    /// The boosters, then the coins and the lives in the two slots after them.
    Routine ShowReward() {
        co_await Wait(0.5f);
        const int count = m_config.list.Count();
        for (int i = 0; i < count; ++i) {
            ShowItem(i, m_config.list[i], 0);
            co_await Wait(kItemGap);
        }
        if (m_config.coin > 0) {
            // With 3 boosters the coins take child 3 and the lives child 4. Without coins child 3
            // is passed over and the lives still go to child 4, so obj_list needs two children
            // more than there are boosters.
            ShowItem(count, {RewardType::Coin, m_config.coin}, kItemGap);
            co_await Wait(kItemGap);
        }
        if (m_config.unlimitLife > 0) {
            ShowItem(count + 1, {RewardType::limitLife, -m_config.unlimitLife}, kItemGap);
            co_await Wait(0.2f);
        }
        btn_claim->SetInteractable(true);
        Utils::PopScale(btn_claim, 0.2f, 1);
        co_await Wait(0.8f);
        // The background closes the popup only from here on, so that an early tap can't cut the
        // display short.
        btn_bg->OnClick(this, &HunderdLevel::OnCloseEvent2);
    }

    void ShowItem(int index, const RewardStep& step, float delay) {
        const Ref<Object> slot = obj_list->Child(index);
        slot->SetActive(true);
        const Ref<RewardItem> item = Instantiate<RewardItem>("Reward/rewardItem", slot);
        item->InitStep(step);
        item->SetLocalPosition(kItemPosition);
        Utils::PopScale(item, delay, 0.8f);
        AudioManger::PlaySoundAndHit("vireo3");
        Instantiate("effect/ComposeEff_6", slot)->SetLocalPosition(kItemPosition);
    }

    Routine DoFireWork() {
        co_await Wait(0.3f);
        // Launches come about 0.3, 0.5, 0.7 and 0.9 seconds after the start.
        for (int i = 0; i < kFireworks; ++i) {
            Instantiate("game_prefabs/FireWork", this)
                ->SetLocalPosition({Decor::Range(-200, 200), Decor::Range(100, 400)});
            co_await Wait(0.2f);
        }
    }

    void OnCloseEvent2() {
        AudioManger::PlayButtonSound();
        GetComponent<UIInterface>()->isReward = true;
        Trigger(Event::OnGetReward, m_config);
        Destroy();
    }

    Ref<Button> btn_claim, btn_bg;
    Ref<Object> obj_list;
    Ref<Text> text_level, text_detail;
    RewardConfig m_config;
};
DEFINE_COMPONENT(HunderdLevel)

}  // namespace vireo
