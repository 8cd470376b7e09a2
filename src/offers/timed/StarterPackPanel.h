#pragma once

#include "offers/shared/PackCard.h"

namespace vireo {

/// "UI/pack/StarterPackPanel": the starter offer as the first row of the shop.
class StarterPackPanel : public Component {
    COMPONENT(StarterPackPanel, Component, m_card)

public:
    /// The shop that holds it, which is a page of the map or a popup.
    void SetParent(const Ref<Object>& shopobj, bool is_page);

private:
    void Start() override;
    void Buy();

    Ref<PackCard> m_card;
    RewardConfig m_pack;
    Ref<Object> this_parent;
    bool parent_is_page = false;
};

}  // namespace vireo
