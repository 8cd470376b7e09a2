#include "offers/level/RevivePackPanel.h"

#include "core/Core.h"
#include "map/shop/ShopLayer.h"
#include "offers/shared/OfferTables.h"
#include "offers/shared/PackCard.h"
#include "offers/shared/PageCtrl.h"
#include "platform/config/RemoteConfigData.h"

namespace vireo {
namespace {

constexpr int kMovesPerBadge = 5;
/// The revive itself grows from this many failures on, whatever the remote threshold is.
constexpr int kFirstBonusFailures = 4;
constexpr int kLargestBonus = 5;
constexpr int kCycleLength = 3;

}  // namespace

/// A pack that continues the level. Each buy moves it one step along a cycle of three.
class RevivePack : public Component {
    COMPONENT(RevivePack, Component, m_card)

    virtual int& SavedStep() = 0;
    virtual int TierOffset() const { return 0; }
    virtual int FirstTableEntry() const { return 0; }

    void Start() override {
        // `Grant` stores only 0 to 2, so a larger saved step starts the cycle again.
        if (SavedStep() >= kCycleLength) {
            SavedStep() = 0;
        }
        // The first pack adds an offset of 0 to 2 to a step of 0 to 2 and so uses entries 0 to 4;
        // the second has no offset and uses entries 5 to 7.
        const int index = SavedStep() + TierOffset();
        m_pack = LoadShopPacks("RevivePackConfigs")[FirstTableEntry() + index];
        m_card->Show(m_pack, index);
        m_card->buyBtn->OnClick(this, &RevivePack::Grant);
    }

    void Grant() {
        // A second tap before the object is gone must neither pay again nor advance the step.
        if (IsDoomed()) return;
        SavedStep() = (SavedStep() + 1) % kCycleLength;
        SaveManager::SaveRewardData(RewardsOf(m_pack), "revive_pack");
        Destroy();
        Trigger(Event::BuyVireoPass);
        Trigger(Event::ChangeCoin);
    }

    Ref<PackCard> m_card;
    RewardConfig m_pack;
};

class RevivePack1 : public RevivePack {
    COMPONENT(RevivePack1, RevivePack)

    int& SavedStep() override { return SaveManager::GetGameProgress().packIndex1; }
    // The spending tier picks where the cycle begins, and has to lie between 0 and 4: tier 3
    // starts at entry 2, tier 4 at entry 0 again.
    int TierOffset() const override { return Array<int, 5>{0, 1, 1, 2, 0}[SpendingTier()]; }
};

class RevivePack2 : public RevivePack {
    COMPONENT(RevivePack2, RevivePack)

    int& SavedStep() override { return SaveManager::GetGameProgress().packIndex2; }
    int FirstTableEntry() const override { return 5; }
};

/// Leads from the revive screen to the premium pass, and back.
class RevivePlometPack : public Component {
    COMPONENT(RevivePlometPack, Component, buyBtn)

    void Start() override { buyBtn->OnClick(this, &RevivePlometPack::ShowVireoPass); }

    void ShowVireoPass() {
        AudioManger::PlayButtonSound();
        GetComponentInParent<BaseUI>()->OpenOver("UI/vireopass/BuyPassLayer", Global().UIRoot2);
    }

    Ref<Button> buyBtn;
};

DEFINE_COMPONENT(RevivePack)
DEFINE_COMPONENT(RevivePack1)
DEFINE_COMPONENT(RevivePack2)
DEFINE_COMPONENT(RevivePlometPack)
DEFINE_COMPONENT(FuhuoPanelCtrl)
DEFINE_COMPONENT(RevivePackPanel)

void FuhuoPanelCtrl::SetFunhuoNum(int /*revives*/) {
    const int failures = SaveManager::GetGameProgress().levelFailCount;
    // The larger threshold counts, so the bonus is at least 1 once it applies. With a remote value
    // of 3, four failures give bonus 1 and 10 moves, and eight or more give bonus 5 and 30 moves.
    // With a remote value of 6, the first bonus is already 3, or 20 moves.
    const bool hasBonus = failures >= std::max(RemoteConfigData::Instance().fail_max_num, kFirstBonusFailures);
    const int bonus = hasBonus ? std::min(failures - kFirstBonusFailures + 1, kLargestBonus) : 0;
    m_iconImage2->SetSprite(addSps[bonus]);
    detailText->SetText("{0} Extra Moves", (bonus + 1) * kMovesPerBadge);
}

void RevivePackPanel::SetFunhuoNum(int revives) {
    const bool sellsPass = IsPassOnSale();
    pack2->SetActive(sellsPass);
    pack3->SetActive(!sellsPass);
    pack1->SetFunhuoNum(revives);
    (sellsPass ? pack2 : pack3)->SetFunhuoNum(revives);
}

void RevivePackPanel::Start() {
    Listen(this, Event::ScrollDotIndex, &RevivePackPanel::ScrollDotIndex);
}

void RevivePackPanel::ScrollDotIndex(int page) {
    Log::Info("ScrollDotIndex {}", page);
    ShowPageDots(dotImages, dotSprites, page);
}

}  // namespace vireo
