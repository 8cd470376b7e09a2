#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "races/PrizePreview.h"

namespace vireo {

/// A place: the medal of a lane, or what stands at its finish. On the player's finish it has the claim button.
class RaceRankCtrl : public PrizePreview {
    COMPONENT(RaceRankCtrl, PrizePreview, sprites, m_image, claimBtn)

public:
    /// From 0.
    void SetImage(int index);
    /// Ends the race and pays its prize, once.
    void OnClaimEvent();
    void OnShowBox();
    /// Shows the prize for a moment, without a tap.
    void FirstShowBox();
    ACTIONS(RaceRankCtrl, &RaceRankCtrl::OnShowBox)

protected:
    static constexpr int kNoPlace = -1;

    void Start() override;
    /// Books the claim in the race record, and gives the row of the prize table; `kNoPlace` pays nothing.
    virtual int TakePrizeRow() { return m_index; }

    List<Sprite> sprites;
    Ref<Image> m_image;

private:
    OptionalRef<Button> claimBtn;
    /// The place last shown.
    int m_index = kNoPlace;
    bool m_isClaimed = false;
};

}  // namespace vireo
