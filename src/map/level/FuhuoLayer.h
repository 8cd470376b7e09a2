#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/level/GiveUpLayer.h"

namespace vireo {

/// Offers to go on with a level whose moves have run out. It charges and counts; the level does the reviving.
class FuhuoLayer : public GiveUpLayer {
    COMPONENT(FuhuoLayer, GiveUpLayer, m_playBtn, m_closeBtn, m_freeBtn, iconSps, addStepSps, sp_addnum, textPrice,
              m_iconImage1, m_iconImage2, m_iconImage3, m_jiaObj1, m_jiaObj2, img_addnum)

public:
    /// Exactly one of the three runs, as the screen goes.
    void Init(Action paidRevive, Action videoRevive, Action giveUp);
    /// The paid and the video revives that this level has had.
    void SetFuhuoNum(int fuhuoNum, int videoNum);

    /// Gives up.
    void OnCloseClick();
    void OnCloseEvent() override { OnCloseClick(); }
    void ShowVireoPass();
    ACTIONS(FuhuoLayer, &FuhuoLayer::ShowVireoPass)

private:
    void Start() override;
    void InitRevivePack();
    void OfferVideo(int videoNum);
    void ShowBoosters();
    void ShowFailureBonus();
    void FailAddStepAnimation(int bonus);
    void OnPlayOnClick();
    void OnFreeClick();
    void OnBuyVireoPass();
    void Leave(const Action& outcome);

    Ref<Button> m_playBtn, m_closeBtn, m_freeBtn;
    Ref<Text> textPrice;
    /// A booster, the badge of extra moves, and another booster, with a plus between them.
    Ref<Image> m_iconImage1, m_iconImage2, m_iconImage3;
    Ref<Object> m_jiaObj1, m_jiaObj2;
    /// Rocket, TNT, light ball.
    List<Sprite> iconSps;
    /// 5 to 30 moves.
    List<Sprite> addStepSps;
    Ref<Image> img_addnum;
    Sprite sp_addnum;

    Action callBack, videoCallBack, closeCallBack;
    int m_fuhuoNum = 0;
};

}  // namespace vireo
