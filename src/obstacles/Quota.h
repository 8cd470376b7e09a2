#pragma once

#include "board/BusyCounter.h"
#include "board/level/Kinds.h"

namespace vireo {

/// What a curtain window or cannon has yet to collect.
struct Quota {
    Goal wants = Goal::None;
    int m_curNum = 0;  ///< still to be sent
    int m_num = 0;     ///< still to arrive, as shown
    /// Held from the moment the last item is sent until the collector has acted.
    BusyGuard busy;

    void Reset(Goal item, int count) {
        wants = item;
        m_num = m_curNum = count;
    }
    /// Books one item as sent; false when it is not wanted.
    bool Take(Goal item, BusyCounter& playing) {
        if (item != wants || m_curNum <= 0) return false;
        if (--m_curNum == 0) busy = playing.Hold();
        return true;
    }
};

}  // namespace vireo
