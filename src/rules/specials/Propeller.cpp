/*
 * Flies a propeller from its cell to a landing cell and hits what lies there. MatchFlyAction hits
 * the start, asks ChooseLanding for a cell and leaves FlyCallBack with the flyer, to run on
 * arrival. The searches list cells goal by goal; FlyTarge_Arr, filled by InitFlyTarget, estimates
 * the hits a cell can still take, which spreads propellers that fly together. m_flyNum counts the
 * flights, so that the last one to land can end the move. The index r runs across the board and c
 * runs up it, so c - 1 is the cell below.
 */
#include "board/FlyCtrl.h"
#include "core/audio/AudioManger.h"
#include "core/base/EventManager.h"
#include "obstacles/AlgorithmAction.h"
#include "obstacles/AlgorithmDoObj.h"
#include "obstacles/Floor.h"
#include "obstacles/Obstacle.h"
#include "rules/AlgorithmAi.h"
#include "rules/AlgorithmSwap.h"
#include "rules/outcome/LevelEvents.h"
#include "rules/specials/AlgorithmSpecial.h"

namespace vireo {
namespace {

/// Hits do nothing to the pipe of a bubble gun, only to its heads.
bool IsGunPipe(const Ref<Obstacle>& obstacle) {
    // A null obstacle gives false, which lets SearchDuck ask about bare cells too.
    return obstacle && obstacle->Is(ObstacleKind::BubbleGun) && obstacle->m_type > Code(PipePart::Head);
}

bool IsWalker(const Element* piece) {
    return piece && piece->Is(BoxKind::Chick);
}

}  // namespace

void AlgorithmSpecial::MatchFly(int r, int c, Payload eff, bool single) {
    gameControl->StartRoutine(MatchFlyAction(r, c, eff, single));
}

Routine AlgorithmSpecial::MatchFlyAction(int r, int c, Payload eff, bool single) {
    // Shared, because the routine ends while the propeller is still in the air: the landing
    // callback holds a copy, and m_flyNum stays raised until that copy lets go.
    const std::shared_ptr<BusyGuard> inFlight = gameControl->m_flyNum.Share();
    AudioManger::PlaySoundAndHit("propeller_fly");
    LevelEvents::CountTask(LevelEvents::DailyTask::Propellers, 1);
    LevelEvents::ShowTaskTip(LevelEvents::DailyTask::Propellers, 1, {r, c});
    // Read once, before the first hit, and carried along, so that the aim and the landing agree on
    // whether this propeller spreads carpet.
    const bool hasGrass = GrassBg_Arr[r][c];
    MarkAvail(r, c);
    if (!single) {
        co_await Wait(0.02f);
        HitNeighbours(r, c, hasGrass);
    }

    const auto flyer = RequireComponent<FlyCtrl>(ShowAt("effect/FlyObj2", GetPoint(r, c)));
    Tween(flyer).Scale(1.8f, 0.2f).MoveBy(Vec2(0, Decor::Range(20, 60)), 0.2f).Wait(0.4f).Scale(1.5f, 0.2f);
    if (eff != Payload::None) flyer->SetEff(eff);
    co_await Wait(0.1f);

    // Chosen after the hits and the waits, so the search sees the board as those hits have left
    // it.
    const CellPos target = ChooseLanding(eff, hasGrass);
    if (eff == Payload::None && IsOnlyElement(target.x, target.y)) flyer->SetIsElement(Element_Arr[target]);
    flyer->SetTarget(target, hasGrass, GetPoint(target.x, target.y) + Vec2(2, -2), [=, this](int row, int col) {
        // Released before the hit, so that FlyCallBack finds only the other propellers in
        // m_flyNum. If it were still held, the last one would count itself and never reach the end
        // of the move.
        inFlight->Release();
        FlyCallBack(row, col, eff, hasGrass);
    });
}

void AlgorithmSpecial::HitNeighbours(int r, int c, bool hasGrass) {
    for (const auto [dx, dy] : {kStepRight, kStepUp, kStepLeft, kStepDown}) MarkAvail(r + dx, c + dy);
    if (hasGrass) {
        // Every carpet cell is set first, and DoGrass then runs once for all of them.
        for (const auto [dx, dy] : kSteps) AlgorithmDoObj::Instance().SetGrassBg(r + dx, c + dy);
        AlgorithmDoObj::Instance().DoGrass();
    }
    AlgorithmAction::Instance().EffAction("PlaneEff_6", GetPoint(r, c));
}

// The payload searches weigh a whole line or square and leave FlyTarge_Arr alone; the default
// search also books its hit there.
CellPos AlgorithmSpecial::ChooseLanding(Payload eff, bool hasGrass) {
    switch (eff) {
        case Payload::RowRocket: return AlgorithmAi::Instance().SearchRowTarget(hasGrass);
        case Payload::ColumnRocket: return AlgorithmAi::Instance().SearchColTarget(hasGrass);
        case Payload::Tnt: return AlgorithmAi::Instance().SearchBombTarget(hasGrass);
        default: return SearchTarget(hasGrass);
    }
}

void AlgorithmSpecial::FlyCallBack(int row, int col, Payload eff, bool hasGrass) {
    AlgorithmDoObj& hits = AlgorithmDoObj::Instance();
    AudioManger::PlaySoundAndHit("propeller_hit");
    AlgorithmAction::Instance().EffAction("Panel2Element", GetPoint(row, col));
    if (hasGrass) {
        hits.SetGrassBg(row, col);
        hits.DoGrass();
    }
    // A propeller with a payload hands over to the rocket or TNT hit and returns, so the closing
    // steps below belong to plain propellers.
    if (eff == Payload::RowRocket) return MatchRow(row, col, 0, true);
    if (eff == Payload::ColumnRocket) return MatchCol(row, col, 0, true);
    if (eff == Payload::Tnt) return MatchBoom(row, col, 0);

    MarkAvail(row, col);
    // The order of the tests matters: while others fly, the first one leaves m_changeReading
    // raised for the last of them. The exchange then lowers it, so the closing steps run once.
    // With three in the air, the first two landings find counts of 2 and 1 and stop here.
    if (gameControl->m_flyNum || !std::exchange(gameControl->m_changeReading, false)) return;
    // The last propeller ends the move, in an order of its own.
    Trigger(Event::ChangeOvenOpenState);
    Trigger(Event::ChangeColor);
    AlgorithmSwap::Instance().MonsterJump();
    hits.MoveMacarool();
}

// Adds up the layers of each cell that has no window. A level 2 obstacle on a level 1 floor inside
// a cage gives 2 + 1 + 1 = 4.
void AlgorithmSpecial::InitFlyTarget() {
    FlyTarge_Arr.Fill(0);
    for (const auto [r, c] : Cells()) {
        if (Window_Arr[r][c] > 0) continue;
        int& budget = FlyTarge_Arr[r][c];
        if (const Element* piece = PieceAt(r, c); piece && piece->IsGoalPiece()) budget += piece->m_level;
        const Ref<Obstacle>& obstacle = Obstacle_Arr[r][c];
        // A closing obstacle ends the sum, so the floor and covers of its cell add nothing, though
        // a goal piece has been counted by now.
        if (obstacle && obstacle->m_closing) continue;
        if (obstacle) budget += obstacle->m_level;
        if (Floor_Arr[r][c]) budget += Floor_Arr[r][c]->m_level;
        budget += static_cast<bool>(Cage_Arr[r][c]) + JamBg_Arr[r][c] + Roof_Arr[r][c];
    }
}

CellPos AlgorithmSpecial::SearchTarget(bool hasGrass) {
    // A cell that serves several goals is listed for each, and so is the likelier.
    List<CellPos> cells;
    for (int i = 0; i < gameControl->m_targetNum; ++i) {
        // A goal that is already met attracts no more propellers.
        if (gameControl->m_targetCounts[i] < 1) continue;
        const auto goal = static_cast<Goal>(gameControl->m_collectTargets[i].type);
        // An open magic hat is where the pink pieces come from.
        const bool hasOwnList = goal < Goal::Pink || goal == Goal::Chick || goal == Goal::Monster ||
                                (goal == Goal::Carpet && hasGrass) || (goal == Goal::Pink && !CheckMagicBoxInBroad());
        // Goals without a list of their own share the general list of cells worth a hit. Carpet is
        // among them when the propeller brings none.
        hasOwnList ? SearchTarget(goal, cells) : SearchTarget2(cells);
    }
    // With no goal cell left, any playable cell without a window will do, and failing that the
    // middle of the board, so there is always a target.
    if (cells.empty()) SearchTarget(Goal::None, cells);
    const CellPos target = cells.empty() ? CellPos{Row_InMap / 2, Col_InMap / 2} : Random::Pick(cells);
    // Books the hit at take-off, not on landing. A budget of 1 drops to 0, and SearchTarget2 then
    // passes the cell over for the next propeller, unless it is caged.
    --FlyTarge_Arr[target];
    return target;
}

/// Adds the cells that serve a colour, chick, monster or carpet goal; for `Goal::None`, every playable cell.
void AlgorithmSpecial::SearchTarget(Goal target, List<CellPos>& cells) {
    for (const auto [r, c] : Cells()) {
        if (Window_Arr[r][c] > 0) continue;
        const Element* piece = PieceAt(r, c);
        bool listed = false;
        if (target == Goal::None) {
            listed = IsPlayable(r, c) || (piece && piece->m_type == 0);
        } else if (target == Goal::Carpet) {
            listed = WantsCarpet(r, c);
        } else if (target <= Goal::Pink) {
            listed = piece && piece->m_type == Code(target);
        } else if (Cage_Arr[r][c]) {
            // For the chick goal a cage must hold a walker; otherwise any piece in it will do.
            listed = target == Goal::Chick ? IsWalker(piece) : piece != nullptr;
            if (listed && target == Goal::Chick) --FlyTarge_Arr[r][c];
        } else if (IsWalker(piece)) {
            // A free walker is not a target itself: cells under it are listed in place of its own.
            for (const CellPos below : SearchDuck(r, c)) cells.push_back(below);
        }
        if (listed) cells.push_back({r, c});
    }
}

// Looks down from the walker to the bottom, or to the first cell whose code is below
// CellCode::Gap. Obstacles take precedence: a single one in view keeps all the other cells out of
// the result.
List<CellPos> AlgorithmSpecial::SearchDuck(int r, int c) const {
    List<CellPos> obstacles, pieces;
    bool curtained = false;
    for (int below = c - 1; below >= 0 && CodeAt(r, below) >= CellCode::Gap; --below) {
        // Stays true once a window is met, so obstacles further down are ignored. Other cells down
        // there still count if they have no window themselves.
        curtained = curtained || Window_Arr[r][below] > 0;
        if (Obstacle_Arr[r][below] && !curtained) obstacles.push_back({r, below});
        if (!IsPlayable(r, below) || Window_Arr[r][below] > 0) continue;
        if (!IsWalker(PieceAt(r, below)) && !IsGunPipe(Obstacle_Arr[r][below])) pieces.push_back({r, below});
    }
    return obstacles.empty() ? pieces : obstacles;
}

bool AlgorithmSpecial::WantsCarpet(int r, int c) const {
    const Ref<Obstacle>& obstacle = Obstacle_Arr[r][c];
    const bool staysForGood = obstacle && (obstacle->Is(ObstacleKind::Toaster) ||
                                           (obstacle->Is(ObstacleKind::MagicHat) && obstacle->m_closing));
    return IsPlayable(r, c) && !GrassBg_Arr[r][c] && !staysForGood;
}

/// Adds the cells with an obstacle, a layer or a goal piece that can take another hit.
void AlgorithmSpecial::SearchTarget2(List<CellPos>& cells) const {
    for (const auto [r, c] : Cells()) {
        if (Window_Arr[r][c] <= 0 && IsPlayable(r, c) && IsWorthHitting(r, c)) cells.push_back({r, c});
    }
}

// Works through the layers in order. A cage counts whatever the budget says; everything after it
// needs at least one hit left.
bool AlgorithmSpecial::IsWorthHitting(int r, int c) const {
    if (Cage_Arr[r][c]) return true;
    if (FlyTarge_Arr[r][c] < 1) return false;
    if (JamBg_Arr[r][c] || Roof_Arr[r][c]) return true;
    if (const Ref<Obstacle>& obstacle = Obstacle_Arr[r][c]; obstacle && !obstacle->m_closing) {
        // An obstacle that is not closing decides for the whole cell, so the floor under a Cannon
        // or a pipe is not considered. A closing one lets the piece and the floor decide.
        return !obstacle->Is(ObstacleKind::Cannon) && !IsGunPipe(obstacle);
    }
    if (const Element* piece = PieceAt(r, c); piece && piece->IsGoalPiece() && !piece->m_closing)
        return !IsWalker(piece);
    return static_cast<bool>(Floor_Arr[r][c]);
}

bool AlgorithmSpecial::CheckMagicBoxInBroad() const {
    for (const CellPos cell : Cells()) {
        const Ref<Obstacle>& obstacle = Obstacle_Arr[cell];
        if (obstacle && obstacle->Is(ObstacleKind::MagicHat) && !obstacle->m_closing) return true;
    }
    return false;
}

bool AlgorithmSpecial::IsOnlyElement(int r, int c) const {
    return Element_Arr[r][c] && !Floor_Arr[r][c] && !Roof_Arr[r][c];
}

// A piece that is not plain counts, except a Claw of type kCoinType. A plain one counts only while
// a goal of its type is still unmet.
bool AlgorithmSpecial::CheckIsTargetElement(const Element& element) const {
    if (!element.IsPlain()) return !element.Is(BoxKind::Claw) || element.m_type != kCoinType;
    for (int i = 0; i < gameControl->m_targetNum; ++i) {
        if (gameControl->m_collectTargets[i].type == element.m_type && gameControl->m_targetCounts[i] > 0) return true;
    }
    return false;
}

}  // namespace vireo
