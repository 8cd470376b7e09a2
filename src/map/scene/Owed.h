#pragma once

#include "engine/scene/Signal.h"

namespace vireo {

/// Something that the player has earned and that is booked when its animation gets there. The map takes taps
/// meanwhile, so whatever is still open is booked before the map is left or the app quits. The value is a handle.
class Debt {
public:
    /// `book` runs exactly once. `onShow` is false when the map is being left: then it must only write the saves, and
    /// create nothing.
    using Booking = std::function<void(bool onShow)>;

    Debt() = default;
    explicit Debt(Booking book);

    /// Books it, unless that has happened.
    void Settle() const { Settle(true); }
    /// Oldest first.
    static void SettleAll();

private:
    void Settle(bool onShow) const;

    std::shared_ptr<Booking> m_book;
};

}  // namespace vireo
