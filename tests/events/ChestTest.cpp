/*
 * Opens reward chests by scripted taps and checks when and how often their callbacks run, and what
 * the wallet and the card album hold afterwards. Coins in a chest are shown but not paid by it, so
 * the wallet must read the same at the end. The layout test opens no screen and checks slot
 * positions by arithmetic alone.
 */
#include "events/album/PasterManager.h"
#include "events/chest/BoxReward.h"
#include "support/UiTest.h"

namespace vireo {
namespace {

using ChestTest = UiTest;

TEST_F(ChestTest, EveryKindOpensAndClaimsWithTwoTapsAndGrantsNothing) {
    const int coins = SaveManager::GetWalletData().coin;
    for (int kind = 1; kind <= 6; ++kind) {
        SCOPED_TRACE(kind);
        int claims = 0;
        const auto landings = Count(Event::StartButtonAction);
        // A negative amount is a time in minutes: -30 shows as "30m", while 70 shows as a plain
        // count.
        ChestPopup::Open({.list = {{RewardType::Coin, 70}, {RewardType::TNT, -30}}, .boxKind = kind},
                         [&claims](bool) { ++claims; });
        // The second tap comes while the chest opens, and the fourth while it is claimed.
        Run("wait 0.1\ntap 360,700\ntap 360,700\nwait 3\nexpect \"Tap to claim\"\nexpect \"70\"\nexpect \"30m\"");
        EXPECT_EQ(claims, 0);
        Run("tap 360,700\ntap 360,700\nwait 3");
        EXPECT_EQ(claims, 1);
        EXPECT_EQ(*landings, kind >= BoxReward2::kFirstKind ? 1 : 0);
        EXPECT_EQ(Global().UIRoot->ChildCount(), 0);
    }
    EXPECT_EQ(SaveManager::GetWalletData().coin, coins);
}

TEST_F(ChestTest, CardPacksOpenBeforeTheCallbackExceptFromTheBigChest) {
    // The order matters: the card total is not reset between the kinds, so kind 2, which draws
    // cards, comes after the kind that must leave the total at 0.
    for (const int kind : {BoxReward2::kFirstKind, 2}) {
        List<int> cardsAtCallback;
        ChestPopup::Open({.list = {{RewardType::cardPack_2, 1}, {RewardType::cardPack_5, 1}}, .boxKind = kind},
                         [&](bool) { cardsAtCallback.push_back(PasterManager::GetPasterTotalCount()); });
        Run("dismiss");
        // A list of one entry proves a single call, and its equality with the final total proves
        // that no card was drawn after it.
        EXPECT_EQ(cardsAtCallback, List<int>{PasterManager::GetPasterTotalCount()});
        EXPECT_EQ(PasterManager::GetPasterTotalCount() > 0, kind == 2);
    }
}

TEST_F(ChestTest, AnEmptyListStillCallsBack) {
    int claims = 0;
    BoxReward::OpenNoBox({}, [&claims](bool) { ++claims; });
    Run("wait 2\ntap 360,700\nwait 1");
    EXPECT_EQ(claims, 1);
}

TEST(ChestLayout, UpToTwelveRewardsStandApartAndOnScreen) {
    // A reward with its count under it, at full size.
    constexpr float kFootprint = 190;
    for (int count = 1; count <= 12; ++count) {
        // The gap asked for shrinks with the scale of the slots, so crowded layouts may stand
        // closer.
        const float room = kFootprint * ChestPopup::SlotScale(count);
        for (int i = 0; i < count; ++i) {
            const Vec2 place = BoxReward::GetPos(i, count);
            EXPECT_LE(std::abs(place.x), 260);
            for (int j = 0; j < i; ++j) EXPECT_GE(glm::length(place - BoxReward::GetPos(j, count)), room) << count;
        }
    }
    for (int i = 1; i < 5; ++i) {
        for (int j = 0; j < i; ++j) {
            EXPECT_GE(glm::length(BoxReward2::GetPos(i, 5) - BoxReward2::GetPos(j, 5)),
                      kFootprint * ChestPopup::SlotScale(5));
        }
    }
    EXPECT_EQ(BoxReward2::GetPos(3, 5), Vec2(-160, 200));
    EXPECT_EQ(BoxReward2::GetPos(3, 7), Vec2(0, 0));
}

}  // namespace
}  // namespace vireo
