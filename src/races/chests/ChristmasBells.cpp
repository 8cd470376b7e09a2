// Christmas Bells, the winter dress of Rizivodi Div. The map does not offer it.

#include "core/Core.h"
#include "core/widgets/MapButton.h"
#include "platform/ads/VideoButton.h"
#include "races/HalfWeekTime.h"
#include "races/chests/ChestTrack.h"
#include "races/chests/ChestTrackScreen.h"

namespace vireo {
namespace {

int64_t BellsSecondsLeft() {
    return SecondsLeftOfHalf(HalfWeek::Weekdays);
}

}  // namespace

/// A video doubles a chest, and a new round can follow the third.
class ChristmasBells : public ChestTrackScreen {
    COMPONENT(ChristmasBells, ChestTrackScreen, m_videoBtn, m_claimBtn)

    Theme GetTheme() const override {
        return {"Configs/ChristmasConfigs",
                "chrismas_bell",
                "bell",
                "bells",
                BellsSecondsLeft,
                "You opened every chest!\nStart a new round for more bells.",
                "New Round",
                "Jingle Bells has ended!\nYou can start a new round!"};
    }

    void Start() override {
        ChestTrackScreen::Start();
        m_claimBtn->OnClick(this, &ChristmasBells::OnClaimEvent);
        m_videoBtn->completeAction.Add(this, &ChristmasBells::OnSuccessEvent);
        // Either the start button shows, or the video and claim buttons do. Choosing once is
        // enough, because this class keeps the default `OnChestPaid`, which destroys the screen
        // after a claim.
        m_startBtn->Parent()->SetActive(!IsChestReady());
        m_videoBtn->Parent()->SetActive(IsChestReady());
        m_claimBtn->Parent()->SetActive(IsChestReady());
    }

    void OnClaimEvent() { Claim(false); }
    // Reached when the video's complete action fires; the same chest is then paid with its row
    // doubled.
    void OnSuccessEvent() { Claim(true); }

    void OnEndedTap() override {
        OnCloseEvent();
        GameProgress& progress = SaveManager::GetGameProgress();
        // Both counters must fall together. With only the claimed count at 0, the 30 steps already
        // collected would make all three chests claimable again at once.
        progress.carnie_progress_lv = progress.carnie_reward_index = 0;
        // The new round counts as started, so the next opening goes straight to collecting and
        // does not pass through `Join` and its start gift.
        progress.carnie_open = true;
    }

    Ref<VideoButton> m_videoBtn;
    Ref<Button> m_claimBtn;
};
DEFINE_COMPONENT(ChristmasBells)

class ChristmasBellsBtn : public MapButton {
    COMPONENT(ChristmasBellsBtn, MapButton, iconImage, openSprite)

    void Start() override {
        MapButton::Start();
        Listen(this, Event::GetCarnieLv, &ChristmasBellsBtn::SetOpen);
        // The event only tells of later changes, so the first state is drawn here.
        SetOpen();
    }

    int64_t SecondsLeft() override { return BellsSecondsLeft(); }
    void OnTap() override { Instantiate("UI/pack/ChristmasBells", Global().UIRoot); }
    /// It stays, reading "Finish".
    void OnTimeUp() override {}

    void SetOpen() {
        // Counts what the map has shown, not what is booked: if 5 steps are collected but one has
        // yet to fly in, 4 are shown and the first chest does not look ready.
        const bool isReady = ChestTrack::CountWaiting(ChestTrack::Shown()) > 0;
        iconImage->SetSprite(openSprite[isReady ? 0 : 1]);
        // The clock gives way while a chest waits and comes back once none does.
        m_timer->SetActive(!isReady);
    }

    Ref<Image> iconImage;
    /// With a chest to claim, and without.
    List<Sprite> openSprite;
};
DEFINE_COMPONENT(ChristmasBellsBtn)

}  // namespace vireo
