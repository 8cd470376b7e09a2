#include "offers/shared/OfferButton.h"
#include "offers/shared/OfferPopup.h"
#include "team/TeamManager.h"

namespace vireo {
namespace {

struct TeamOffer {
    int GameProgress::*bought;
    /// Names the gift that the team gets.
    const char* remark;

    bool IsBought() const { return SaveManager::GetGameProgress().*bought == 1; }
};

/// In the order of the table.
constexpr Array<TeamOffer, 3> kOffers{{
    {&GameProgress::buyStarTeamPack, "star_pack"},
    {&GameProgress::buyVireoTeamPack, "vireo_pack"},
    {&GameProgress::buySuperTeamPack, "super_pack"},
}};

}  // namespace

/// "UI/pack/TeamPackBtn": from Saturday until Tuesday.
class TeamPackBtn : public OfferButton {
    COMPONENT(TeamPackBtn, OfferButton)

    void Start() override {
        OfferButton::Start();
        if (std::ranges::all_of(kOffers, &TeamOffer::IsBought)) m_timer->ShowText("Finish");
    }

    /// Reckoned from tomorrow, so that Saturday lies in the same week as Tuesday.
    int64_t SecondsLeft() override { return SecondsUntilWeekday(Wednesday, DateTime::Now().AddDays(1)); }
};
DEFINE_COMPONENT(TeamPackBtn)

/// "UI/pack/TeamPack": three packs, each once a weekend, and each with a gift for the whole team.
class TeamPack : public OfferPopup {
    COMPONENT(TeamPack, OfferPopup, m_cards, caidaiObj)

    void Start() override {
        OfferPopup::Start();
        caidaiObj->SetScale(scale);
        m_packs = LoadShopPacks("TeamPackConfigs");
        for (int i = 0; i < kOffers.Count(); ++i) {
            m_cards[i]->Show(m_packs[i]);
            m_cards[i]->buyBtn->SetInteractable(!kOffers[i].IsBought());
            OnTap(m_cards[i]->buyBtn, [this, i] { Buy(i); });
        }
    }

    void Buy(int index) {
        AudioManger::PlayButtonSound();
        SaveManager::GetGameProgress().*kOffers[index].bought = 1;
        Sell(m_packs[index]);
        TeamManager::CreateOrderInfo(kOffers[index].remark);
    }

    List<Ref<PackCard>> m_cards;
    Ref<Object> caidaiObj;
    List<RewardConfig> m_packs;
};
DEFINE_COMPONENT(TeamPack)

}  // namespace vireo
