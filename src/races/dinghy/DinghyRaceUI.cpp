// The weekday race's screen: four boats sail up their lanes, a lost level sends one back, and only the winner is paid.

#include "core/Core.h"
#include "races/race/RaceScreen.h"
#include "races/race/SkyRaceManager.h"

namespace vireo {
namespace {

/// Of the prize table: it rises with every race claimed this week.
int PrizeRow() {
    // The clamp keeps paying the last row however many races are claimed: a count of 0 gives row
    // 0, and a count of `kRacePrizes` or more still gives `kRacePrizes - 1`.
    return std::clamp(SkyRaceManager::GetSkyRaceData().rewardCount, 0, kRacePrizes - 1);
}

bool IsTopPrize() {
    return PrizeRow() == kRacePrizes - 1;
}

}  // namespace

/// One boat's lane.
class DinghyUserItem : public RaceLane {
    COMPONENT(DinghyUserItem, RaceLane)

    static constexpr Vec2 kStart{0, 161};
    static constexpr float kStepSeconds = 0.4f;
    static constexpr float kExitDistance = 700;

    Vec2 Heading() const override { return {0, 1}; }
    bool PlayerWinsTies() const override { return true; }

    // A failed boat first slides back to the start and then sails up from 0, whatever `startLv`
    // was: from 4 to 1 after a loss it goes back to `kStart` and then travels 0 to 1.
    Routine MoveBallontor(int startLv, int endLv, bool isFail) override {
        Log::Info("MoveBallontor{} {}", endLv - startLv, endLv);
        if (isFail) {
            Log::Info("is fail !!!!!!! ");
            Tween(ballenObj).Move(kStart, kStepSeconds);
            lvText->SetText(0);
            // Waits out the slide, so that it does not pull on the boat while `Travel` moves it.
            co_await Wait(kStepSeconds);
        }
        co_await Travel(isFail ? 0 : startLv, endLv, kStepSeconds, Ease::OutQuad, kExitDistance);
    }

    // The winner's mark takes the place of the rank mark, so its position is copied before it pops
    // in.
    void ShowFinish(bool popIn) override {
        rankObj->SetActive(false);
        rankObj2->SetWorldPosition(rankObj->WorldPosition());
        if (popIn) Utils::PopScale(rankObj2, 0, 1);
    }

    // `index` counts from 0, the leader. A boat that leads and has finished shows `rankObj2`
    // instead of `rankObj`.
    void SetRank(int index) override {
        const bool leads = index == 0;
        const bool hasWon = leads && isComplete;
        if (rankObj2) rankObj2->SetActive(hasWon);
        // The plain rank shows for a leader still under way and for a finished boat that does not
        // lead. It is hidden for the winner and for boats that are behind and unfinished.
        rankObj->SetActive(leads != isComplete);
        rankObj->SetImage(index);
        // Another boat's win ends the race here. The player's own win is left out, since it still
        // has a chest to pay.
        if (hasWon && !isOwn) SkyRaceManager::SetSkyRaceOver();
    }
};
DEFINE_COMPONENT(DinghyUserItem)

/// The winning player's chest.
class RaceRankCtrl2 : public RaceRankCtrl {
    COMPONENT(RaceRankCtrl2, RaceRankCtrl)

    void Start() override {
        RaceRankCtrl::Start();
        if (IsTopPrize()) m_image->SetSprite(sprites[1]);
    }

    // The row must be read before the count goes up: with a count of 0 this race pays row 0 and
    // the next one row 1. Each call moves the prize on, so it must be called once per claimed
    // race.
    int TakePrizeRow() override {
        const int row = PrizeRow();
        ++SkyRaceManager::GetSkyRaceData().rewardCount;
        return row;
    }
};
DEFINE_COMPONENT(RaceRankCtrl2)

class DinghyRaceUI : public RaceScreen {
    COMPONENT(DinghyRaceUI, RaceScreen, m_infoBtn)

    void Start() override {
        m_infoBtn->OnClick(this, &DinghyRaceUI::OnInfoEvent);
        detailText->SetText("Beat {0} consecutive levels on your first try before others to complete the race!",
                            SkyRaceManager::GetSkyRaceData().EndCount);
        RaceScreen::Start();
    }

    /// The winner stays to see the chest.
    void CloseDuringFinish() override {}

    void OnInfoEvent() {
        AudioManger::PlayButtonSound();
        Instantiate("UI/DinghyRace/DinghyGuide", Global().UIRoot2);
    }

    Ref<Button> m_infoBtn;
};
DEFINE_COMPONENT(DinghyRaceUI)

/// The chest that tells what this race pays.
class DinghyShowBox : public PrizePreview {
    COMPONENT(DinghyShowBox, PrizePreview, boxBtns, boxSprite)

    void Start() override {
        // The row is worked out anew at each tap, while the picture below is chosen only once, as
        // the box starts.
        boxBtns->OnClick(this, [this] { OnShowBox(PrizeRow()); });
        if (IsTopPrize()) boxBtns->GetComponent<Image>()->SetSprite(boxSprite);
    }

    void OnShowBox(int index) {
        // The first row gets the narrow bubble and the later ones the wide one.
        ToggleBox(boxBtns, RaceKind::Current().Prize(index), index == 0 ? Width::Narrow : Width::Wide, -80);
    }

    Ref<Button> boxBtns;
    Sprite boxSprite;
};
DEFINE_COMPONENT(DinghyShowBox)

/// The rules, which pop in one after the other.
class DinghyGuide : public BaseUI {
    COMPONENT(DinghyGuide, BaseUI)

    void Start() override {
        // Each name must match a child of `bg`, and the number beside it is its delay: the title
        // comes at once, the detail at 0.2 and the tap hint last, at 1.2.
        constexpr std::pair<const char*, float> kDelays[]{{"title", 0},  {"detail", 0.2f}, {"boat", 0.4f},
                                                          {"bar", 0.6f}, {"text", 0.8f},   {"tap", 1.2f}};
        for (const auto& [name, delay] : kDelays) Utils::PopScale(bg->Find(name), delay, 1);
    }
};
DEFINE_COMPONENT(DinghyGuide)

}  // namespace vireo
