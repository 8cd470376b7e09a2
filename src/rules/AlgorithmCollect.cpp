/*
 * Books cleared items against the level's goals. Two counts run side by side: `m_targetCounts`
 * changes as soon as an item is taken, while `m_targetCounts2` is the number shown in the goal's
 * box. CollectTarget books the item through TakeForGoal, then either starts a flight or updates
 * the box at once. A goal that reaches 0 may shut its dispensers, and TestWin then looks for the
 * end of the level.
 */
#include "rules/AlgorithmCollect.h"

#include "core/widgets/Utils.h"
#include "obstacles/AlgorithmAction.h"
#include "obstacles/small/Dispensers.h"
#include "rules/AlgorithmDown.h"
#include "rules/AlgorithmValidate.h"

namespace vireo {
namespace {

constexpr int kNoGoal = -1;

/// An icon flies from the cell to the goal bar; the other goals count down at once.
bool FliesAnIcon(Goal type) {
    constexpr Goal kFlying[] = {Goal::Toast, Goal::Chick,   Goal::RingBox, Goal::Cup,      Goal::Rock,
                                Goal::Oven,  Goal::Popcorn, Goal::Coffee,  Goal::JellyDuck};
    // The comparison relies on the colours coming first in `Goal`, up to Pink. Coin and Cookie are
    // absent because CollectTarget handles them before asking.
    return type <= Goal::Pink || std::ranges::count(kFlying, type) > 0;
}

}  // namespace

/// Counts the item for the first goal that wants it, and gives that goal's index.
int AlgorithmCollect::TakeForGoal(Goal type) {
    GameControl& board = *gameControl;
    for (int i = 0; i < board.m_targetNum; ++i) {
        if (board.m_collectTargets[i].type != Code(type)) continue;
        // A goal at 0 is passed over, so a second goal of the same type can still take the item.
        // Coins count upwards and have no such limit.
        if (type != Goal::Coin && board.m_targetCounts[i] < 1) continue;
        board.m_targetCounts[i] += type == Goal::Coin ? 1 : -1;
        return i;
    }
    return kNoGoal;
}

void AlgorithmCollect::CollectPiece(const Element& piece) {
    // The cast relies on a plain piece's `m_type` having the same number as its colour in `Goal`.
    if (piece.IsPlain()) CollectTarget(piece.m_row, piece.m_col, static_cast<Goal>(piece.m_type));
}

bool AlgorithmCollect::CollectTarget(int r, int c, Goal type) {
    // Windows and cannons are fed before the goals are searched, so they get the item even when no
    // goal wants it.
    if (type <= Goal::Pink || type == Goal::Shell) {
        WindowCollect(r, c, type);
        MissileCollect(r, c, type);
    }
    const int goal = TakeForGoal(type);
    if (goal == kNoGoal) return false;

    if (type <= Goal::Pink) Log::Info("targetcount: {}", gameControl->m_targetCounts[goal]);
    if (type == Goal::Coin) {
        CoinCollect(CreateIcon(r, c, type), c, goal);
    } else if (type == Goal::Cookie) {
        CookieCollect(CreateIcon(r, c, type), c, goal);
    } else if (FliesAnIcon(type)) {
        BoxCollect(CreateIcon(r, c, type), r, goal);
    } else {
        CountAtOnce(goal);
    }
    if (gameControl->m_targetCounts[goal] == 0) CloseDispensers(type);
    // Cookie boxes leave before the level can be won.
    if (type != Goal::Cookie) TestWin();
    return true;
}

bool AlgorithmCollect::CollectTarget(int r, int /*c*/, Goal type, const Ref<Object>& node) {
    const int goal = TakeForGoal(type);
    if (goal == kNoGoal) return false;
    // The node changes parent only once a goal has taken it; a refused one stays where it was.
    node->SetParent(gameControl->m_targetRoot);
    if (type == Goal::Chick) {
        ChickCollect(node, r, goal);
    } else if (type == Goal::Monster) {
        MonsterCollect(node, goal);
    } else {
        BoxCollect(node, r, goal);
    }
    TestWin();
    return true;
}

void AlgorithmCollect::TestWin() {
    // A cascade may outlast a quit. Under the second-chance offer it wins only if that is taken.
    if (gameControl->m_isLost || gameControl->m_isShow) return;
    if (gameControl->m_isWin || !AlgorithmValidate::Instance().CheckWin()) return;
    // This flag makes the win happen once: later calls stop at the check above.
    gameControl->m_isWin = true;
    gameControl->RequestSettleCheck();
    Log::Info("Game is win!");
}

void AlgorithmCollect::CountAtOnce(int goal) {
    // The tick mark waits until the shown number is 0. Even then it is held back while the board
    // has something that can add to the goal.
    if (!ShowCount(goal, -1)) return;
    // More grass or jam is still to come.
    const auto type = static_cast<Goal>(gameControl->m_collectTargets[goal].type);
    if ((type == Goal::Grass || type == Goal::PinkGrass) && CheckFlowerInBroad()) return;
    if (type == Goal::Jam && CheckJellyInBroad()) return;
    DaGouAction(goal);
}

/// Changes the count in the goal's box; true when that brings it to 0.
bool AlgorithmCollect::ShowCount(int goal, int change) {
    // `shown` is the value after the change: from 1, a change of -1 gives 0 and true; from 3 it
    // gives 2 and false.
    const int shown = gameControl->m_targetCounts2[goal] += change;
    gameControl->m_targeText[goal]->SetText(shown);
    Bump(goal);
    return shown == 0;
}

void AlgorithmCollect::DaGouAction(int goal) {
    gameControl->m_targeText[goal]->SetActive(false);
    Utils::PopScale(gameControl->m_targetBox[goal]->Find("Gou"), 0, 1);
}

bool AlgorithmCollect::CheckFlowerInBroad() const {
    for (const CellPos cell : Cells()) {
        if (Element_Arr[cell] && Element_Arr[cell]->Is(BoxKind::FlowerPot)) return true;
        if (Obstacle_Arr[cell] && Obstacle_Arr[cell]->Is(BigObstacleKind::Turf)) return true;
    }
    return false;
}

bool AlgorithmCollect::CheckJellyInBroad() const {
    return AlgorithmDown::Instance().GetElementCountByBroad(Code(BoxKind::HoneyBottle), kHoneyBottleType) > 0;
}

void AlgorithmCollect::CloseDispensers(Goal type) {
    if (type == Goal::Toast) {
        gameControl->After(1, [this] { SetToasterClose(); });
    } else if (type == Goal::Coffee) {
        // Later keeps the move from settling before the machines have gone and their cells have
        // been asked to refill.
        Later(0.1f, [this] { RemoveDispensers(ObstacleKind::CoffeeMachine, kCoffeeMachineType); });
    } else if (type == Goal::Cookie) {
        gameControl->m_flyNum.HoldFor(1, [this] {
            RemoveDispensers(ObstacleKind::Toaster, kCookieBoxType);
            // CollectTarget skips the win test for cookies, so it is made here, after the boxes
            // are gone.
            TestWin();
        });
    }
}

void AlgorithmCollect::SetToasterClose() {
    for (const CellPos cell : Cells()) {
        const Ref<Obstacle>& obstacle = Obstacle_Arr[cell];
        // Toasters and cookie boxes share one ObstacleKind, so `m_type` has to tell them apart.
        if (obstacle && obstacle->Is(ObstacleKind::Toaster) && obstacle->m_type == kToasterType)
            obstacle.As<ToasterObs>()->CloseToaster();
    }
}

void AlgorithmCollect::RemoveDispensers(ObstacleKind kind, int type) {
    for (const auto [r, c] : Cells()) {
        Ref<Obstacle>& obstacle = Obstacle_Arr[r][c];
        if (!obstacle || !obstacle->Is(kind) || obstacle->m_type != type) continue;
        // The grid slot is emptied first, through the reference. EmptyGridEvent spawns nothing in
        // a cell that still has an obstacle, so a leftover entry would block the refill.
        std::exchange(obstacle, nullptr)->Destroy();
        AlgorithmAction::Instance().CandyVanAction(r, c);
        AlgorithmDown::Instance().EmptyGridEventDelay(r, c, 0.3f);
    }
}

void AlgorithmCollect::CoinAction(int r, int c, int num) {
    if (!gameControl->m_isWin || !gameControl->m_isComplete) return;
    // Earned as the special fires; the flight only shows them.
    if (!gameControl->m_isPaid) gameControl->m_coinNum += num;
    gameControl->StartRoutine(CoinFlyAction(r, c, num));
}

}  // namespace vireo
