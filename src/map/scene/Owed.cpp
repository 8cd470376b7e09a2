/*
 * Keeps a ledger of bookings that copies of a Debt share. Running a booking empties it for all its
 * copies, so whichever settles first does the work.
 */
#include "map/scene/Owed.h"

#include "engine/base/AppLocal.h"

namespace vireo {
namespace {

struct Ledger {
    std::vector<Debt> debts;
};

}  // namespace

Debt::Debt(Booking book) : m_book(std::make_shared<Booking>(std::move(book))) {
    std::vector<Debt>& debts = AppLocal<Ledger>().debts;
    std::erase_if(debts, [](const Debt& debt) { return !*debt.m_book; });
    debts.push_back(*this);
}

void Debt::Settle(bool onShow) const {
    if (!m_book || !*m_book) return;
    // Emptied before the call, so a booking that settles its own debt again finds nothing to run.
    const Booking book = std::exchange(*m_book, {});
    Guarded([&] { book(onShow); });
}

void Debt::SettleAll() {
    for (const Debt& debt : std::exchange(AppLocal<Ledger>().debts, {})) debt.Settle(false);
}

}  // namespace vireo
