#include "core/popup/UIPopManager.h"
#include "offers/PackManager.h"
#include "offers/shared/OfferButton.h"
#include "offers/shared/OfferPopup.h"

namespace vireo {

/// "UI/pack/ChooseOneBtn": counts down to midnight.
class ChooseOneBtn : public DeadlineButton {
    COMPONENT(ChooseOneBtn, DeadlineButton)

    void Start() override {
        DeadlineButton::Start();
        Listen(this, Event::HidePackBtn, &ChooseOneBtn::OnHidePackBtn);
    }

    int SecondsToDeadline() override { return kSecondsPerDay - SecondsToday(); }

    void OnHidePackBtn() {
        if (PackManager::GetPackData().choose_buy_pack) Destroy();
    }
};
DEFINE_COMPONENT(ChooseOneBtn)

/// "UI/pack/ChooseOnePack": one of three packs, or all at once. Either ends the week's offer.
class ChooseOnePack : public OfferPopup {
    COMPONENT(ChooseOnePack, OfferPopup, m_cards, m_payAllBtn, yanhuaRoot)

public:
    /// Skips to the next tier, for trying the tiers out.
    void NextPack() {
        NextTier(&PackData::choose_rmb_level, TopTier::ChooseOne, &PackData::choose_buy_pack,
                 PopLayerName::ChooseOnePack);
    }
    ACTIONS(ChooseOnePack, &ChooseOnePack::NextPack)

private:
    void Start() override {
        OfferPopup::Start();
        const int tier = std::min(PackManager::GetPackData().choose_rmb_level, TopTier::ChooseOne);
        m_packs = LoadPacks(fmt::format("ChooseOneRewardConfigs{}", tier + 1));
        for (int i = 0; i < m_cards.Count(); ++i) {
            m_cards[i]->Show(m_packs[i]);
            OnTap(m_cards[i]->buyBtn, [this, i] { BuyGoods(m_packs[i]); });
        }
        OnTap(m_payAllBtn, [this] { BuyGoodsAll(); });
    }

    /// The show begins at every showing, since hiding the popup ends it.
    void OnEnable() override {
        OfferPopup::OnEnable();
        StartRoutine(DoFirework());
    }

    Routine DoFirework() {
        for (int i = 0; i < yanhuaRoot->ChildCount(); ++i) {
            if (i > 0) co_await Wait(Decor::Range(0.2f, 1.2f));
            Instantiate("UI/pack/yanhua", yanhuaRoot->Child(i));
        }
    }

    void BuyGoods(const RewardConfig& pack) {
        PackManager::GetPackData().choose_buy_pack = true;
        PackManager::SaveData();
        // Still waiting in the queue, the popup would sell the week's offer again.
        UIPopManager::RemovePopList(PopLayerName::ChooseOnePack);
        Sell(pack);
        Trigger(Event::HidePackBtn);
    }

    void BuyGoodsAll() {
        RewardConfig all = m_packs[0];
        for (int i = 1; i < m_packs.Count(); ++i) AllList(all.list, m_packs[i].list);
        if (int& tier = PackManager::GetPackData().choose_rmb_level; tier < TopTier::ChooseOne) ++tier;
        BuyGoods(all);
    }

    List<Ref<PackCard>> m_cards;
    Ref<Button> m_payAllBtn;
    /// Its children are where the fireworks go off.
    Ref<Object> yanhuaRoot;
    List<RewardConfig> m_packs;
};
DEFINE_COMPONENT(ChooseOnePack)

}  // namespace vireo
