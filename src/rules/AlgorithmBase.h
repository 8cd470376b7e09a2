#pragma once

#include "board/GameControl.h"
#include "board/pieces/Element.h"

namespace vireo {

/// Base of the board's rule singletons. Each level binds them anew, and they then work on its grids as their own.
/// Whatever they schedule belongs to `gameControl`, and so ends with the level.
template <class T>
class AlgorithmBase : public BoardGrids {
    friend T;
    AlgorithmBase() = default;

public:
    static T& Instance() { return AppLocal<T>(); }

    void Init(GameControl& control) {
        static_cast<BoardGrids&>(*this) = control;
        m_actionRoot = control.m_ActionRoot;
        gameControl = &control;
    }

    Ref<GameControl> gameControl;

protected:
    /// A copy of the template on the effect layer.
    Ref<Object> ShowAt(std::string_view path, Vec2 position) const {
        const Ref<Object> shown = Instantiate(path, m_actionRoot);
        shown->SetLocalPosition(position);
        return shown;
    }
    /// Runs a hit, count or placement later; the move does not settle before.
    void Later(float seconds, Action call) const { gameControl->m_scheduled.HoldFor(seconds, std::move(call)); }

    Ref<Object> m_actionRoot;
};

}  // namespace vireo
