/*
 * Plays the end of a won level with two routines side by side: one slides in the streak panel, the
 * other counts up the coins and then lets Continue in. A tap on Continue leaves at once, while a
 * finished video first counts on to double the coins. Both go through `StopTaps`, which ends the
 * first count and blocks further taps, and both finish in `Leave`. `SetCoinLevel` has to come
 * before `Start`, which decides there whether to offer the video.
 */
#include "core/Core.h"
#include "core/reward/Unshown.h"
#include "engine/ui/TapLock.h"
#include "map/level/CurrentLevel.h"
#include "map/level/LevelBooking.h"
#include "map/level/LoadingLayer.h"
#include "platform/ads/VideoButton.h"
#include "platform/ads/VideoReward.h"
#include "platform/analytics/UserEventSdk.h"
#include "platform/config/RemoteConfigData.h"

namespace vireo {
namespace {

// The offer's amounts and their payees are paired by these names, so both sides have to use the
// same constants.
constexpr std::string_view kDoubled = "coins", kWinVideo = "win video";

/// The doubled coins, and the count of the win's videos.
Owed::Payees DoubledCoinsPayees() {
    return {
        {std::string(kDoubled), [](int coins) { SaveManager::GrantBundle({.coin = coins}, "video_double"); }},
        {std::string(kWinVideo), [](int videos) { SaveManager::GetSingleData().video_win_accumulate_num += videos; }}};
}

const VideoReward kDoubledCoins{"win_double_coin", DoubledCoinsPayees};

}  // namespace

/// Counts a won level's coins and the win streak up, which the win has booked, and offers to double the coins for a
/// video.
class WinLayer2 : public Component {
    COMPONENT(WinLayer2, Component, m_titleObj, m_levelText, m_guangObj, m_continueObj, m_doubleBg, m_testAuto,
              m_numText, m_videoButton, m_panel, m_box, m_numImage, m_numSps, m_boxSps, fillObjs, qiqiuRoot)

public:
    /// Before the screen starts: no video is offered.
    void SetCoinLevel() { isCoinLv = true; }
    ACTIONS(WinLayer2, &WinLayer2::SetCoinLevel)

private:
    static constexpr int kRaisedShineLevel = 10;
    /// From when Continue starts to come in.
    static constexpr float kContinueLockSeconds = 0.6f;

    void Start() override {
        const int streak = Global().winStreakBefore;
        FitToScreen();
        LayOutForLevel();
        if (Global().curLevel >= GameConfig::OpenWinLevel) StartRoutine(ShowWinStreak(streak));
        // Kept in a timer so that `StopTaps` can end it midway.
        m_counting = StartRoutine(ShowUi());
        Utils::PopScale(m_guangObj, 0.6f, m_scale);
        m_continueObj->OnClick(this, &WinLayer2::OnPointerClick);
        OfferDoubleCoins();
        m_testAuto->SetActive(Global().test_close_next);
    }

    void FitToScreen() {
        for (const Ref<Object>& part : {m_titleObj, m_panel, qiqiuRoot}) part->SetScale(m_scale);
        // The width is divided by the scale just applied, so the panel looks as wide as before: at
        // a scale of 0.8, 600 becomes 750, which is drawn as 600.
        m_panel->SetSize({m_panel->Size().x / m_scale, m_panel->Size().y});
    }

    void LayOutForLevel() {
        // A champion round has been counted already.
        const int round = SaveManager::GetWalletData().championLv - 1;
        m_levelText->SetText(CurrentLevel::IsChampionRound() ? fmt::format("Round {}", round) : CurrentLevel::Title());
        if (Global().curLevel >= GameConfig::OpenWinLevel) {
            m_guangObj->SetLocalPosition({0, 130});
            m_doubleBg->SetLocalPosition({0, -220});
            m_continueObj->SetLocalPosition({0, -373});
        } else if (Global().curLevel >= kRaisedShineLevel) {
            m_guangObj->SetLocalPosition({0, 80});
        }
    }

    /// With the video's, all held back for the map's fly-in.
    static int WonCoins() { return Unshown::Held(HeldKind::Coins); }

    void OfferDoubleCoins() {
        const RemoteConfigData& remote = RemoteConfigData::Instance();
        if (!remote.IsOpenRewardAds() || Global().curLevel <= remote.ad_video_double_lv) return;
        if (isCoinLv || !remote.IsDoubleRewardAds()) return;
        // Paid before it is shown, so that quitting now loses nothing.
        m_videoButton->reward = [this] {
            // Once the video has been handled nothing more is owed. Until then the coins are read
            // when the reward is asked for, not when the offer is made.
            if (isVideo) return Owed::Amounts{};
            return Owed::Amounts{{std::string(kDoubled), WonCoins()}, {std::string(kWinVideo), 1}};
        };
        m_videoButton->completeAction.Add(this, &WinLayer2::VideoSuccess);
        Utils::PopScale(m_doubleBg, 1, m_scale);
    }

    Routine ShowUi() {
        co_await Wait(1);
        // This waits only until the roll has begun, since `CountCoins` starts it as a routine of
        // its own. The pause below therefore runs while the number is still rolling.
        co_await CountCoins(1, WonCoins());
        co_await Wait(0.6f);
        Utils::PopScale(m_continueObj, 0, m_scale);
        TapLock::Hold(m_continueObj, kContinueLockSeconds);
        // From here `OnPointerClick` reacts; before this, taps on Continue are dropped.
        isTouch = false;
    }

    Routine CountCoins(int from, int to) {
        AudioManger::PlaySound("coin_counter");
        co_await Wait(0.2f);
        // A roll from an earlier count may still be running, and two at once would both write to
        // `m_numText`.
        m_roll.Cancel();
        m_roll = StartRoutine(Utils::RollNumber(m_numText, "x{0}", from, to));
    }

    /// From the streak as it was before this win.
    Routine ShowWinStreak(int streak) {
        co_await Wait(1.2f);
        m_panel->SetActive(true);
        Tween(m_panel).MoveAnchoredY(-45, 0.5f);
        ShowStreak(streak);
        co_await Wait(1.3f);
        // A full streak has no further segment to fill, and `streak + 1` would go past the longest
        // length.
        if (streak == kLongestStreak) co_return;
        Instantiate("UI/book/RewardIn", m_box);
        // The segment at index `streak` is the one this win adds. With a streak of 1, `ShowStreak`
        // has lit segment 0, segment 1 fills here, and the sprites then change to those for 2.
        fillObjs[streak]->SetActive(true);
        fillObjs[streak]->SetFill(0);
        Tween(fillObjs[streak]).FillTo(1, 0.3f);
        co_await Wait(0.3f);
        ShowStreak(streak + 1);
    }

    void ShowStreak(int streak) {
        m_numImage->SetSprite(m_numSps[streak]);
        m_box->SetSprite(m_boxSps[streak]);
        m_box->SetNativeSize();
        for (int i = 0; i < streak; ++i) fillObjs[i]->SetActive(true);
    }

    void OnPointerClick() {
        if (isTouch) return;
        AudioManger::PlayButtonSound();
        StopTaps();
        Leave();
    }

    void VideoSuccess() {
        if (std::exchange(isVideo, true)) return;
        StopTaps();
        UserEventSdk::Event("video_winDoubleCoin", "level", Global().curLevel);
        // Read before the hold below, which adds to the same held amount. With 50 won, `coins` is
        // 50, the hold makes it 100, and the number rolls from 50 to 100; read afterwards, it
        // would roll from 100 to 200.
        const int coins = WonCoins();
        Unshown::Hold(HeldKind::Coins, coins);
        StartRoutine(DoubleAction(coins));
    }

    Routine DoubleAction(int coins) {
        Utils::HideScale(m_doubleBg, 0);
        // Continue may still be popping in, and that tween would work against the shrinking one.
        m_continueObj->KillTweens();
        Utils::HideScale(m_continueObj, 0);
        Tween(m_panel).MoveAnchoredY(-260, 0.5f);
        co_await Wait(0.5f);
        m_continueObj->SetActive(false);
        co_await CountCoins(coins, 2 * coins);
        co_await Wait(1.2f);
        // Leaves by itself, as Continue has been taken away.
        Leave();
    }

    void StopTaps() {
        isTouch = true;
        // Left running, `ShowUi` would bring Continue back in and clear `isTouch` again.
        m_counting.Cancel();
        m_videoButton->GetComponent<Button>()->SetInteractable(false);
    }

    void Leave() { LoadingLayer::Create(Parent())->EnterMain(); }

    Ref<Object> m_titleObj, m_guangObj, qiqiuRoot;
    Ref<Text> m_levelText, m_numText;
    Ref<Button> m_continueObj;
    /// The offer of the video.
    Ref<Object> m_doubleBg;
    Ref<VideoButton> m_videoButton;
    Ref<Object> m_testAuto;

    // The win streak; its sprites are by its length.
    Ref<Object> m_panel;
    Ref<Image> m_box, m_numImage;
    List<Sprite> m_numSps, m_boxSps;
    List<Ref<Image>> fillObjs;

    float m_scale = Screen::NarrowFactor();
    /// Continue is ignored: it has not come in, or the screen is leaving.
    bool isTouch = true;
    bool isVideo = false;
    bool isCoinLv = false;
    Timer m_counting, m_roll;
};
DEFINE_COMPONENT(WinLayer2)

}  // namespace vireo
