/*
 * Checks that amounts owed to an owner survive a killed game and are handed over once. Keep()
 * records them, Of() looks without taking, Take() removes them, and Pay() passes them to callbacks
 * by kind. Relaunching between calls makes the tests read what reached the disk, not what memory
 * still holds.
 */
#include "core/save/OwedRecord.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Prefs.h"
#include "engine/io/nrbf/Nrbf.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

using Owed::Amounts;

struct OwedRecord : GameTest {
    // The short wait gives the game a frame in which to write its changes; the kill then discards
    // whatever is only in memory.
    void Relaunch() { Run("wait 0.02\nkill\nlaunch"); }
};

TEST_F(OwedRecord, KeepsEachOwnersAmountsThroughAKillUntilTheyAreTakenOnce) {
    Run("launch");
    // A zero amount is not kept: only the coins come back after the relaunch.
    Owed::Keep("bonus", {{"coins", 5}, {"lives", 0}});
    Owed::Keep("gift", {{"coins", 7}});
    Relaunch();
    EXPECT_EQ(Owed::Of("bonus"), (Amounts{{"coins", 5}}));

    // Keeping again for the same owner replaces the amount: 5 coins, then 6, leave 6 owed and not
    // 11.
    Owed::Keep("bonus", {{"coins", 6}, {"books", 2}});
    Relaunch();
    EXPECT_EQ(Owed::Take("bonus"), (Amounts{{"books", 2}, {"coins", 6}}));
    EXPECT_TRUE(Owed::Take("bonus").empty());
    Relaunch();
    EXPECT_TRUE(Owed::Of("bonus").empty());
    EXPECT_EQ(Owed::Take("gift"), (Amounts{{"coins", 7}}));
}

/// Pays each kind into a preference of its own, a file beside the record.
Owed::Payees IntoPrefs(std::initializer_list<const char*> kinds = {"coins", "lives"}) {
    Owed::Payees payees;
    for (const char* kind : kinds) {
        // Adds to the stored value, so a payment made twice would show in the total. The captured
        // pointer stays valid because the kinds are string literals.
        payees[kind] = [kind](int amount) { Prefs::SetInt(kind, Prefs::GetInt(kind) + amount); };
    }
    return payees;
}

TEST_F(OwedRecord, PaysTheKindsThatItsPayeesPayAndKeepsTheRestOwed) {
    Run("launch");
    Owed::Keep("gift", {{"coins", 5}, {"books", 3}});
    EXPECT_EQ(Owed::Pay("gift", IntoPrefs({"coins"})), (Amounts{{"coins", 5}}));
    // The books are still owed, but no payee takes them, so this payment is empty.
    EXPECT_TRUE(Owed::Pay("gift", IntoPrefs({"coins"})).empty());
    Relaunch();
    EXPECT_EQ(Owed::Of("gift"), (Amounts{{"books", 3}}));
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
}

/// A payment and the record's forgetting are one commit with the file they pay into: a kill at any of its steps pays
/// all or nothing, and the next payment what is left, so the amounts arrive once.
TEST_F(OwedRecord, APaymentKilledAtAnyStepOfItsCommitArrivesOnce) {
    Run("launch");
    for (int steps = 0; steps <= 3; ++steps) {
        SCOPED_TRACE(fmt::format("killed after {} steps", steps));
        Owed::Keep("gift", {{"coins", 5}, {"lives", 2}});
        Prefs::SetInt("coins", 10);
        Prefs::SetInt("lives", 0);
        // Commits the starting values before the disk is cut off, so the steps counted below
        // belong to the payment alone.
        Step();
        DataFolder::StopWritingAfterWrites(steps);
        // The amounts returned are the same however many writes get through; only the relaunch
        // shows what landed.
        EXPECT_EQ(Owed::Pay("gift", IntoPrefs()), (Amounts{{"coins", 5}, {"lives", 2}}));
        Step();
        Relaunch();
        const bool isPaid = Owed::Of("gift").empty();
        EXPECT_EQ(isPaid, steps >= 1) << "a whole journal is put in place at the launch";
        EXPECT_EQ(Prefs::GetInt("coins"), isPaid ? 15 : 10);
        EXPECT_EQ(Prefs::GetInt("lives"), isPaid ? 2 : 0);
        // After 0 steps this pays the 5 coins onto 10; after 1 or more it finds nothing owed.
        // Either way the total is 15.
        Owed::Pay("gift", IntoPrefs());
        Relaunch();
        EXPECT_TRUE(Owed::Of("gift").empty());
        EXPECT_EQ(Prefs::GetInt("coins"), 15);
        EXPECT_EQ(Prefs::GetInt("lives"), 2);
    }
}

/// "Owed.save" as older code wrote it: beside the amounts, what they waited for and what payees held.
struct OwedHeldOfOlderCode {
    std::string payee;
    int value = 0;
    // The name given here is the one written to the file, so it has to stay as it is, whatever the
    // struct is called.
    RECORD_AS("OwedHeld", payee, value)
};
struct OwedStateOfOlderCode {
    std::string owner;
    std::optional<int> booking;
    List<OwedHeldOfOlderCode> held;
    RECORD_AS("OwedState", owner, booking, held)
};
struct OwedDataOfOlderCode {
    List<OwedAmount> amounts;
    List<OwedStateOfOlderCode> states;
    RECORD_AS("OwedData", amounts, states)
};

TEST_F(OwedRecord, AFileOfOlderCodeLoadsAndItsAmountsAreOwedAsTheyStand) {
    OwedDataOfOlderCode older{.amounts = {{"bonus", "coins", 3}, {"gift", "coins", 4}, {"gift", "lives", 1}},
                              .states = {{"bonus", 7, {}}, {"gift", {}, {{"coins", 100}}}}};
    Run("launch");
    DataFolder::Write("Owed.save", Nrbf::Write(ValueOf(older)));
    // Killed without the wait of Relaunch(), so the running game gets no frame in which to write
    // over the file just placed.
    Run("kill\nlaunch");
    EXPECT_EQ(Owed::Pay("bonus", IntoPrefs()), (Amounts{{"coins", 3}}));
    EXPECT_EQ(Owed::Pay("gift", IntoPrefs()), (Amounts{{"coins", 4}, {"lives", 1}}));
    // 3 + 4 from the amounts; the 100 coins listed as held are not paid, and the booking does not
    // hold back the bonus.
    EXPECT_EQ(Prefs::GetInt("coins"), 7);
    Relaunch();
    EXPECT_TRUE(Owed::Of("bonus").empty());
    EXPECT_TRUE(Owed::Of("gift").empty());
}

}  // namespace
}  // namespace vireo
