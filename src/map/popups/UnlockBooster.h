#pragma once

#include "core/popup/BaseUI.h"
#include "core/reward/Reward.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vireo {

/// Presents a newly unlocked in-level booster, and gives three of it.
class UnlockBooster : public BaseUI {
    COMPONENT(UnlockBooster, BaseUI, m_closeBtn, m_okBtn, m_iconImage, m_titleImage, m_titleSprs, m_detailText)

public:
    /// Grants at once: 0 hammers, 1 gloves, 2 cannons, 3 dice.
    void InitTool(int index);

private:
    void Start() override;
    void OnDestroy() override;

    Ref<Button> m_closeBtn, m_okBtn;
    Ref<Image> m_iconImage, m_titleImage;
    List<Sprite> m_titleSprs;
    Ref<Text> m_detailText;
    RewardType m_type = RewardType::Hammer;
};

}  // namespace vireo
