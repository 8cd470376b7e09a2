/*
 * Fills the cover from the group's data; the group's number also indexes both sprite lists, so
 * each needs an entry for it.
 */
#include "events/album/PasterCover.h"

#include "events/album/PasterManager.h"

namespace vireo {

DEFINE_COMPONENT(PasterCover)

void PasterCover::Show(int group) {
    const PasterGroup& data = PasterManager::GetGroupData(group);
    topBgImage->SetSprite(topBgSprites[group]);
    iconImage->SetSprite(data.iconSprite);
    ribbonImage->SetSprite(ribbonSprites[group]);
    detailText->SetText(data.detail);
    detailText->color = data.textColor;
}

}  // namespace vireo
