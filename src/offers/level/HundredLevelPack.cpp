#include "core/reward/RewardItem.h"
#include "offers/level/HundredBoxes.h"
#include "offers/shared/OfferEffects.h"
#include "offers/shared/OfferPopup.h"
#include "platform/config/RemoteConfigData.h"

namespace vireo {

/// "UI/pack/100LvPack": three boxes with the same rewards. Buying the first unlocks the other two.
class HundredLevelPack : public OfferPopup {
    COMPONENT(HundredLevelPack, OfferPopup, m_payBtn, m_freeBtns, banRoots, titleText)

    void Start() override {
        OfferPopup::Start();
        OnTap(m_payBtn, [this] { BuyGoods(); });
        for (int i = 0; i < m_freeBtns.Count(); ++i) OnTap(m_freeBtns[i], [this, i] { OnFreeEvent(i); });
        InitData();
    }

    void InitData() {
        HundredBoxes::StepTier();
        m_rewards = HundredBoxes::Contents();
        // The mark that queued it, though the pack may come a level or a launch later.
        titleText->SetText(RemoteConfigData::Instance().HundredMarkReached(Global().curLevel));
        for (const Ref<Object>& box : banRoots) {
            const List<Ref<RewardItem>> slots = box->GetComponentsInChildren<RewardItem>();
            for (int i = 0; i < slots.Count(); ++i) slots[i]->InitStep(m_rewards[i]);
        }
    }

    void BuyGoods() {
        if (!m_payBtn->IsActive()) return;
        HundredBoxes::Buy();
        m_closeBtn->SetActive(false);
        StartRoutine(RewardBox(banRoots[0], m_payBtn));
    }

    void OnFreeEvent(int index) {
        if (!isUnlock || !m_freeBtns[index]->IsActive()) return;
        HundredBoxes::OpenFreeBox();
        StartRoutine(RewardBox(banRoots[index + 1], m_freeBtns[index]));
        if (++m_freeBoxesTaken == m_freeBtns.Count()) Utils::PopScale(m_closeBtn, 0, 1);
    }

    /// Shows a box that has been paid.
    Routine RewardBox(Ref<Object> root, Ref<Button> button) {
        button->Parent()->SetActive(false);
        Utils::PopScale(root->Child(0), 0, 1);
        for (int i = 0; i < m_rewards.Count(); ++i) {
            RisingReward{m_rewards[i], root->WorldPosition(), Vec2(0, 350 - 250 * i), 1, 120}.Play();
            co_await Wait(0.15f);
        }
        if (std::exchange(isUnlock, true)) co_return;
        co_await Wait(0.5f);
        UnlockFreeBtn(m_freeBtns[0]->Child(1));
        co_await Wait(0.1f);
        UnlockFreeBtn(m_freeBtns[1]->Child(1));
    }

    static void UnlockFreeBtn(const Ref<Object>& lock) {
        ShowBurstAt("UI/book/RewardIn_3", lock);
        Tween(lock).Jump({150, -455}, 400, 0.6f).OnComplete([lock] { lock->SetActive(false); });
    }

    void OnCloseEvent2() override {
        if (m_freeBoxesTaken == m_freeBtns.Count()) return OnCloseEvent();
        if (IsActive()) OpenOver("UI/pack/100LvLastChance");
    }

    Ref<Button> m_payBtn;
    /// Child 1 of each is its lock.
    List<Ref<Button>> m_freeBtns;
    /// Child 0 of each box is its opened look.
    List<Ref<Object>> banRoots;
    Ref<Text> titleText;

    List<RewardStep> m_rewards;
    bool isUnlock = false;
    int m_freeBoxesTaken = 0;
};
DEFINE_COMPONENT(HundredLevelPack)

/// "UI/pack/100LvLastChance": returns to the pack that it covers, or gives it up.
class HundredLevelLastChance : public BaseUI {
    COMPONENT(HundredLevelLastChance, BaseUI, returnBtn, giveUpBtn)

    void Start() override {
        returnBtn->OnClick(this, &BaseUI::OnCloseEvent);
        giveUpBtn->OnClick(this, &HundredLevelLastChance::OnGiveUpEvent);
    }

    void OnGiveUpEvent() {
        DropCovered();
        OnCloseEvent();
    }

    Ref<Button> returnBtn;
    Ref<Button> giveUpBtn;
};
DEFINE_COMPONENT(HundredLevelLastChance)

}  // namespace vireo
