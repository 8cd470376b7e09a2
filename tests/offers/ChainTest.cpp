/*
 * Opens the circle pack at a chosen step and checks which three steps it shows, what a tap pays
 * and what is saved. The tests set the spending tier and the purchase count first, then call
 * OpenAt, and read the frames or Progress() afterwards. Relaunch stands in for the game being
 * killed, so what is checked after it must have been saved.
 */
#include "offers/OfferTest.h"
#include "offers/chain/CicleFrame.h"

namespace vireo {

class CircleChain : public OfferTest {
protected:
    void OpenAt(int index) {
        CloseAll();
        Progress().cicle_pack_index = index;
        m_pack = Open("UI/pack/CirclePack");
    }

    List<int> Shown() const {
        List<int> steps;
        for (const Ref<CicleFrame>& frame : m_pack->GetComponentsInChildren<CicleFrame>())
            steps.push_back(frame->Index());
        return steps;
    }

    Ref<Object> ButtonOf(int position, const char* name) const {
        return m_pack->GetComponentsInChildren<CicleFrame>()[position]->Find(name);
    }

    Ref<Object> m_pack;
};

TEST_F(CircleChain, SpendingSkipsGroups) {
    struct Case {
        int tier, buys, index;
        List<int> shown;
    };
    // At tier 2 without purchases step 2 is followed by 9, leaving out 3 to 8. The first step can
    // move too: at tier 1 index 3 shows 9.
    for (const Case& row : {Case{0, 0, 0, {0, 1, 2}}, Case{2, 0, 1, {1, 2, 9}}, Case{1, 1, 3, {9, 10, 11}},
                            Case{3, 9, 5, {5, 24, 25}}, Case{0, -2, 21, {21, 22, 23}}, Case{0, 0, 25, {24, 25, 26}}}) {
        SetSpendingTier(row.tier);
        Progress().cicle_pack_buy = row.buys;
        OpenAt(row.index);
        EXPECT_EQ(Shown(), row.shown);
    }
}

TEST_F(CircleChain, AClaimCannotBeLeftOrRepeated) {
    OpenAt(0);
    DoubleTap(ButtonOf(1, "freeBtn"));
    Run("expect \"Claim the previous offer to unlock!\"");
    DoubleTap(ButtonOf(0, "freeBtn"));
    // A tap beside the offer right after the claim must not close it.
    Run("tap 5,700\nwait 0.4");
    EXPECT_TRUE(m_pack);
    Relaunch(true);
    EXPECT_EQ(CoinsGained(), 50);
    EXPECT_EQ(Progress().cicle_pack_index, 1);
}

TEST_F(CircleChain, AFreeStepIsOnDiskInTheFrameOfItsTap) {
    OpenAt(0);
    DoubleTap(ButtonOf(0, "freeBtn"));
    Relaunch(true);
    EXPECT_EQ(CoinsGained(), 50);
    EXPECT_EQ(Progress().cicle_pack_index, 1);
}

TEST_F(CircleChain, APaidStepIsGrantedHoweverItsResultIsLeft) {
    OpenAt(3);
    DoubleTap(ButtonOf(0, "payBtn"));
    // Nothing is paid at the tap itself; the coins come once the result has been left.
    EXPECT_EQ(CoinsGained(), 0);
    Run("wait 0.4\ntap 5,700\nwait 2.5");
    EXPECT_EQ(CoinsGained(), 1000);
    EXPECT_EQ(Progress().cicle_pack_buy, 1);
    EXPECT_EQ(Shown(), (List<int>{4, 5, 6}));
    Run("tap closeBtn\nuntil no CirclePack");
}

TEST_F(CircleChain, AfterItsLastStepItGoesBackTwoGroups) {
    SetSpendingTier(2);
    OpenAt(25);
    for (const int position : {1, 2}) {
        DoubleTap(ButtonOf(position, "freeBtn"));
        Pass(2.5);
    }
    EXPECT_EQ(Shown(), (List<int>{24, 25, 26}));
    EXPECT_EQ(CoinsGained(), 4500);
    // Past step 26 comes 27, and two groups of three back from there is 21.
    EXPECT_EQ(Progress().cicle_pack_index, 21);
    EXPECT_EQ(Progress().cicle_pack_buy, -2);
}

}  // namespace vireo
