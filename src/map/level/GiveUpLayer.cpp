/*
 * Uses the first panel's active state as its memory: once the warning has replaced it, the next
 * call returns false.
 */
#include "map/level/GiveUpLayer.h"

#include "core/Core.h"

namespace vireo {

DEFINE_COMPONENT(GiveUpLayer)

bool GiveUpLayer::WarnOnce() {
    const bool hasStakes = Global().bookScore > 0 || SaveManager::GetSingleData().winCount > 0;
    if (!hasStakes || !m_pane11->IsActiveSelf()) return false;
    m_pane11->SetActive(false);
    m_panel2->SetActive(true);
    return true;
}

}  // namespace vireo
