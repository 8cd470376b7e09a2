#include "bot/Sight.h"

#include "board/GameControl.h"
#include "board/level/KindTable.h"
#include "board/pieces/Element.h"
#include "obstacles/Floor.h"
#include "obstacles/Obstacle.h"
#include "obstacles/layers/CurtainWindow.h"
#include "obstacles/small/MissileObs.h"

namespace vireo::bot {
namespace {

constexpr float kGoalHit = 3;
constexpr float kGoalColour = 1;
/// Of removing what is merely in the way.
constexpr float kClutterHit = 0.9f;
constexpr float kAnyPiece = 0.12f;
/// Of stirring the board one cell from something wanted; it fades with the distance.
constexpr float kNearness = 0.3f;
constexpr int kNearnessReach = 3;

/// The goals that hitting a thing serves.
using Served = Array<Goal, 2>;
using enum Goal;

/// What serves a goal other than its own: it feeds a goal's obstacle, or shows only in play.
struct Feeder {
    ObstacleKind kind;
    Goal serves;
};
constexpr Feeder kFeeders[] = {
    {ObstacleKind::EnergyBall, EnergyBuilding},
    {ObstacleKind::Mushroom, Mud},
    {ObstacleKind::PopcornBag, Popcorn},
    {ObstacleKind::Bubble, BubbleGun},
};

/// By the kind of an obstacle, and of a multi-cell one: its rows' goals, or what they make if they count for none.
Served ServedBy(bool big, int kind) {
    Served served{};
    int found = 0;
    for (const Thing& thing : AllThings()) {
        if (thing.layer != (big ? ObjectType::BIGOBSTACLE : ObjectType::OBSTACLE) || thing.kind != kind) continue;
        const Goal goal = thing.goal != None ? thing.goal : thing.makes;
        if (goal != None && found < 2) served[found++] = goal;
    }
    for (const Feeder& feeder : kFeeders) {
        if (!big && Code(feeder.kind) == kind && found < 2) served[found++] = feeder.serves;
    }
    return served;
}

/// Weighs a board against its open goals.
class Appraiser {
public:
    explicit Appraiser(const GameControl& board) : m_board(board), m_open(GoalIdEnd()) {
        for (int i = 0; i < board.m_targetNum; ++i) {
            if (board.m_targetCounts[i] > 0 || board.IsCoinLevel()) Open(board.m_collectTargets[i].type);
        }
        for (const auto& [id, window] : board.m_windowList) {
            if (window) Want(window->m_quota);
        }
        for (const auto& cannon : board.m_missileList) {
            if (cannon) Want(cannon->m_quota);
        }
    }

    float ColourWorth(int colour) const { return kAnyPiece + (m_open[colour] ? kGoalColour : 0); }

    SeenCell Look(int r, int c) const {
        SeenCell cell;
        if (!m_board.IsPlayable(r, c) || m_board.Window_Arr[r][c] > 0) return cell;
        cell.carpeted = m_board.GrassSp_Arr[r][c];
        if (m_board.JamBg_Arr[r][c]) {
            Expose(cell, Worth({Jam}), [](int) { return true; });
        } else if (m_board.Roof_Arr[r][c]) {
            cell.blastWorth = Worth({Roof});
        } else if (const Ref<Obstacle>& obstacle = m_board.Obstacle_Arr[r][c]) {
            LookAtObstacle(cell, *obstacle, m_board.Floor_Arr[r][c]);
        } else {
            LookAtPiece(cell, r, c);
        }
        return cell;
    }

    bool IsOpen(Goal goal) const { return m_open[Code(goal)]; }

private:
    void Want(const Quota& quota) {
        if (quota.m_curNum > 0) Open(Code(quota.wants));
    }

    void Open(int goal) { m_open.at(goal) = true; }

    float Worth(const Served& goals) const { return IsOpen(goals[0]) || IsOpen(goals[1]) ? kGoalHit : kClutterHit; }

    float FloorWorth(const Ref<Floor>& floor) const {
        return floor && Worth({floor->m_goal}) == kGoalHit ? kGoalHit : 0;
    }

    template <class Accepts>
    static void Expose(SeenCell& cell, float worth, Accepts accepts) {
        if (accepts(kSpecialHit)) cell.blastWorth = worth;
        for (int colour = 1; colour <= kColourCount; ++colour)
            cell.neighbourWorth[colour] = accepts(colour) ? worth : 0;
    }

    void LookAtObstacle(SeenCell& cell, Obstacle& obstacle, const Ref<Floor>& floor) const {
        if (obstacle.m_closing || obstacle.Is(ObstacleKind::Cannon)) return;
        float worth = Worth(ServedBy(obstacle.m_bigObj, obstacle.m_kind));
        const bool isEndless = obstacle.Is(ObstacleKind::Toaster) || obstacle.Is(ObstacleKind::CoffeeMachine);
        if (isEndless && worth < kGoalHit) return;
        // What stands on a wanted floor, or in the way of the carpet, is wanted too.
        worth = std::max({worth, FloorWorth(floor), IsOpen(Carpet) ? kGoalHit : 0});
        Expose(cell, worth, [&](int type) { return obstacle.MatchObs(type, 0); });
        cell.body = 1 + obstacle.m_row + obstacle.m_col * kMaxBoardWidth;
    }

    void LookAtPiece(SeenCell& cell, int r, int c) const {
        Element* piece = m_board.PieceAt(r, c);
        const bool caged = static_cast<bool>(m_board.Cage_Arr[r][c]);
        cell.canBeEntered = !caged;
        cell.canMove = piece && !caged;
        cell.groundWorth = caged ? kGoalHit / 2 : FloorWorth(m_board.Floor_Arr[r][c]);
        cell.carpetWorth = IsOpen(Carpet) && !cell.carpeted ? kGoalHit : 0;
        cell.blastWorth = cell.groundWorth;
        if (!piece) return;
        if (piece->IsPlain()) {
            cell.colour = piece->m_type;
            cell.blastWorth += ColourWorth(cell.colour);
        } else if (!piece->IsGoalPiece()) {
            cell.special = piece->m_specialType;
        } else if (!caged && !piece->Is(BoxKind::Chick)) {
            // Levels drop goal pieces only while they are wanted.
            Expose(cell, kGoalHit, [&](int type) { return piece->MatchObs(type); });
        }
    }

    const GameControl& m_board;
    std::vector<bool> m_open;  ///< by goal id
};

/// Chicks and monsters come down when what lies below them is cleared.
void FavourCellsBelowWalkers(Sight& sight, const GameControl& board) {
    for (const auto [r, c] : board.Cells()) {
        const Element* piece = board.PieceAt(r, c);
        if (!piece || !piece->Is(BoxKind::Chick)) continue;
        for (int below = 0; below < c; ++below) {
            SeenCell& cell = sight[{r, below}];
            cell.groundWorth += kGoalHit * 0.6f;
            cell.blastWorth += cell.colour || cell.blastWorth > 0 ? kGoalHit * 0.6f : 0;
            for (float& worth : cell.neighbourWorth) worth *= 2;
        }
    }
}

/// With no move that hits a goal, the best one changes the pieces around it.
void FavourCellsNearGoals(Sight& sight, const GameControl& board) {
    List<CellPos> goals;
    for (const CellPos cell : board.Cells()) {
        if (sight[cell].blastWorth >= kGoalHit) goals.push_back(cell);
    }
    for (const CellPos cell : board.Cells()) {
        int nearest = kNearnessReach + 1;
        for (const CellPos goal : goals)
            nearest = std::min(nearest, std::abs(goal.x - cell.x) + std::abs(goal.y - cell.y));
        if (nearest <= kNearnessReach) sight[cell].groundWorth += kNearness / std::max(nearest, 1);
    }
}

}  // namespace

Sight::Sight(const GameControl& board) : cells(board.Row_InMap, board.Col_InMap) {
    const Appraiser appraiser(board);
    for (int colour = 1; colour <= kColourCount; ++colour) colourWorth[colour] = appraiser.ColourWorth(colour);
    for (const auto [r, c] : board.Cells()) cells[r][c] = appraiser.Look(r, c);
    FavourCellsNearGoals(*this, board);
    FavourCellsBelowWalkers(*this, board);
}

}  // namespace vireo::bot
