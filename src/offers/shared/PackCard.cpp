/*
 * Fills a pack's card with its coin text and reward icons; the form with a tier adds that tier's
 * sprites.
 */
#include "offers/shared/PackCard.h"

#include "core/reward/RewardItem.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "offers/shared/OfferTables.h"

namespace vireo {

DEFINE_COMPONENT(PackCard)

void PackCard::Show(const RewardConfig& pack) {
    // Coins join the steps and are then split off again, so they reach the text whether the pack
    // held them in `coin` or in its list.
    const RewardConfig split = RewardConfig::FromRewards(RewardsOf(pack));
    m_coinText->SetActive(split.coin > 0);
    m_coinText->SetText(FormatCount(split.coin));
    if (pack.isRemoveAd) Instantiate("UI/pack/noAdsIcon", m_items);
    for (const RewardStep& step : split.list) RewardIcon::Create(step, m_items);
}

void PackCard::Show(const RewardConfig& pack, int tier) {
    Show(pack);
    contentImage->SetSprite(contenSprites[tier]);
    buyBtn->GetComponent<Image>()->SetSprite(btnSprites[tier]);
}

}  // namespace vireo
