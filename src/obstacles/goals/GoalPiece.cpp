/*
 * Builds goal pieces from templates and puts them on the board, either from a level entry or
 * directly for things that appear in play. On the board, a template is instantiated under the
 * element root and entered in the grid, and only then does SetUp, where it is called, choose the
 * variant. The flying copies skip the grid and hang from the parent they are given. The last two
 * functions serve code that replaces a piece: one names the goal it counts for, the other removes
 * it.
 */
#include "obstacles/goals/GoalPiece.h"

#include "obstacles/BoardAccess.h"
#include "obstacles/goals/Walker.h"

namespace vireo {
namespace {

constexpr const char* kClawTemplate = "element/claw_element";
constexpr const char* kDucklingTemplate = "element_prefabs/JellyDuckItem";

// Every type other than kChickType gets the monster.
std::string_view WalkerTemplate(int type) {
    return type == kChickType ? "element_prefabs/chick" : "element_prefabs/Monster";
}

/// Empty for a kind that does not exist.
std::string_view TemplateOf(const ObjElement& entry) {
    using enum BoxKind;
    switch (static_cast<BoxKind>(entry.kind)) {
        // Shares the claw's template; ClawElement::SetUp tells the two apart by the entry's kind
        // and makes this one a coin.
        case Piece:
        case Claw: return kClawTemplate;
        case Vase: return "element/vase_element";
        case Chick: return WalkerTemplate(entry.type);
        case Bear: return "element/bear_element";
        case RingBox: return "element_prefabs/RingBox";
        case FlowerPot: return "element_prefabs/FlowerPot";
        case Rock: return "element/rock_element";
        case Oven: return "element_prefabs/OvenElement";
        case PropsBag: return "element_prefabs/PropsBag";
        case Lantern: return "element_prefabs/Lantern";
        case Pizza: return "element_prefabs/PizzaBox";
        case HoneyBottle: return "element/honey_element";
        case RocketBox: return "element_prefabs/RocketElemet";
    }
    return "";
}

Ref<GoalPiece> Put(GameControl& board, std::string_view path, int r, int c) {
    const Ref<GoalPiece> piece = Instantiate<GoalPiece>(path, board.m_elementRoot);
    board.PlacePiece(piece, r, c);
    return piece;
}

}  // namespace

DEFINE_COMPONENT(GoalPiece)

void GoalPiece::Leave(const Hit& hit, Goal goal) {
    Leave(hit);
    hit.Count(goal);
}

// Returns null for a kind without a template, so a caller with unchecked entries must test the
// result. The entry's x is the row and y the column.
Ref<Element> GameControl::CreateGoalPiece(const ObjElement& entry) {
    const std::string_view path = TemplateOf(entry);
    if (path.empty()) return nullptr;
    const Ref<GoalPiece> piece = Put(*this, path, entry.x, entry.y);
    piece->SetUp(entry);
    return piece;
}

void CreateBird(GameControl& board, int r, int c) {
    const Ref<Element> chick = board.CreateGoalPiece({Code(BoxKind::Chick), kChickType, 0, "", r, c});
    // Even a fall of no length ends in the test for an exit.
    board.m_scheduled.HoldFor(0.1f, [chick] {
        // The chick may be gone when the delay ends, hence the test.
        if (chick) chick->SetCurState(FSMElementState::Falling);
    });
}

Ref<Element> CreateCorrot(GameControl& board, int r, int c) {
    // SetUp is left out: VaseElement::SetUp turns every type but kVaseType into a shell, so the
    // carrot relies on what its template holds.
    return Put(board, "element/carrot_element", r, c);
}

void CreatePopcornItem(GameControl& board, int r, int c) {
    Put(board, "element_prefabs/PopcornItem", r, c);
}

void CreateJellyDuckItem(GameControl& board, int r, int c, int index) {
    // The hat index travels in the type field, where JellyDuckItem::SetUp reads it.
    Put(board, kDucklingTemplate, r, c)->SetUp({.type = index, .specified = ""});
}

void CreateEnergyBall(GameControl& board, int r, int c) {
    Put(board, "element_prefabs/EnergyBall", r, c);
}

Ref<Object> CreateFlyingWalker(int type, const Ref<Object>& parent) {
    const Ref<Object> flyer = Instantiate(WalkerTemplate(type), parent);
    RequireComponent<Walker>(flyer)->SetFly();
    return flyer;
}

Ref<Object> CreateFlyingDuckling(int index, const Ref<Object>& parent) {
    const Ref<GoalPiece> flyer = Instantiate<GoalPiece>(kDucklingTemplate, parent);
    flyer->SetUp({.type = index, .specified = ""});
    return flyer;
}

Goal GoalOfReplaced(const Element& piece) {
    // A plain piece's type is used directly as its goal's number, so the two numberings must stay
    // in step.
    if (piece.IsPlain()) return static_cast<Goal>(piece.m_type);
    if (piece.Is(BoxKind::Claw) && piece.m_type == kClawType) return Goal::Claw;
    if (piece.Is(BoxKind::Claw) && piece.m_type == kPopcornType) return Goal::Popcorn;
    if (piece.Is(BoxKind::Vase) && piece.m_type == kCarrotType) return Goal::Carrot;
    if (piece.Is(BoxKind::Vase) && piece.m_type == kDucklingType) return Goal::JellyDuck;
    return Goal::None;
}

void Discard(Element& piece) {
    piece.m_isDestroy = true;
    piece.SetActive(false);
    piece.Destroy();
    // Empties the cell at once, which lets PropsBag::TakeHit create its special piece there
    // straight afterwards.
    Control().Element_Arr[piece.Cell()] = nullptr;
    Control().RequestSettleCheck();
}

}  // namespace vireo
