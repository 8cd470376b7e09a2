// How the map's bar pays its stages.

#include "core/Core.h"
#include "core/base/DebugMgr.h"
#include "core/save/OwedRecord.h"
#include "engine/base/Strings.h"
#include "events/album/PasterReward.h"
#include "events/books/BookEvent.h"
#include "events/books/BookPanel.h"
#include "events/chest/BoxReward.h"
#include "map/scene/TopBarFlights.h"
#include "platform/ads/VideoButton.h"

namespace vireo {
namespace {

constexpr float kLiftSeconds = 0.7f;
constexpr float kDeliverSeconds = 0.6f;
constexpr int kFlyingCoins = 10;
constexpr int kCoinsPerBurst = 3;
constexpr float kCoinGap = 0.06f;

void Burst(std::string_view effect, Vec2 worldPosition = {}) {
    Instantiate(effect, Global().UIRoot)->SetWorldPosition(worldPosition);
}

void FlyCoin() {
    AudioManger::PlaySound("coin_appear");
    for (int i = 0; i < kFlyingCoins; ++i) {
        const Vec2 start{Decor::Range(-40.f, 40.f), Decor::Range(-20.f, 0.f)};
        // Coin i gets 0.06 * i, so the last of the ten gets 0.54; coins 0, 3, 6 and 9 get the
        // burst flag.
        FlyOneCoin(Global().UIRoot, start, Global().coinPos, kCoinGap * static_cast<float>(i), i % kCoinsPerBurst == 0);
    }
}

/// The smaller chests open their card packs themselves.
bool LeavesCardPack(const BookStep& stage) {
    // Decided by the first reward alone. When true, PayWhenClaimed draws the packs and GetReward
    // shows them.
    return IsCardPack(stage.list[0].type) && (stage.boxKind <= 0 || stage.boxKind >= BoxReward2::kFirstKind);
}

/// By kind, the level of the packs, as a number: what older code left owed of a stage's packs.
constexpr std::string_view kOwedStagePacks = "book stage's card packs";

/// Into the album, in the frame that pays the stage.
List<DrawnPack> DrawStagePacks(const List<RewardStep>& rewards) {
    List<DrawnPack> drawn;
    for (const int level : CardPackLevels(rewards)) drawn.push_back(PasterManager::DrawPack(level));
    return drawn;
}

}  // namespace

void BookEvent::PayOwedStagePacks() {
    Owed::Payees payees;
    for (const auto& [kind, packs] : Owed::Of(kOwedStagePacks)) {
        // The level comes from the key, so kind "3" with 2 packs draws two of level 3.
        payees[kind] = [level = ParseInt(kind)](int packs) { PasterManager::DrawUnseen(level, packs); };
    }
    if (Owed::Pay(kOwedStagePacks, payees).empty()) return;
    PasterManager::SaveUnseen();
}

/// Stands behind a single reward: claim it, or watch a video for twice as much.
class BookReward : public Component {
    COMPONENT(BookReward, Component, m_continueObj, m_tilleObj, m_guangObj, m_videoBtn)

public:
    /// `pay` runs once, and is told whether the reward was doubled: at the claim, or as soon as a video has paid for
    /// twice as much, before that is shown. `onEnd` runs when the popup has gone.
    void SetReward(RewardAction pay, Action onEnd, const Ref<RewardItem>& item, bool hasDouble) {
        m_pay = std::move(pay);
        m_onEnd = std::move(onEnd);
        rewardItem = item;
        m_guangObj->SetActive(true);
        Utils::PopScale(m_tilleObj, 0, Screen::NarrowFactor());
        Utils::PopScale(m_continueObj, 0.6f, Screen::NarrowFactor());
        if (hasDouble) Utils::PopScale(m_videoBtn, 0.4f, Screen::NarrowFactor());
    }

private:
    void Start() override {
        Tween(GetComponent<Image>()).Fade(0.8f, 0.8f);
        m_continueObj->OnClick(this, &BookReward::OnClaimClick);
        m_videoBtn->completeAction.Add(this, &BookReward::VideoSuccess);
    }

    void OnClaimClick() {
        // Both buttons share this flag, so whichever comes first pays and the other does nothing.
        if (std::exchange(isTouch, true)) return;
        m_pay(false);
        Finish();
    }

    void VideoSuccess() {
        if (std::exchange(isTouch, true)) return;
        m_pay(true);
        // The popup stays until the doubling has been shown; only then does Finish let the panel's
        // routine go on.
        StartRoutine(rewardItem->SetDouble([this] { Finish(); }));
    }

    void Finish() {
        Destroy();
        m_onEnd();
    }

    Ref<Button> m_continueObj;
    Ref<Object> m_tilleObj, m_guangObj;
    Ref<VideoButton> m_videoBtn;
    bool isTouch = false;
    RewardAction m_pay;
    Action m_onEnd;
    Ref<RewardItem> rewardItem;
};
DEFINE_COMPONENT(BookReward)

const BookStep& BookPanel::CurrentStage() const {
    // The level equals the count after the last stage, so the index is held at the last entry. The
    // list must not be empty.
    return m_bookConfigs[std::min(SaveManager::GetBookData().level, m_bookConfigs.Count() - 1)];
}

// Pays stage after stage until the points no longer fill one. With 130 points of which 40 are new,
// and stages of 100, the bar rolls from 90 to 100, the stage is paid, and the next one rolls from
// 0 to 30.
Routine BookPanel::TakePoints(int shown) {
    m_isPaying = true;
    // A reference to the live record, so the loop sees the score and level that PayStage changes
    // while a popup is open.
    const BookData& data = SaveManager::GetBookData();
    while (data.level < m_bookConfigs.Count()) {
        m_bar->RollPoints(std::exchange(shown, 0), data.score, CurrentStage().needs);
        if (!BookEvent::IsStageFilled(m_bookConfigs)) break;
        co_await GetReward(CurrentStage());
        if (data.level < m_bookConfigs.Count()) {
            co_await ShowNextStage(CurrentStage());
        } else {
            m_bar->ShowSaved(m_bookConfigs);
        }
    }
    // Cleared before the end action and OnTimeUp, as OnTimeUp returns early while a payment runs.
    m_isPaying = false;
    DebugMgr::Log("book 交互结束");
    // Emptied before the call, so that the action runs once and may set a new one for the next
    // payment.
    if (const Action end = std::exchange(m_endAction, {})) end();
    // Time ran out during the payment and was only noted then; this call hides the bar and
    // schedules its restart.
    if (m_isTimeUp) OnTimeUp();
}

Routine BookPanel::GetReward(BookStep stage) {
    // Longer than the 0.4 seconds of RollPoints, so the bar is seen full before the reward lifts
    // off.
    co_await Wait(0.5f);
    AudioManger::PlaySound("book4");
    Burst("UI/book/RewardIn_6", m_bar->m_rewardPos->WorldPosition());
    m_bar->m_rewardItem->SetParent(Global().UIRoot2);
    if (stage.boxKind > 0) {
        co_await OfferChest(stage);
    } else {
        co_await OfferSingleReward(stage);
    }
    co_await UntilPopupEnds();
    if (LeavesCardPack(stage)) {
        m_bar->RemoveReward();
        // Shown only after the first wait has reset m_popupEnded, because the packs' closing sets
        // the same flag for the second wait.
        PasterReward::ShowCardPacks(std::exchange(m_drawnPacks, {}),
                                    [back = Bind(&BookPanel::CallBack2)](bool) { back(); });
        co_await UntilPopupEnds();
    }
    co_await DeliverReward(stage);
    m_bar->RemoveReward();
}

Routine BookPanel::OfferSingleReward(BookStep stage) {
    const auto popup = Instantiate<BookReward>("UI/book/BookReward", Global().UIRoot);
    Tween(m_bar->m_rewardItem).Move({0, 0}, kLiftSeconds).Scale(1.2f, kLiftSeconds);
    co_await Wait(kLiftSeconds);
    // Card packs are offered without the video. The popup gets its callbacks only after the lift,
    // when the reward has reached its place.
    popup->SetReward(PayWhenClaimed(stage), GoOn(), m_bar->m_rewardItem, !IsCardPack(stage.list[0].type));
    Burst("UI/book/RewardIn");
}

Routine BookPanel::OfferChest(BookStep stage) {
    Tween(m_bar->m_rewardItem).MoveWorld({0, -1.5f}, kLiftSeconds).Scale(1.3f, kLiftSeconds);
    co_await Wait(kLiftSeconds);
    m_bar->RemoveReward();
    // Paid as it opens, in the frame in which a small chest draws its card packs; a kill with it open loses none.
    PayWhenClaimed(stage)(false);
    ChestPopup::Open(stage, [goOn = GoOn()](bool) { goOn(); });
}

// The returned function takes the stage by value and pays whichever stage the saved level points
// to, so it must run once, while that is still this stage. If the panel has gone, nothing is paid
// and the points stay in the score for PayFilledStages.
std::function<void(bool)> BookPanel::PayWhenClaimed(const BookStep& stage) {
    return [self = Ref<BookPanel>(this), stage](bool isDouble) {
        if (!self) return;
        List<RewardStep> rewards = stage.list;
        // Doubles the first reward only, and in a copy, so the loaded table keeps its numbers: 3
        // becomes 6 for this payment alone.
        if (isDouble) rewards[0].num *= 2;
        BookEvent::PayStage(self->m_bookConfigs, rewards);
        // Drawn with the payment, so that a kill before its popup loses none of it.
        if (LeavesCardPack(stage)) self->m_drawnPacks = DrawStagePacks({rewards[0]});
    };
}

Action BookPanel::GoOn() {
    return [self = Ref<BookPanel>(this)] {
        if (self) self->m_popupEnded = true;
    };
}

Routine BookPanel::UntilPopupEnds() {
    co_await Until([this] { return m_popupEnded; });
    // Reset for the next wait. A popup that ends before the wait begins is not missed, since the
    // flag stays set until here.
    m_popupEnded = false;
}

Routine BookPanel::DeliverReward(BookStep stage) {
    const RewardType type = stage.list[0].type;
    // Tested before the chest case, so a chest whose first reward is coins flies them too. Its
    // item is already gone by then, and RemoveReward does nothing on an empty reference.
    if (type == RewardType::Coin) {
        m_bar->RemoveReward();
        FlyCoin();
        co_await Wait(kDeliverSeconds);
    } else if (IsCardPack(type) || stage.boxKind > 0) {
        co_await Wait(0.1f);
    } else {
        AudioManger::PlaySound("reward1");
        // Only a single reward that is neither coins nor a pack gets here, so the item still
        // exists to jump to the start button.
        Tween(m_bar->m_rewardItem).JumpWorld(m_startBtnPos, 1.5f, kDeliverSeconds).Scale(0.75f, kDeliverSeconds);
        co_await Wait(kDeliverSeconds);
        Burst("UI/book/RewardIn", m_startBtnPos);
        Trigger(Event::StartButtonAction);
    }
}

Routine BookPanel::ShowNextStage(BookStep stage) {
    constexpr float kReturnSeconds = 0.8f;
    co_await Wait(0.4f);
    m_bar->ShowReward(stage);
    const Ref<RewardItem> item = m_bar->m_rewardItem;
    const Ref<Object> home = m_bar->m_rewardPos;
    item->SetParent(Global().UIRoot2);
    // Read before PopScale changes it, so that the flight home can shrink the item back to its
    // size on the bar.
    const Vec2 scaleAtHome = item->Scale();
    item->SetWorldPosition({0, 0});
    Utils::PopScale(item, 0, 1);
    Burst("UI/book/RewardIn_9");
    AudioManger::PlaySound("book1");
    co_await Wait(0.6f);

    // Empties the bar for the new stage; TakePoints then rolls any surplus up from 0.
    m_bar->ShowPoints(0, stage.needs);
    AudioManger::PlaySound("book3");
    Tween(item).MoveWorld(home->WorldPosition(), kReturnSeconds).Scale(scaleAtHome, kReturnSeconds);
    co_await Wait(kReturnSeconds);
    // The flown item hangs under UIRoot2, so it is replaced by a fresh one created at the bar's
    // own reward position.
    m_bar->ShowReward(stage);
}

}  // namespace vireo
