#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Signal.h"

namespace vireo {

class BusyCounter;
class GameControl;

/// One unit of a `BusyCounter`, given back by `Release` or when the guard ends, however that comes about.
class [[nodiscard]] BusyGuard {
public:
    BusyGuard() = default;
    BusyGuard(BusyGuard&& other) noexcept = default;
    BusyGuard& operator=(BusyGuard&& other) noexcept;
    ~BusyGuard() { Release(); }

    /// Asks for the settle check at the frame's end. Harmless when repeated or when the board is gone.
    void Release();

private:
    friend class BusyCounter;
    explicit BusyGuard(BusyCounter& counter);

    Ref<GameControl> m_board;
    BusyCounter* m_counter = nullptr;  ///< lives as long as `m_board`
};

/// Counts unfinished work of one kind. A move settles only when every counter of the board is at zero.
class BusyCounter {
public:
    explicit BusyCounter(GameControl& board) : m_board(board) {}
    BusyCounter(const BusyCounter&) = delete;

    int Count() const { return m_count; }
    explicit operator bool() const { return m_count > 0; }

    /// For a routine or a member: `const BusyGuard busy = gameControl->m_flyNum.Hold();`
    BusyGuard Hold() { return BusyGuard(*this); }
    /// For a callback, which has to be copyable: capture the result and call `Release` on it.
    std::shared_ptr<BusyGuard> Share() { return std::make_shared<BusyGuard>(Hold()); }
    /// Holds the counter for `seconds`, releases it and then runs `call`. Ends with the board.
    void HoldFor(float seconds, Action call = {});

private:
    friend class BusyGuard;
    Routine Holding(float seconds, Action call);

    GameControl& m_board;
    int m_count = 0;
};

}  // namespace vireo
