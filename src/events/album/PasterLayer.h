#pragma once

#include "core/popup/BaseUI.h"
#include "engine/ui/Button.h"
#include "events/album/PasterCover.h"
#include "events/album/PasterItemCtrl.h"

namespace vireo {

/// The page of one group: its prize and its nine cards, each of which zooms on a tap.
class PasterLayer : public BaseUI {
    COMPONENT(PasterLayer, BaseUI, closeBtn, m_cover, rewardRoot, m_paidTick, m_slots)

public:
    /// Showing a new card uses its mark up.
    void Init(int group);

private:
    void InitSlot(int group, int index);
    void InitReward(int group);
    void ShowCard(int index);

    Ref<Button> closeBtn;
    Ref<PasterCover> m_cover;
    Ref<Object> rewardRoot;
    Ref<Object> m_paidTick;
    List<Ref<PasterItemCtrl>> m_slots;
};

}  // namespace vireo
