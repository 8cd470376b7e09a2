/*
 * Turns a level record into a board that is ready to play. InitMap drives the steps and their
 * order matters: the grids are sized first because the later steps write into them, then come the
 * goals and cell codes, the obstacles, the pieces that the level fixes, and last a filling for the
 * cells still free. A cell that must start bare carries the code StartsEmpty from the fixed
 * entries until the filling step turns it back into Playable.
 */
#include "board/GameControl.h"
#include "board/boosters/Board.h"
#include "board/pieces/Element.h"
#include "board/refill/TargetWeightConfig.h"
#include "engine/base/Strings.h"
#include "engine/ui/Layout.h"

namespace vireo {
namespace {

struct GoalBarSpacing {
    float cell, gap;
};
/// By the number of goals.
constexpr Array<GoalBarSpacing, kMaxGoals> kGoalBarSpacings{{{75, 0}, {75, 25}, {70, 15}, {60, 5}}};

}  // namespace

void GameControl::InitMap(const MapData& map) {
    m_moveNum = maxMoveNum = map.move;
    m_difficulty = map.difficulty;
    SetMove();

    InitData(map);
    SetShowList(map.creators);
    InitTarget(map.targets);
    InitChessBroad(map);
    PlaceObstacles(map);
    CreateElements(map.objBoxes);
    CreateTpHole(map.objTp);
    CreateOnly(map.objSetup);
    // The colours are worked out here, once obstacles and fixed pieces are in the grids, so that
    // they are chosen around both.
    CreateElements(InitElementObs());
    InitBoard();
    m_elementRoot->SetSize(Vec2(Row_InMap, Col_InMap) * kCellSize);
}

// Assigning through the base replaces the inherited grids and leaves the fields of GameControl
// alone. Its own grids are sized by the list below; one added to the class must be named there
// too, or it keeps its old size.
void GameControl::InitData(const MapData& map) {
    static_cast<BoardGrids&>(*this) = BoardGrids(map.width, map.height);
    const auto size = [&map]<class... T>(Grid<T>&... grids) { ((grids = Grid<T>(map.width, map.height)), ...); };
    size(NutEnd_Arr, Weight_Arr, CycleData_Arr, DynamicData_Arr, m_roofObjs, m_cupGrouds, m_iceGrouds, m_cupBroad,
         m_iceBroad, m_macaroonBgs, m_weiZhang_Arr);
}

// Counts and weights are added to what is there, so this runs once for each board. It needs
// between one and kMaxGoals goals.
void GameControl::InitTarget(const List<Target>& targets) {
    m_collectTargets = targets;
    m_targetNum = targets.Count();
    for (int i = 0; i < m_targetNum; ++i) {
        const auto [type, num] = targets[i];
        m_targetCounts.push_back(num);
        totalTargetNum += TargetWeightConfig::GetWeightByTarget(type) * num;
        m_targetBox[i]->SetActive(true);
        m_targetBox[i]->SetSprite(fmt::format("target/{}", type));
        m_targeText[i]->SetText(num);

        switch (static_cast<Goal>(type)) {
            case Goal::Chick:
            case Goal::Monster: m_remainNutNums = num; break;
            case Goal::Pink: m_jumpTargetNum = num; break;
            case Goal::Carrot: m_jumpTargetNum35 = num; break;
            case Goal::Grass: m_jumpTargetNum7 = num; break;
            default: break;
        }
    }
    m_targetCounts2 = m_targetCounts;

    // The table starts at one goal: three goals read index 2, which gives cells of 70 with a gap
    // of 15.
    const auto [cell, gap] = kGoalBarSpacings[m_targetNum - 1];
    m_targetBg->cellSize = Vec2(cell);
    m_targetBg->spacing = Vec2(gap);
}

void GameControl::InitChessBroad(const MapData& map) {
    for (const CellPos cell : Cells()) {
        ChessBoard_Arr[cell] = Code(map.CodeAt(cell));
        // Only a masked cell whose neighbour below is playable gets a mask object.
        if (map.CodeAt(cell) != CellCode::Masked || !map.IsPlayable(cell + kStepDown)) continue;
        m_maskList.push_back(Instantiate("game_prefabs/maskObj", m_floorRoot));
        m_maskList.back()->SetLocalPosition(GetPoint(cell.x, cell.y));
    }
    InitSpawnSequences();
}

void GameControl::CreateElements(const List<ObjElement>& entries) {
    for (const ObjElement& entry : entries) {
        const bool isPiece = entry.Is(BoxKind::Piece);
        if (isPiece && entry.type <= kColourCount) {
            CreateElement(entry.x, entry.y, entry.type);
        } else if (isPiece && entry.type == kSpecialPieceType) {
            // Levels in the file count from 0 and SpecialType from 1, so level 0 makes the special
            // with value 1.
            CreateSpecial(entry.x, entry.y, static_cast<SpecialType>(entry.level + 1));
        } else if (isPiece && entry.level == kEmptyLevel) {
            ChessBoard_Arr[entry.Pos()] = Code(CellCode::StartsEmpty);
        } else {
            CreateGoalPiece(entry);
        }
        // Both counters start at 0 and rise together here; after two chicks each is 2.
        if (entry.Is(BoxKind::Chick)) m_existNutNums = ++m_curNutNums;
    }
}

void GameControl::CreateTpHole(const List<ObjElement>& entries) {
    for (const ObjElement& entry : entries) {
        if (entry.type == kExitType) NutEnd_Arr[entry.x][entry.y] = 1;
    }
}

void GameControl::CreateOnly(const List<ObjElement>& entries) {
    for (const ObjElement& entry : entries) {
        Log::Info("CreateOnly kind {}", entry.kind);
        if (entry.Is(SpawnerCode::Cycle)) {
            CycleData_Arr[entry.x][entry.y].Init(entry.specified);
            continue;
        }
        Only_Arr[entry.Pos()] = entry.kind;
        const int argument = entry.specified.empty() ? 0 : ParseInt(entry.specified);
        // Both an empty argument and "0" are stored as -1, while "3" is stored as 3.
        OnlySpecified_Arr[entry.Pos()] = argument == 0 ? -1 : argument;
    }
}

void GameControl::CreateElements(const Grid<int>& colours) {
    for (const auto [r, c] : Cells()) {
        if (CodeAt(r, c) == CellCode::StartsEmpty) {
            // The mark lasts only through the set-up: the cell gets no piece here, yet counts as
            // playable from now on.
            ChessBoard_Arr[r][c] = Code(CellCode::Playable);
        } else if (IsPlayable(r, c) && !Obstacle_Arr[r][c] && !Element_Arr[r][c]) {
            // Where no colour fits, the grid holds -1 and the cell gets a special piece, which
            // keeps the opening board free of matches.
            colours[r][c] > 0 ? CreateElement(r, c, colours[r][c]) : CreateSpecial(r, c, SpecialType::Fly_Clear);
        }
    }
}

void GameControl::InitBoard() {
    m_boardLayer->SetActive(false);
    for (const auto [r, c] : Cells()) {
        if (!IsPlayable(r, c)) continue;
        const auto tile = Instantiate<Board>(m_geziObj, m_boardLayer);
        tile->SetLocalPosition(GetPoint(r, c));
        tile->row = r;
        tile->col = c;
    }
}

}  // namespace vireo
