#pragma once

#include "board/pieces/Element.h"
#include "board/pieces/FSM.h"

// The five states of a piece:
//
//     Idle -> Falling -> Match -> Idle        a fall that completes no match
//     any -> Clear                            and then the piece is gone, or, where a special piece is built:
//     Clear -> Combine -> Falling or Idle

namespace vireo {

class FSMElement : public FSMBase<FSMElementState> {
protected:
    FSMElement(FSMManagerBase<FSMElementState>& manager, Element& element, FSMElementState key)
        : FSMBase(manager, key), element(element) {}

    Vec2 CellCentre() const;

    Element& element;
};

/// Rests, and reads swipes and taps.
class FSMElementIdle final : public FSMElement {
public:
    FSMElementIdle(FSMManagerBase<FSMElementState>& manager, Element& element)
        : FSMElement(manager, element, FSMElementState::Idle) {}

    void OnEnter() override;
    void OnExit() override;
    void OnPointerDownEvent(const PointerEvent& event);
    void OnPointerDrogEvent(const PointerEvent& event);
    void OnPointerUpEvent();

private:
    bool TakesInput() const;

    Vec2 m_beginVec{};
    bool m_drag = false;  ///< this press has had its swipe
};

/// Falls cell by cell, asking the way at each. The grid always holds the piece in the cell that it is heading for.
class FSMElementFalling final : public FSMElement {
public:
    FSMElementFalling(FSMManagerBase<FSMElementState>& manager, Element& element)
        : FSMElement(manager, element, FSMElementState::Falling) {}

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    float GetVelocity() const;
    void SetVelocity(float dt);

private:
    void StartStep(FallDirection direction);
    /// False when the piece has landed.
    bool Advance(float seconds);
    void Land();
    void EndEntering();

    Vec2 m_position{}, m_target{};
    float timer = 0;    ///< seconds of acceleration
    float lastPos = 0;  ///< the distance that the fall curve gives for them
};

/// Has just landed: clears the match that it completes, or bounces and rests.
class FSMElementMatch final : public FSMElement {
public:
    FSMElementMatch(FSMManagerBase<FSMElementState>& manager, Element& element)
        : FSMElement(manager, element, FSMElementState::Match) {}

    void OnEnter() override;
};

/// Bursts, slides into a special piece that is being built, or becomes that piece.
class FSMElementClear final : public FSMElement {
public:
    FSMElementClear(FSMManagerBase<FSMElementState>& manager, Element& element)
        : FSMElement(manager, element, FSMElementState::Clear) {}

    void OnEnter() override;

private:
    void Burst();
    void Merge();
    void Build();
    void End();
};

/// Has become a special piece.
class FSMElementCombine final : public FSMElement {
public:
    FSMElementCombine(FSMManagerBase<FSMElementState>& manager, Element& element)
        : FSMElement(manager, element, FSMElementState::Combine) {}

    void OnEnter() override;
};

class FSMElementManager : public FSMManagerBase<FSMElementState> {
public:
    explicit FSMElementManager(Element& element);

    FSMElementIdle idle;
    FSMElementFalling falling;
    FSMElementMatch match;
    FSMElementClear clear;
    FSMElementCombine combine;
};

}  // namespace vireo
