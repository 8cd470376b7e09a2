#pragma once

#include "board/boosters/Boosters.h"
#include "engine/Engine.h"

namespace vireo {

class ToolPanel;

/// The booster bar. A tap arms a booster; a tap on the board then spends it.
class GameToolCtrl : public Component {
    COMPONENT(GameToolCtrl, Component, m_toolPanel, m_boardLayer, m_toolBg, m_toolBtns, m_addSps)

public:
    void UseTool(int index);
    /// The booster costs nothing for the rest of the level.
    void SetToolFree(int index);
    /// -1 when none is armed.
    int ArmedIndex() const { return m_toolIndex; }

    List<Ref<Button>> m_toolBtns;

private:
    static constexpr int kNone = -1;

    void Start() override;
    void Update() override;
    void Lock(int index);
    void ShowStock(int index);
    void OnChangeCoin();
    void BuyToolAction(int shopIndex);
    void OfferPurchase(int index);

    void Arm(int index);
    void ArmInTutorial(int index);
    void ShowPanel(int index);
    void HidePanel();
    void BoostClick(Vec2 position);
    bool PassTutorialGate(CellPos cell);

    Ref<ToolPanel> m_toolPanel;
    Ref<Object> m_boardLayer;
    Ref<Object> m_toolBg;
    List<Sprite> m_addSps;  ///< the badge with stock, and without

    Array<bool, kBoosterCount> m_toolFree;
    Array<Placement, kBoosterCount> m_homes;  ///< the buttons' places in the bar, which they leave while lit
    int m_toolIndex = kNone;
    bool m_greyed = false;  ///< the unlocked buttons are off while the level ends
    Ref<Object> m_tutorialArrow;
};

}  // namespace vireo
