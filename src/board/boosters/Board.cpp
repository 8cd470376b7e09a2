/*
 * Reports a tap as a `BoostClick` event that carries `row` and `col`.
 */
#include "board/boosters/Board.h"

#include "core/base/EventManager.h"

namespace vireo {

DEFINE_COMPONENT(Board)

void Board::OnPointerClick(const PointerEvent&) {
    Trigger(Event::BoostClick, Vec2(row, col));
}

}  // namespace vireo
