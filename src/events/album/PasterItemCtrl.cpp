/*
 * Draws a card as owned or as missing. Both ways share ShowOutline; Init then adds the picture and
 * the ribbon.
 */
#include "events/album/PasterItemCtrl.h"

#include "events/album/PasterManager.h"

namespace vireo {

DEFINE_COMPONENT(PasterItemCtrl)

void PasterItemCtrl::Init(int group, int index) {
    ShowOutline(group, index, starColorSprites);
    const PasterData& card = PasterManager::GetCardData({group, index});
    m_icon->SetSprite(card.Sprite);
    // ShowOutline has written the name here, but an owned card carries it on the ribbon instead.
    m_detail->SetActive(false);
    m_caidai->SetActive(true);
    m_caidai->SetSprite(caidaiSprites[group]);
    m_detail2->SetText(card.name);
    m_detail2->color = PasterManager::GetGroupData(group).textColor;
}

void PasterItemCtrl::ShowOutline(int group, int index, const List<Sprite>& stars) {
    const PasterData& card = PasterManager::GetCardData({group, index});
    m_star = card.star;
    m_detail->SetText(card.name);
    m_goldkuang->SetActive(card.isGold);
    // Stars count from 1 and the sprites from 0, so a card of 5 stars needs a fifth sprite.
    m_starImage->SetSprite(stars[card.star - 1]);
}

}  // namespace vireo
