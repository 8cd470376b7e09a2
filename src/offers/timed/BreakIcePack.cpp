// The crazy gift: bought once, it pays a reward on each of three days.

#include "offers/shared/OfferEffects.h"
#include "offers/shared/OfferPopup.h"

namespace vireo {
namespace {

// One day's reward. `claimed` points to a member of GameProgress, so the same code can read and
// set a different saved flag for each day.
struct DailyGift {
    int coins;
    RewardType booster;
    bool GameProgress::*claimed;

    // A positive number is a count and a negative one is minutes, so this is one booster and 30
    // minutes of limitLife, plus the coins.
    RewardConfig Pack() const { return {.list = {{booster, 1}, {RewardType::limitLife, -30}}, .coin = coins}; }
    bool IsClaimed() const { return SaveManager::GetGameProgress().*claimed; }
};

// The index is the number of days since the buy, and it also picks the card in `m_gifts` and the
// entry in `has_unlocks`, so the three must keep one order.
constexpr Array<DailyGift, 3> kGifts{{
    {1000, RewardType::Hammer, &GameProgress::ice_reward_1},
    {500, RewardType::Glove, &GameProgress::ice_reward_2},
    {500, RewardType::Cannon, &GameProgress::ice_reward_3},
}};

}  // namespace

/// "UI/NewView/BreakIceBtn"
class BreakIceBtn : public Component {
    COMPONENT(BreakIceBtn, Component, m_button)

    void Start() override {
        m_button->OnClick(this, [] {
            AudioManger::PlayButtonSound();
            Instantiate("UI/NewView/BreakIcePack", Global().UIRoot);
        });
    }

    Ref<Button> m_button;
};
DEFINE_COMPONENT(BreakIceBtn)

/// "UI/NewView/BreakIcePack": each claim closes it.
class BreakIcePack : public OfferPopup {
    COMPONENT(BreakIcePack, OfferPopup, m_gifts, seeyouObj, buyBtn)

    void Start() override {
        OfferPopup::Start();
        for (int i = 0; i < kGifts.Count(); ++i) m_gifts[i]->Show(kGifts[i].Pack());
        if (SaveManager::GetGameProgress().ice_has_buy) return InitView();
        OnTap(buyBtn, [this] { Buy(); });
    }

    void Buy() {
        GameProgress& progress = SaveManager::GetGameProgress();
        // The flag is tested and set in one step, so a second tap cannot move the buy day.
        if (std::exchange(progress.ice_has_buy, true)) return;
        AudioManger::PlayButtonSound();
        // InitView counts the days from this date, so it must be stored first.
        progress.ice_buy_day = DateTime::Now();
        InitView();
    }

    void InitView() {
        GameProgress& progress = SaveManager::GetGameProgress();
        buyBtn->SetActive(false);
        const int days = (DateTime::Now() - progress.ice_buy_day).Days();
        Log::Info("day {}", days);
        // An entry is needed for each gift before the loop below takes references to them.
        if (progress.has_unlocks.Count() < kGifts.Count()) {
            progress.has_unlocks.resize(kGifts.Count());
        }
        bool canClaim = false;
        // Right after the buy `days` is 0 and only the first gift opens; at 1 the first two are
        // open, and from 2 on all three. A negative count opens none.
        for (int i = 0; i < kGifts.Count() && i <= days; ++i) {
            ShowUnlocked(i, progress.has_unlocks[i]);
            canClaim |= !kGifts[i].IsClaimed();
        }
        seeyouObj->SetActive(!canClaim);
    }

    // `seenUnlocked` refers to the saved entry. While it is false the lock is still shown and its
    // opening is played; an unclaimed gift then sets it, so at the next showing the lock is
    // already gone.
    void ShowUnlocked(int index, bool& seenUnlocked) {
        const Ref<Object> item = m_gifts[index];
        item->Find("lock")->SetActive(!seenUnlocked);
        if (!seenUnlocked) PlayUnlockAni(0.5f, item->Find("lock"));
        if (kGifts[index].IsClaimed()) return item->Find("gou")->SetActive(true);
        item->Find("Image")->SetActive(true);
        if (!std::exchange(seenUnlocked, true)) Utils::PopScale(item->Find("Image"), 1.1f, 1);
        OnTap(item->Find<Button>("Image/btn"), [this, index] { GetReward(index); });
    }

    void PlayUnlockAni(float delay, const Ref<Object>& lockObj) {
        // The popup may have been hidden during the delay. The lock is removed all the same, but
        // the effect is played only if the popup is active.
        After(delay, [this, lockObj] {
            lockObj->SetActive(false);
            if (IsActive()) ShowUnlocking(lockObj, this);
        });
    }

    void GetReward(int index) {
        GameProgress& progress = SaveManager::GetGameProgress();
        // Set before the check below, so that the last claim counts towards finishing the offer.
        // The gifts may be claimed in any order once they are open.
        progress.*kGifts[index].claimed = true;
        if (std::ranges::all_of(kGifts, &DailyGift::IsClaimed)) progress.ice_finish = true;
        UIPopManager::RemovePopList(PopLayerName::CrazyGift);
        const RewardConfig pack = kGifts[index].Pack();
        SaveManager::SaveRewardData(RewardsOf(pack), "crazy_gift");
        Trigger(Event::OnGetReward, pack);
        LeaveRewarded();
    }

    /// Each has the children "lock", "gou" and "Image/btn".
    List<Ref<PackCard>> m_gifts;
    Ref<Object> seeyouObj;
    Ref<Button> buyBtn;
};
DEFINE_COMPONENT(BreakIcePack)

}  // namespace vireo
