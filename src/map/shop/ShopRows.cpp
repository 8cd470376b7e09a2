// The rows of the coin shop.

#include "core/Core.h"
#include "core/reward/RewardItem.h"
#include "core/save/VideoManager.h"
#include "engine/base/Strings.h"
#include "map/scene/TopBarFlights.h"
#include "map/shop/ShopLayer.h"
#include "offers/coupon/CouponCtrl.h"
#include "platform/ads/VideoButton.h"
#include "platform/ads/VideoReward.h"
#include "platform/analytics/UserEventSdk.h"

namespace vireo {

/// Shows a pack of "Configs/ShopConfigs". Inside a shop its button takes the pack.
class ShopPack : public Component {
    COMPONENT(ShopPack, Component, pack, m_buyBtn, m_amountText, m_rewards)

    void Start() override {
        // An id without a row shows the first pack. `OnPayEvent` looks the id up in the same way,
        // so what is shown is what is granted, apart from a coupon's bonus.
        const RewardConfig config = ShopPackOf(pack);
        if (m_amountText) m_amountText->SetText(FormatCount(config.coin));
        if (const Ref<CouponCtrl> badge = GetComponentInChildren<CouponCtrl>()) badge->coinNum = config.coin;
        if (m_rewards) ShowRewards(config);
        // With no shop above it the row only displays its pack: the button gets no handler here.
        if (const Ref<ShopLayer> shop = GetComponentInParent<ShopLayer>())
            m_buyBtn->OnClick(this, [this, shop] { shop->OnPayEvent(pack); });
    }

    void ShowRewards(const RewardConfig& config) {
        // Unlimited life is a field of its own and not a step of `list`, so its icon is made
        // separately, ahead of the others, and left out at zero.
        if (config.unlimitLife > 0) RewardIcon::Create({RewardType::limitLife, -config.unlimitLife}, m_rewards);
        for (const RewardStep& step : config.list) RewardIcon::Create(step, m_rewards);
    }

    std::string pack;
    Ref<Button> m_buyBtn;
    OptionalRef<Text> m_amountText;
    OptionalRef<Object> m_rewards;
};
DEFINE_COMPONENT(ShopPack)

namespace {

constexpr int kCoins = 100;
// Twenty minutes: 1200 / 60 = 20.
constexpr int kCooldownSeconds = 1200;
constexpr std::string_view kVideoCoins = "coins", kVideoWait = "wait";

// Sets the length on each access, so the wait follows the constant and not a length kept in the
// data. Code that reads `shopCoinData` directly would miss this.
VideoStep& Cooldown() {
    VideoStep& cooldown = VideoManager::GetVideoData().shopCoinData;
    cooldown.continueTime = kCooldownSeconds;
    return cooldown;
}

/// The coins, and the wait from the video's end.
Owed::Payees ShopCoinsPayees() {
    // These names have to match the keys of the amounts that the button's `reward` gives, or a
    // payee and its amount would not meet.
    return {{std::string(kVideoCoins), [](int coins) { SaveManager::GrantBundle({.coin = coins}, "video_shop"); }},
            {std::string(kVideoWait), [](int end) { Cooldown().dateTime = Owed::MomentOf(end); }}};
}

const VideoReward kShopCoins{"shop_coin", ShopCoinsPayees};

}  // namespace

/// Free coins for a video, and then the wait for the next one, which every open shop shares.
class VideoCountDown : public Component {
    COMPONENT(VideoCountDown, Component, m_videoBtn, m_videoCountDownObj, m_timeText)

    static constexpr int kFlyingCoins = 5;

    void Start() override {
        // A function and not a fixed value, so the time is read when the amounts are asked for and
        // not when the row starts. `AmountOf` packs it into an amount, and the payee unpacks it
        // with `MomentOf`.
        m_videoBtn->reward = [] {
            return Owed::Amounts{{std::string(kVideoCoins), kCoins},
                                 {std::string(kVideoWait), Owed::AmountOf(DateTime::Now())}};
        };
        m_videoBtn->completeAction.Add(this, &VideoCountDown::VideoSuccess);
        Listen(this, Event::UpdateShopVideo, &VideoCountDown::InitVideo);
        InitVideo();
    }

    void InitVideo() {
        if (Cooldown().SecondsLeft() <= 0) return;
        m_videoBtn->Parent()->SetActive(false);
        m_videoCountDownObj->SetActive(true);
        Trigger(Event::RefreshDot, false);
        // The event can bring us here while a countdown is running, so the old timer is stopped
        // first; otherwise two would tick at once.
        m_ticking.Cancel();
        m_ticking = Every(1, 1, &VideoCountDown::OnTimer);
        OnTimer();
    }

    void OnTimer() {
        const int64_t seconds = Cooldown().SecondsLeft();
        // Zero still counts as waiting here, so the button comes back on the first tick below
        // zero.
        if (seconds >= 0) return m_timeText->SetText(FormatMinutes(seconds));
        m_ticking.Cancel();
        Trigger(Event::RefreshDot, true);
        m_videoCountDownObj->SetActive(false);
        Utils::PopScale(m_videoBtn->Parent(), 0, 1);
    }

    /// Once `kShopCoins` has paid them.
    void VideoSuccess() {
        // An event and not a direct call to `InitVideo`, so that rows in other open shops start
        // waiting too. The end of the video is already stored by then, and `InitVideo` needs it to
        // find time left.
        Trigger(Event::UpdateShopVideo);
        UserEventSdk::Event("video_shopCoin", "level", Global().curLevel);
        FlyCoin();
    }

    void FlyCoin() {
        AudioManger::PlaySound("coin_appear");
        // Above the list, which would cut the coins off at its edge.
        const Ref<Object> body = GetComponentInParent<ScrollView>()->Parent();
        const Vec2 target = body->Find("title/coinBar/icon")->WorldPosition();
        const Vec2 start = body->WorldToLocal(m_videoBtn->WorldPosition());
        for (int i = 0; i < kFlyingCoins; ++i) {
            const Vec2 scatter{Decor::Range(-20.f, 40.f), Decor::Range(-10.f, 0.f)};
            Tween flight = FlyOneCoin(body, start + scatter, target, 0.06f * static_cast<float>(i), i % 3 == 0);
            // The wallet was paid before the flight; this event waits until the coin started last
            // has landed.
            if (i == kFlyingCoins - 1) flight.OnComplete([] { Trigger(Event::ChangeCoin); });
        }
    }

    Ref<VideoButton> m_videoBtn;
    Ref<Object> m_videoCountDownObj;
    Ref<Text> m_timeText;
    Timer m_ticking;
};
DEFINE_COMPONENT(VideoCountDown)

}  // namespace vireo
