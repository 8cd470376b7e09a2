/*
 * Runs the row of five reward videos. The saved count of videos left is the only progress kept,
 * and the bar, the opened boxes and the next reward are all worked out from it. `kWatchedReward`
 * pays and lowers the count, then `VideoSuccess` shows the result without granting again: it opens
 * a box if one is due, fills the bar, announces the reward and closes.
 */
#include "core/Core.h"
#include "core/reward/Bubbles.h"
#include "core/save/VideoManager.h"
#include "platform/ads/VideoButton.h"
#include "platform/ads/VideoReward.h"
#include "platform/analytics/UserEventSdk.h"

namespace vireo {
namespace {

constexpr int kVideos = 5;
constexpr int kCoinsPerVideo = 100;
/// The video that opens each box.
constexpr Array<int, 3> kBoxVideos{1, 3, 5};

List<RewardStep> ContentsOf(int box) {
    using enum RewardType;
    // The minus sign marks the amount as minutes instead of a number of pieces.
    constexpr int kMinutes = -15;
    if (box == 0) return {{limitLife, kMinutes}};
    if (box == 1) return {{TNT, kMinutes}, {limitLife, kMinutes}};
    return {{Rocket, kMinutes}, {TNT, kMinutes}, {Lightball, kMinutes}, {limitLife, kMinutes}};
}

// Returned by reference, so that the payee can write the new count through it.
int& VideosLeft() {
    return VideoManager::GetVideoData().freeCoinData.count;
}

int VideosWatched() {
    return kVideos - VideosLeft();
}

float ShareWatched() {
    // With 3 videos left, 2 of 5 are watched and the bar stands at 0.4. The cast avoids integer
    // division, and the clamp keeps an odd saved count within the bar.
    return Clamp01(static_cast<float>(VideosWatched()) / kVideos);
}

/// Its amount is the count of videos watched with it, which tells whether it opens a box.
constexpr std::string_view kWatched = "watched";

// The third video gives 100 coins and the contents of box 1; the second matches no box and gives
// the coins alone.
RewardConfig RewardOf(int watched) {
    RewardConfig reward{.coin = kCoinsPerVideo};
    for (int box = 0; box < kBoxVideos.Count(); ++box) {
        if (kBoxVideos[box] == watched) reward.list = ContentsOf(box);
    }
    return reward;
}

/// The coins and a box's contents, and the videos left.
Owed::Payees WatchedPayees() {
    return {{std::string(kWatched), [](int watched) {
                 SaveManager::GrantBundle(RewardOf(watched), "video_map");
                 // Set from the video's number, not lowered by one, so paying the same number
                 // twice leaves the same count: video 3 always leaves 2.
                 VideosLeft() = kVideos - watched;
             }}};
}

const VideoReward kWatchedReward{"map_free_coin", WatchedPayees};

}  // namespace

/// Coins for every video, and three boxes along the first five.
class VideoLayer : public BaseUI {
    COMPONENT(VideoLayer, BaseUI, img_bar, img_openlihes, btn_rewards, m_freeBtn, m_closeBtn)

    void Start() override {
        img_bar->SetFill(ShareWatched());
        for (int box = 0; box < kBoxVideos.Count(); ++box) {
            btn_rewards[box]->OnClick(this, [this, box] { OnClickReward(box); });
            if (VideosWatched() >= kBoxVideos[box]) ShowOpened(box);
        }
        m_closeBtn->OnClick(this, &VideoLayer::OnCloseEvent);
        m_freeBtn->reward = [this] {
            if (isClosing) return Owed::Amounts{};
            // The number of the video about to be paid: after 2 watched it is 3, which opens box
            // 1.
            return Owed::Amounts{{std::string(kWatched), VideosWatched() + 1}};
        };
        m_freeBtn->completeAction.Add(this, &VideoLayer::VideoSuccess);
    }

    void ShowOpened(int box) {
        btn_rewards[box]->SetActive(false);
        img_openlihes[box]->SetActive(true);
    }

    void OnClickReward(int box) {
        constexpr float kShift = 120;
        AudioManger::PlayButtonSound();
        const Ref<ShowBoxes> bubble = Instantiate<ShowBoxes>("UI/vireopass/showBoxes", btn_rewards[box]);
        const bool isLast = box == kBoxVideos.Count() - 1;
        bubble->SetReward(ContentsOf(box));
        // The last box's bubble moves 120 to the left, and its pointer is set by the same
        // distance.
        bubble->SetLocalPosition({isLast ? -kShift : 0, 160});
        bubble->SetPoint(kShift);
        isLast ? bubble->RightDown() : bubble->MiddleDown();
    }

    void VideoSuccess() {
        // This flag also makes `reward` return nothing from now on.
        if (std::exchange(isClosing, true)) return;
        m_freeBtn->GetComponent<Button>()->SetInteractable(false);
        UserEventSdk::Event("video_mapFreeCoin", "level", Global().curLevel);

        // Paid by `kWatchedReward`.
        const RewardConfig reward = RewardOf(VideosWatched());
        // The payment has already counted this video, so `VideosWatched` is its own number and at
        // most one box matches.
        for (int box = 0; box < kBoxVideos.Count(); ++box) {
            if (kBoxVideos[box] != VideosWatched()) continue;
            ShowOpened(box);
            Utils::PopScale(img_openlihes[box], 0, 1);
            Instantiate("UI/book/RewardIn", img_openlihes[box]);
        }
        // `reward` is copied into the lambda, which runs after this method has returned. The
        // events wait for the full bar, and `Destroy` comes last.
        Tween(img_bar).FillTo(ShareWatched(), 1).OnComplete([this, reward] {
            Trigger(Event::OnGetReward, reward);
            Trigger(Event::UpdataMainVideo);
            Destroy();
        });
    }

    Ref<Image> img_bar;
    List<Ref<Object>> img_openlihes;
    List<Ref<Button>> btn_rewards;
    Ref<VideoButton> m_freeBtn;
    Ref<Button> m_closeBtn;
};
DEFINE_COMPONENT(VideoLayer)

}  // namespace vireo
