#pragma once

#include <map>

#include "board/BoardGrids.h"
#include "board/BusyCounter.h"
#include "board/SpawnSequence.h"
#include "engine/Engine.h"

namespace vireo {

class CurtainWindow;
class GameToolCtrl;
class GridLayout;
class MacaroonBg;
class MapGround;
class MissileObs;

/// Builds a level's board and holds all its state. The rules (src/rules), pieces and obstacles change it in place.
/// It hosts their routines and delays, so it stays shown for as long as the scene lives.
class GameControl : public Component, public BoardGrids {
    COMPONENT(GameControl, Component, m_element, m_geziObj, m_floorRoot, m_obstacleRoot, m_elementRoot, m_cageRoot,
              m_ActionRoot, m_targetRoot, m_boardLayer, m_targetBg, m_targetBox, m_targeText, m_moveText, m_topBg,
              m_toolBg, m_toolCtrl, TouchPanel, m_skipObj, m_mapGround, m_jamGround, m_grassGround, m_windowRoot)

public:
    /// The board being played; empty outside a level.
    static Ref<GameControl> Current();

    // Factories. Each makes its object on the cell's centre and enters it in the grid.
    Ref<Element> CreateElement(int r, int c, int type);
    Ref<Element> CreateSpecial(int r, int c, SpecialType type);
    /// The coin or goal piece that an entry of `objBoxes` describes; the refill describes what it drops likewise.
    /// Does not count chicks and monsters.
    Ref<Element> CreateGoalPiece(const ObjElement& entry);
    /// Puts a piece that is under `m_elementRoot` on a cell and into the grid.
    void PlacePiece(const Ref<Element>& piece, int r, int c);

    // What the refill draws from.
    /// A colour or a `CreatorCode`.
    int GetBoxType() const;
    /// A colour.
    int GetBoxType2() const;
    /// Another colour than `type`, where the level has one.
    int GetBoxNotType2(int type) const;
    /// An object that covers the rows up to `c`; a piece that enters row `c` is clipped to it.
    Ref<Object> SpawnClip(int c);

    /// Some goal has this id, done or not.
    bool HasGoal(Goal goal) const;
    /// The first goal is coins: the level is played until its moves are used up.
    bool IsCoinLevel() const;
    /// A new id for the hits of one explosion.
    int NextExplosion() { return ++m_specialIndex; }
    /// Shows `m_moveNum`.
    void SetMove();
    void ShowMasks(bool flag);
    /// The one-second tick that brings hints.
    void OnTimer();

    /// Some counter below is held.
    bool IsBusy() const;
    /// Play has stopped: the level is won or lost, or its moves are out and a revive may yet resume it.
    bool IsEnding() const { return m_isWin || m_isShow || m_isLost; }
    /// Runs the settle check once at the end of this frame. Call it wherever something that it waits for ends without
    /// a `BusyGuard`, such as a piece's `m_jumping`.
    void RequestSettleCheck();

    // Busy counters.
    BusyCounter m_playing{*this};          ///< curtain windows and cannons that are full and have yet to act
    BusyCounter m_coloring{*this};         ///< light balls at work
    BusyCounter m_emptyNum{*this};         ///< delayed refills
    BusyCounter m_dynamiteBombing{*this};  ///< obstacle blasts; these also refuse swaps
    BusyCounter m_combineNum{*this};       ///< special pieces being built
    BusyCounter m_flyNum{*this};           ///< propellers and other things in flight
    BusyCounter m_scheduled{*this};        ///< hits, counts and placements that are due
    BusyCounter m_shuffling{*this};        ///< reshuffles; these also refuse swaps

    // The move.
    bool m_touchEnble = false;     ///< off until the level's opening is over
    bool m_gaming = false;         ///< a swap or tap is being resolved
    bool m_changeReading = false;  ///< the end-of-move hooks are still owed to a chain of special pieces
    int m_changeCount = 0;         ///< that chain's lines and blasts that are still running
    int m_specialIndex = 0;
    int m_combo = 0;         ///< matches in this move
    int ShowTipTime = 0;     ///< ticks towards the next hint
    bool is_growing = true;  ///< mushrooms may grow in this move

    // The level.
    int curLevel = 0;  ///< past the last level, the one being replayed
    int m_difficulty = 0;
    int m_moveNum = 0;  ///< below 0 once the bonus phase has converted them all
    int maxMoveNum = 0;
    int remainMove = 0;
    int texiaoCount = 0;  ///< special pieces built by swaps
    int createSpecialRate = 0;
    int m_bookScore = 0;

    // Goals.
    List<Target> m_collectTargets;
    int m_targetNum = 0;
    List<int> m_targetCounts;   ///< still to collect
    List<int> m_targetCounts2;  ///< as shown, which follows when the icons land
    float totalTargetNum = 0;   ///< the goals' starting counts, weighted
    int m_curNutNums = 0;       ///< chicks and monsters that the level file places
    int m_existNutNums = 0;     ///< those on the board
    int m_remainNutNums = 0;    ///< those still to bring out
    /// What obstacles may throw for the pink, carrot and grass goals, and what they have thrown.
    int m_jumpTargetNum = 0, m_jumpTargetNum35 = 0, m_jumpTargetNum7 = 0;
    int m_jumpElementNum = 0, m_jumpElementNum35 = 0, m_jumpGrassNum7 = 0;

    // The level's end.
    bool m_isWin = false;
    bool m_isComplete = false;  ///< the win has been booked
    bool m_isLost = false;      ///< the loss has been booked
    bool m_isShow = false;      ///< the out-of-moves flow or the way to the win screen has begun
    bool m_isSkip = false;      ///< the bonus phase is over
    bool m_isPaid = false;      ///< the win has been paid; what still happens on the hidden board earns nothing
    int m_coinNum = 0;          ///< with those that the bonus phase's fired specials have sent flying to the counter
    int m_coinsShown = 0;       ///< on the bonus phase's counter, which each coin's landing raises
    int m_multiple = 1;
    bool m_beganFuhuo = false;  ///< there has been a revive
    int m_fuhuoStep = 0;        ///< moves made since
    int m_funhuoNum = 0;        ///< paid revives, counted up to 4
    int m_videoNum = 0;         ///< revives for a video

    // Grids that the rules reach through `gameControl`.
    Grid<int> NutEnd_Arr;  ///< 1 where chicks and monsters leave
    Grid<int> Weight_Arr;
    Grid<CycleData> CycleData_Arr;
    Grid<DynamicData> DynamicData_Arr;
    Grid<Ref<Object>> m_roofObjs;
    Grid<int> m_cupGrouds, m_iceGrouds;  ///< group numbers
    Grid<Ref<Object>> m_cupBroad, m_iceBroad;
    Grid<Ref<MacaroonBg>> m_macaroonBgs;
    Grid<Ref<Object>> m_weiZhang_Arr;  ///< a barrier, at its top-left cell
    std::map<int, Ref<CurtainWindow>> m_windowList;
    List<Ref<MissileObs>> m_missileList;

    // The scene. All layers share the board's origin and units.
    std::string m_element, m_geziObj;  ///< the templates of a piece and of a booster's tap target
    Ref<Object> m_floorRoot, m_obstacleRoot, m_elementRoot, m_cageRoot, m_windowRoot;
    Ref<Object> m_ActionRoot;  ///< effects
    Ref<Object> m_targetRoot;  ///< what flies to the goal bar, and the tutorial
    Ref<Object> m_boardLayer;
    Ref<MapGround> m_mapGround, m_jamGround, m_grassGround;
    Ref<GridLayout> m_targetBg;
    List<Ref<Image>> m_targetBox;
    List<Ref<Text>> m_targeText;
    Ref<Text> m_moveText;
    Ref<Object> m_topBg, m_toolBg;
    Ref<GameToolCtrl> m_toolCtrl;
    Ref<Button> TouchPanel;  ///< skips the bonus phase
    Ref<Object> m_skipObj;

protected:
    virtual void InitTarget(const List<Target>& targets);

private:
    void Start() override;
    void ChooseLevel();
    void AbandonLevel();
    void BindRules();
    void InitPool();

    // GameControlBuild.cpp
    void InitMap(const MapData& map);
    void InitData(const MapData& map);
    void InitChessBroad(const MapData& map);
    void CreateElements(const List<ObjElement>& entries);
    void CreateTpHole(const List<ObjElement>& entries);
    void CreateOnly(const List<ObjElement>& entries);
    void CreateElements(const Grid<int>& colours);
    void InitBoard();

    // obstacles/ObstacleFactory.cpp
    /// The outline, floors, obstacles, cages and layers. Runs after the goals are set up and before any piece is made.
    void PlaceObstacles(const MapData& map);

    // GameControlSpawns.cpp
    void SetShowList(const List<Creator>& creators);
    void InitSpawnSequences();
    int PairChance();
    /// A colour for every free cell such that nothing matches; -1 where none fits.
    Grid<int> InitElementObs() const;

    List<int> m_colours;    ///< those that the level drops
    List<int> m_showList;   ///< every creator's code, as often as its weight says
    List<int> m_showList2;  ///< the colours among them
    List<Ref<Object>> m_maskList;
    Array<Ref<Object>, kMaxBoardHeight> m_spawnClips;
    bool m_settleRequested = false;
};

}  // namespace vireo
