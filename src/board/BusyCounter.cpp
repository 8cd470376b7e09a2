/*
 * Counts unfinished work through guards and asks the board for a settle check when a count returns
 * to zero.
 */
#include "board/BusyCounter.h"

#include "board/GameControl.h"

namespace vireo {

BusyGuard::BusyGuard(BusyCounter& counter) : m_board(&counter.m_board), m_counter(&counter) {
    ++counter.m_count;
}

BusyGuard& BusyGuard::operator=(BusyGuard&& other) noexcept {
    Release();
    m_board = std::move(other.m_board);
    m_counter = other.m_counter;
    return *this;
}

void BusyGuard::Release() {
    // Emptying the member first lets a second call find no board, and a counter is not touched
    // once its board is gone.
    const Ref<GameControl> board = std::move(m_board);
    if (board && --m_counter->m_count == 0) board->RequestSettleCheck();
}

void BusyCounter::HoldFor(float seconds, Action call) {
    m_board.StartRoutine(Holding(seconds, std::move(call)));
}

Routine BusyCounter::Holding(float seconds, Action call) {
    BusyGuard busy = Hold();
    co_await Wait(seconds);
    // The check waits for the frame's end, so work that the call starts at once is already counted
    // by then.
    busy.Release();
    if (call) call();
}

}  // namespace vireo
