// Curtain windows and cannons, which act once enough of a colour has been cleared.

#include "obstacles/BoardAccess.h"
#include "support/BoardTest.h"

namespace vireo {
namespace {

using Collectors = BoardTest;

constexpr const char* kUpwardCannon = "C = cannon blue up 1;goals red:99";

TEST_F(Collectors, AnUpwardWaveLetsGoOfAPieceThatLeftItsColumn) {
    LoadSealed("gyr;ybC;bgC", kUpwardCannon);
    const Ref<Element> pinned = Piece(2, 2), neighbour = Piece(1, 2);
    CountGoal(0, 0, Goal::Blue);
    driver.Until("the wave", [&] { return pinned->m_jumping; });
    // It trades places with its neighbour, out of the wave's way.
    Game().ExchangePieces(*pinned, 1, 2);
    pinned->SetLocalPosition(Game().GetPoint(1, 2));
    neighbour->SetLocalPosition(Game().GetPoint(2, 2));
    Play("");
    EXPECT_TRUE(pinned);
}

TEST_F(Collectors, AWaveCountsAPieceThatIsAlreadyClearingOnce) {
    LoadSealed("gyr;ybC;bgC", kUpwardCannon);
    const Ref<Element> red = Piece(2, 2);
    CountGoal(0, 0, Goal::Blue);
    AlgorithmDoObj::Instance().ClearPiece(*red, 3);
    Play("");
    EXPECT_EQ(Game().m_targetCounts[0], 98);
}

}  // namespace
}  // namespace vireo
