#pragma once

#include "core/Core.h"
#include "core/popup/UIPopManager.h"
#include "offers/PackData.h"
#include "offers/shared/OfferTables.h"
#include "offers/shared/PackCard.h"

namespace vireo {

/// Base of the popups that sell packs. A subclass that overrides `Start` calls this one's.
class OfferPopup : public BaseUI {
    COMPONENT(OfferPopup, BaseUI, m_closeBtn)

protected:
    void Start() override;
    /// The close button, while the popup is still open.
    virtual void OnCloseEvent2() { OnCloseEvent(); }

    /// Like `OnClick`, but deaf once the popup is on its way out, so that nothing is bought twice.
    void OnTap(const Ref<Button>& button, Action action);
    /// Grants the pack and gives way to the result popup.
    void Sell(const RewardConfig& pack);
    /// Goes at once. The popup queue waits for the display of the rewards.
    void LeaveRewarded();
    /// Closes, and opens by itself again later.
    void Requeue(PopLayerName name);
    /// Moves the pack on to its next tier, from the top one back to the first, not yet bought, and reopens;
    /// for trying the tiers out.
    void NextTier(int PackData::*tier, int top, bool PackData::*bought, PopLayerName name);

    Ref<Button> m_closeBtn;
};

}  // namespace vireo
