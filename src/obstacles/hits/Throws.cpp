/*
 * Throws pieces, goal items, grass and specials across the board. Each throw picks cells from a
 * target list, reserves them through ThrownItem and leaves the real change to a landing callback.
 * The board may change during the flight, so most landings go through MakeRoom or test for
 * obstacles themselves. Three of the throwers share a budget per kind, kept in GameControl, and
 * close when it is used up.
 */
#include "obstacles/BoardAccess.h"
#include "obstacles/Looks.h"
#include "obstacles/ObstacleFactory.h"
#include "obstacles/goals/GoalPiece.h"
#include "obstacles/hits/ThrownItem.h"
#include "obstacles/small/Thrower.h"

namespace vireo {
namespace {

constexpr const char* kTrail = "effect/CarrotTrail";
constexpr ThrowStyle kPinkPiece{.lift = 10, .popIn = 1.25f, .trail = "effect/FlowerTrail", .stagger = 0.05f};
constexpr ThrowStyle kCarrot{.lift = 30, .popIn = 1.4f, .trail = kTrail, .stagger = 0.05f, .pinsTheTarget = true};
// There is no popIn, because grass flies as a bare trail. Its own mark lets pieces and grass head
// for the same cell.
constexpr ThrowStyle kGrass{.lift = 30, .trail = kTrail, .mark = kGrassMark, .seconds = 0.75f, .stagger = 0.06f};
// Without a stagger, all items of such a throw set off together.
constexpr ThrowStyle kHop{.height = 150, .ease = Ease::OutQuad, .pinsTheTarget = true};
constexpr ThrowStyle kDuckling{.lift = 30, .popIn = 1.2f, .trail = kTrail, .mark = kDuckMark};
constexpr ThrowStyle kPopcorn{.lift = 30, .popIn = 1.2f, .trail = kTrail};

constexpr int kPink = Code(PieceColour::Pink);
constexpr int kPopcornInBag = 2;
constexpr int kBagsInMachine = 2;
/// The thrower's own animation comes first.
constexpr float kWindUp = 0.2f;
constexpr float kCloseDelay = 0.8f;

Ref<Object> CreateFlyer(std::string_view sprite) {
    const Ref<Image> picture = Instantiate<Image>("target/Image", Control().m_ActionRoot);
    ShowSprite(picture, sprite);
    return picture;
}

/// Even where that cell is filled, this makes what has landed fall, settle and match.
void RefillBelow(CellPos cell) {
    if (cell.y > 0) Refill(cell.x, cell.y - 1);
}

/// Clears the cell for a goal item. If an obstacle got there first, the item counts at once rather than being lost.
bool MakeRoom(CellPos cell, Goal goal) {
    if (DoObj().Obstacle_Arr[cell]) {
        CountGoal(cell.x, cell.y, goal);
        return false;
    }
    DoObj().ReplaceElement(cell.x, cell.y);
    return true;
}

// The board is searched when the delay is over, so the throwers that close are those still
// standing then. The kind must be one whose obstacles are throwers, as the cast relies on it.
void CloseThrowers(ObstacleKind kind) {
    Control().After(kCloseDelay, [kind] {
        for (const CellPos cell : DoObj().Cells()) {
            const Ref<Obstacle>& obstacle = DoObj().Obstacle_Arr[cell];
            if (obstacle && obstacle->Is(kind)) obstacle.As<Thrower>()->Close();
        }
    });
}

void CloseMagicBox() {
    Log::Info("CloseMagicBox 0");
    CloseThrowers(ObstacleKind::MagicHat);
}

void CloseCarrotPot() {
    Log::Info("CloseCarrotPot 0");
    CloseThrowers(ObstacleKind::CarrotPot);
}

void CloseGrassPot() {
    Log::Info("CloseJumpGrass 0");
    CloseThrowers(ObstacleKind::FlowerBed);
}

/// Books one throw against what the throwers of a kind may give in all, and closes them after the last.
bool SpendBudget(void (*close)(), int budget, int& thrown, const List<CellPos>& targets) {
    // A throw is booked whole or not at all. With a budget of 6 and 3 already thrown, this one
    // fits and brings the total to 6, which closes the throwers; the next would need 9 and is
    // refused.
    if (thrown + kItemsInThrow > budget || targets.Count() < kItemsInThrow) return false;
    thrown += kItemsInThrow;
    if (thrown == budget) close();
    return true;
}

void LandCarrot(CellPos cell) {
    if (!MakeRoom(cell, Goal::Carrot)) return;
    const Ref<Element> carrot = CreateCorrot(Control(), cell.x, cell.y);
    // A carrot with nowhere to fall goes straight to Match, so that it still settles where it
    // landed.
    const bool canFall = AlgorithmDown::Instance().CheckFallDown(cell.x, cell.y) != FallDirection::Null;
    carrot->SetCurState(canFall ? FSMElementState::Falling : FSMElementState::Match);
}

void LandChick(CellPos cell) {
    // A chick squashes popcorn and ducklings uncounted.
    if (Element* piece = DoObj().PieceAt(cell.x, cell.y); piece && piece->IsGoalPiece()) {
        const Goal goal = GoalOfReplaced(*piece);
        // These two are discarded before MakeRoom, whose ReplaceElement would otherwise count
        // them.
        if (goal == Goal::Popcorn || goal == Goal::JellyDuck) Discard(*piece);
    }
    if (MakeRoom(cell, Goal::Chick)) CreateBird(Control(), cell.x, cell.y);
}

}  // namespace

// Removes the piece in a cell to make way for another and counts it if it was worth a goal. An
// empty cell is left as it is.
void AlgorithmDoObj::ReplaceElement(int row, int col) {
    Element* piece = PieceAt(row, col);
    if (!piece) return;
    // The goal is worked out before the piece is discarded. One that is already clearing yields
    // none, so it is not counted by this as well.
    const Goal goal = piece->IsClearing() ? Goal::None : GoalOfReplaced(*piece);
    Discard(*piece);
    if (goal != Goal::None) CountGoal(row, col, goal);
}

void AlgorithmDoObj::JumpElement(int r, int c) {
    // Cells with pink pieces are avoided, since a pink one landing there would gain nothing; they
    // come in only when there are too few others.
    List<CellPos> targets = InitBoxListNotType(kPink);
    GameControl& board = *gameControl;
    // A refused throw ends here, before anything is reserved or counted.
    if (!SpendBudget(CloseMagicBox, board.m_jumpTargetNum, board.m_jumpElementNum, targets)) return;
    for (int i = 0; i < kItemsInThrow; ++i) {
        const CellPos cell = GetVectorList(targets);
        ThrownItem{kPinkPiece, GetPoint(r, c), {cell}, i}.Launch(CreateFlyer("element/color5"), [this, cell] {
            LandPinkPiece(cell.x, cell.y);
            RefillBelow(cell);
        });
    }
}

void AlgorithmDoObj::LandPinkPiece(int row, int col) {
    const Element* piece = PieceAt(row, col);
    // A piece that is not plain keeps its cell, and the pink one counts towards the goal at once.
    if (piece && !piece->IsPlain()) return CountGoal(row, col, Goal::Pink);
    if (MakeRoom({row, col}, Goal::Pink)) gameControl->CreateElement(row, col, kPink);
}

void AlgorithmDoObj::JumpCarrot(int r, int c) {
    // Targets are chosen and the budget is spent only after the wind-up, so both follow the board
    // as it is when the items really leave.
    Later(kWindUp, [this, r, c] {
        List<CellPos> targets = InitBoxListNotType(kPink);
        GameControl& board = *gameControl;
        if (!SpendBudget(CloseCarrotPot, board.m_jumpTargetNum35, board.m_jumpElementNum35, targets)) return;
        for (int i = 0; i < kItemsInThrow; ++i) {
            const CellPos cell = GetVectorList(targets);
            const ThrownItem item{kCarrot, GetPoint(r, c), {cell}, i};
            item.Launch(CreateFlyer("element_pic/Carrot2"), [cell] { LandCarrot(cell); });
        }
    });
}

void AlgorithmDoObj::JumpGrass(int r, int c) {
    Later(kWindUp, [this, r, c] {
        List<CellPos> targets = InitGrassVec();
        GameControl& board = *gameControl;
        // Grass needs three bare cells; with fewer, nothing is thrown and the budget stays
        // untouched.
        if (!SpendBudget(CloseGrassPot, board.m_jumpTargetNum7, board.m_jumpGrassNum7, targets)) return;
        for (int i = 0; i < kItemsInThrow; ++i) {
            const CellPos cell = GetVectorList(targets);
            // The style is copied because the arc depends on the target: with cell.y three short
            // of Col_InMap, the height is 160 + 45 = 205. Launch reads the style only while it
            // runs, so a local copy will do.
            ThrowStyle style = kGrass;
            style.height = 160 + 15 * (Col_InMap - cell.y);
            ThrownItem{style, GetPoint(r, c), {cell}, i}.Launch(nullptr, [this, cell] {
                CreateGrassItem(cell.x, cell.y);
                Effects().GrassAction5(cell.x, cell.y);
            });
        }
    });
}

void AlgorithmDoObj::JumpChick(int r, int c) {
    Later(kWindUp, [this, r, c] {
        List<CellPos> targets = InitTopList();
        // Chicks have no budget, and with fewer than three targets only as many are thrown as
        // there are cells.
        for (int i = 0; i < kItemsInThrow && !targets.empty(); ++i) {
            const CellPos cell = GetVectorList(targets);
            AudioManger::PlaySound("fly_bird");
            const ThrownItem item{kHop, GetPoint(r, c), {cell}, i};
            item.Launch(CreateFlyingWalker(kChickType, m_actionRoot), [cell] { LandChick(cell); });
        }
    });
}

// The goals count on every duckling and all the popcorn, so what finds no cell is counted where it is.
void AlgorithmDoObj::JumpJellyDuck(int r, int c) {
    // Until the ducklings are launched nothing of theirs holds m_flyNum, so the hold here bridges
    // the wait of 0.1 s.
    gameControl->m_flyNum.HoldFor(0.1f, [this, r, c] {
        List<CellPos> targets = InitBoxListNotType(kPink);
        for (int i = 0; i < kItemsInThrow; ++i) {
            // With two cells found, two ducklings fly and the third is counted at the thrower.
            if (targets.empty()) {
                CountGoal(r, c, Goal::JellyDuck);
                continue;
            }
            const CellPos cell = GetVectorList(targets);
            ThrownItem{kDuckling, GetPoint(r, c), {cell}, i}.Launch(CreateFlyingDuckling(i, m_actionRoot), [cell, i] {
                // The same index chooses the flying and the landed duckling, so the two match.
                if (MakeRoom(cell, Goal::JellyDuck)) CreateJellyDuckItem(Control(), cell.x, cell.y, i);
                RefillBelow(cell);
            });
        }
    });
}

Routine AlgorithmDoObj::JumpPopcornItem(int r, int c) {
    // The hold spans the waits between the popcorn; each piece in flight then has its own.
    const BusyGuard busy = gameControl->m_flyNum.Hold();
    List<CellPos> targets;
    for (int i = 0; i < kPopcornInBag; ++i) {
        co_await Wait(0.1f);
        // The list is made once, after the first wait, and both pieces draw from it, so they never
        // aim at the same cell.
        if (i == 0) targets = InitBoxListNotType(kPink);
        if (targets.empty()) {
            CountGoal(r, c, Goal::Popcorn);
            continue;
        }
        const CellPos cell = GetVectorList(targets);
        ThrownItem{kPopcorn, GetPoint(r, c), {cell}}.Launch(CreateFlyer("obstacle/popcorn"), [cell] {
            if (MakeRoom(cell, Goal::Popcorn)) CreatePopcornItem(Control(), cell.x, cell.y);
            RefillBelow(cell);
        });
    }
}

// Throws two bags one after the other, each with a random choice of which way round to try first.
// The other way is tried only if the first finds no pair of cells.
Routine AlgorithmDoObj::DoPopcornMachine(int r, int c) {
    const BusyGuard busy = gameControl->m_scheduled.Hold();
    for (int i = 0; i < kBagsInMachine; ++i) {
        co_await Wait(0.1f);
        const bool isThrown = Random::Range(0, 2) == 1 ? JumpPopcornBag2(r, c) || JumpPopcornBag1(r, c)
                                                       : JumpPopcornBag1(r, c) || JumpPopcornBag2(r, c);
        // A bag that fits neither way round bursts where it is.
        if (!isThrown) gameControl->StartRoutine(JumpPopcornItem(r, c));
    }
}

// Throws a bag at a random cell from the list and the cell one step further. Both are reserved,
// which keeps the machine's next bag off them, since CanJumpPos accepts only unmarked cells.
// Returns false if there is no target, so that the caller can try something else.
bool AlgorithmDoObj::JumpPopcornBag(int r, int c, CellPos step, List<CellPos> targets) {
    if (targets.empty()) return false;
    const CellPos cell = GetVectorList(targets), other = cell + step;
    const Ref<Object> flyer = Instantiate(PopcornBagTemplate(step), m_actionRoot);
    const ThrownItem item{kPopcorn, GetPoint(r, c), {cell, other}};
    item.Launch(flyer, [this, cell, other] { LandPopcornBag(cell, other); });
    return true;
}

void AlgorithmDoObj::LandPopcornBag(CellPos cell, CellPos other) {
    // An obstacle on either cell leaves no room for the bag. It bursts into loose popcorn from its
    // first cell, and both cells are refilled because their reservation had kept them waiting or
    // their pieces may now move.
    if (Obstacle_Arr[cell] || Obstacle_Arr[other]) {
        gameControl->StartRoutine(JumpPopcornItem(cell.x, cell.y));
        for (const auto [r, c] : {cell, other}) Refill(r, c);
        return;
    }
    // Both cells are emptied, and their goals counted, before the bag is created across them.
    for (const auto [r, c] : {cell, other}) ReplaceElement(r, c);
    CreatePopcornBag(*gameControl, cell, other - cell);
    // If both cells have the same y, each has a cell of its own below. In an upright bag the cell
    // below the first is the other half, so only the one below that is refilled.
    if (cell.y == other.y) RefillBelow(cell);
    RefillBelow(other);
}

void AlgorithmDoObj::JumpSpecials(Vec2 from, SpecialType type) {
    List<CellPos> targets = InitTopList();
    for (int i = 0; i < kItemsInThrow && !targets.empty(); ++i) {
        const CellPos cell = GetVectorList(targets);
        // This element is only the picture in flight and never enters Element_Arr; the landing
        // creates the real special.
        const Ref<Element> flyer = Instantiate<Element>(gameControl->m_element, m_actionRoot);
        flyer->SetSpectial(type);
        AudioManger::PlaySound("fly_bird");
        ThrownItem{kHop, from, {cell}}.Launch(flyer, [this, cell, type] {
            // An obstacle that got there first costs the special, which has no goal to count
            // instead.
            if (Obstacle_Arr[cell]) return;
            ReplaceElement(cell.x, cell.y);
            // It starts out falling, so it drops on if there is room below and settles if not.
            gameControl->CreateSpecial(cell.x, cell.y, type)->SetCurState(FSMElementState::Falling);
        });
    }
}

}  // namespace vireo
