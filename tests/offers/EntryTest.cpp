#include "core/lives/LifeManager.h"
#include "core/popup/UIPopManager.h"
#include "engine/ui/controls/ScrollView.h"
#include "map/MapTest.h"

namespace vireo {

/// The offers that have no button of their own.
class OfferEntries : public MapTest {
protected:
    /// Wins the level, and lets no popup but this one stay in the queue, which opens only four at a visit.
    void WinInto(int level, PopLayerName popup) {
        ServeEasyLevel(level);
        Launch(level);
        EXPECT_FALSE(UIPopManager::Queued().Contains(popup));
        TapPlay();
        WinAndReturn();
        CallEvery(SceneOwner(), 0, 0.05f, [popup] {
            for (const PopLayerName name : List<PopLayerName>(UIPopManager::Queued())) {
                if (name != popup) UIPopManager::RemovePopList(name);
            }
        });
    }
};

TEST_F(OfferEntries, TheHardLevelOfferComesOnceBeforeTheStartScreen) {
    Launch(109);
    Global().winCount = 5;
    Run("tap startBtn\nwait 0.5\ntap HardLevelOffer/bg/closeBtn\nuntil tappable \"Play\"\ndismiss");
    Run("tap startBtn\nwait 0.5\nexpect no HardLevelOffer\nexpect \"Play\"");
}

TEST_F(OfferEntries, PlayWithoutLivesBringsTheDailyGift) {
    Run("set walletData.energy 0");
    Launch(5);
    Run("tap startBtn\nwait 0.5\ntap \"Play\"\nwait 1.5\ntap \"Claim\"\ndismiss");
    EXPECT_FALSE(LifeManager::IsNoEnoughLife());
}

TEST_F(OfferEntries, TheScratchCardFollowsAPlayedLevel) {
    WinInto(35, PopLayerName::CouponLayer);
    Run("until \"Lucky Coupon\"");
}

TEST_F(OfferEntries, TheHundredthLevelBringsItsPack) {
    WinInto(100, PopLayerName::HunderdLevel);
    Run("until \"Level Milestone\"\nexpect \"100\"");
}

TEST_F(OfferEntries, TheHundredthLevelsPackComesRightAfterItsWinAndKeepsItsMark) {
    // Popups that wait for a level would take every showing after the win.
    ServeEasyLevel(100);
    Launch(100);
    for (const PopLayerName name :
         {PopLayerName::PiggyBank, PopLayerName::Rate, PopLayerName::TeamUnlock, PopLayerName::VireoPassBuy})
        UIPopManager::AddPopList(name);
    TapPlay();
    WinAndReturn();
    Run("until \"Level Milestone\"\nexpect \"100\"\ndismiss");
    // Shown later than that, it still names the hundredth.
    Global().curLevel = 102;
    Run("open UI/pack/100LvPack\nwait 0.5\nexpect \"100\"\nexpect no \"101\"");
}

TEST_F(OfferEntries, TheShopSellsTheStarterPackAndLeadsToTheBigCatch) {
    Launch(19);
    Run("open UI/layer/ShopLayer\nwait 0.5\ntap "
        "ShopLayer/body/scrollRect/content/StarterPackPanel/card/buyBtn\ndismiss");
    Run("expect no StarterBtn\nexpect walletData.coin 3000");

    Run("open UI/layer/ShopLayer\nwait 0.5\ntap \"More Offers\"");
    Global().UIRoot->GetComponentInChildren<ScrollView>()->SetVerticalPosition(0);
    Run("wait 0.2\ntap \"Open\"\nwait 0.5\ntap \"Get\"\ntap BigCatchPack/bg/closeBtn\nwait 0.2");
    Run("expect ShopLayer\nexpect no \"Open\"");
}

}  // namespace vireo
