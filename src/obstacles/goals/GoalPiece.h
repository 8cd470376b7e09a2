#pragma once

#include "board/GameControl.h"
#include "board/pieces/Element.h"
#include "obstacles/Hit.h"

namespace vireo {

inline constexpr int kPopcornType = Code(Goal::Popcorn);
inline constexpr int kDucklingType = Code(Goal::JellyDuck);

/// Falls and is swapped like a colour piece, but matches nothing: hits wear it down, and it counts when it leaves.
class GoalPiece : public Element {
    COMPONENT(GoalPiece, Element)

public:
    /// Reads the variant from an entry of `objBoxes`. Its kind, and what never varies, come from its template.
    virtual void SetUp(const ObjElement&) {}
    /// Does all that a hit which `MatchObs` has accepted does.
    virtual void TakeHit(const Hit&) {}

protected:
    void Leave(const Hit& hit) { Clear(hit.ClearTime()); }
    void Leave(const Hit& hit, Goal goal);
};

// These make a piece on its cell and enter it in the grid.
/// A chick that sets off by itself if it can.
void CreateBird(GameControl& board, int r, int c);
Ref<Element> CreateCorrot(GameControl& board, int r, int c);
void CreatePopcornItem(GameControl& board, int r, int c);
/// A duckling with the hat `index`.
void CreateJellyDuckItem(GameControl& board, int r, int c, int index);
void CreateEnergyBall(GameControl& board, int r, int c);

// These stand in no cell and are only seen.
Ref<Object> CreateFlyingWalker(int type, const Ref<Object>& parent);
Ref<Object> CreateFlyingDuckling(int index, const Ref<Object>& parent);

/// What a piece counts for when something lands on it; `Goal::None` for most goal pieces.
Goal GoalOfReplaced(const Element& piece);
/// Takes a piece off the board at once, with no count and no refill.
void Discard(Element& piece);

}  // namespace vireo
