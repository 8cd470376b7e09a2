#pragma once

#include "core/popup/BaseUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vireo {

/// Sells three of a booster for coins.
class BoosterLayer : public BaseUI {
    COMPONENT(BoosterLayer, BaseUI, m_iconImage, m_titleText, m_priceText, m_detailText, m_closeBtn, m_buyBtn, m_coinBg)

public:
    /// The booster's reward type less 1.
    void InitTool(int index);
    /// Slides the coin bar in.
    void ShowCoin();

private:
    void Start() override;
    void OnBuyClick();
    void OnShowShopLayer();

    Ref<Image> m_iconImage;
    Ref<Text> m_titleText, m_priceText, m_detailText;
    Ref<Button> m_closeBtn, m_buyBtn, m_coinBg;
    int m_curIndex = 0;
    int m_price = 0;
};

}  // namespace vireo
