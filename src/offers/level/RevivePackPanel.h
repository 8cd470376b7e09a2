#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vireo {

/// A page of the revive offers: says how many moves a revive adds.
class FuhuoPanelCtrl : public Component {
    COMPONENT(FuhuoPanelCtrl, Component, m_iconImage2, detailText, addSps)

public:
    /// The moves go by the level's failures, not by the revives made so far.
    void SetFunhuoNum(int revives);

private:
    Ref<Image> m_iconImage2;
    Ref<Text> detailText;
    /// The badges for 5, 10, … 30 moves.
    List<Sprite> addSps;
};

/// "UI/NewView/RevivePackPanel": the two pages of offers that hang below the revive screen's panel. Taking one fires
/// `Event::BuyVireoPass`.
class RevivePackPanel : public Component {
    COMPONENT(RevivePackPanel, Component, pack1, pack2, pack3, dotImages, dotSprites)

public:
    /// Picks the second page, and fills both.
    void SetFunhuoNum(int revives);

private:
    void Start() override;
    void ScrollDotIndex(int page);

    Ref<FuhuoPanelCtrl> pack1;
    Ref<FuhuoPanelCtrl> pack2;  ///< promotes the premium pass
    Ref<FuhuoPanelCtrl> pack3;  ///< stands in where that is not for sale
    List<Ref<Image>> dotImages;
    List<Sprite> dotSprites;  ///< the current page's, and the other's
};

}  // namespace vireo
