#pragma once

#include "core/reward/Reward.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vireo {

/// Shows what a pack holds: its treasure with the coins, an icon for everything else, and the button that buys it.
/// The cards of kit/offers.xml carry one.
class PackCard : public Component {
    COMPONENT(PackCard, Component, contentImage, contenSprites, btnSprites, m_coinText, m_items, buyBtn)

public:
    OptionalRef<Button> buyBtn;

    void Show(const RewardConfig& pack);
    /// With that tier's treasure and button.
    void Show(const RewardConfig& pack, int tier);
    int TierCount() const { return contenSprites.Count(); }

private:
    Ref<Image> contentImage;
    List<Sprite> contenSprites;
    List<Sprite> btnSprites;
    Ref<Text> m_coinText;
    Ref<Object> m_items;
};

}  // namespace vireo
