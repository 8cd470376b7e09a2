#include "core/save/OwedRecord.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Prefs.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

using OwedRecord = GameTest;
using Owed::Amounts;

TEST_F(OwedRecord, KeepsEachOwnersAmountsThroughAKillUntilTheyAreTakenOnce) {
    Run("launch");
    Owed::Keep("bonus", {{"coins", 5}, {"lives", 0}});
    Owed::Keep("gift", {{"coins", 7}});
    Run("wait 0.02\nkill\nlaunch");
    EXPECT_EQ(Owed::Of("bonus"), (Amounts{{"coins", 5}}));

    Owed::Keep("bonus", {{"coins", 6}, {"books", 2}});
    Run("wait 0.02\nkill\nlaunch");
    EXPECT_EQ(Owed::Take("bonus"), (Amounts{{"books", 2}, {"coins", 6}}));
    EXPECT_TRUE(Owed::Take("bonus").empty());
    Run("wait 0.02\nkill\nlaunch");
    EXPECT_TRUE(Owed::Of("bonus").empty());
    EXPECT_EQ(Owed::Take("gift"), (Amounts{{"coins", 7}}));
}

/// Pays each kind into a preference of its own; all of them are one file beside the record.
Owed::Payment IntoPrefs(std::function<int()> booking = {}) {
    const auto payee = [](const char* kind) {
        return Owed::Payee{kind, kind, [kind] { return Prefs::GetInt(kind); },
                           [kind](int amount) { Prefs::SetInt(kind, Prefs::GetInt(kind) + amount); }};
    };
    return {.payees = {payee("coins"), payee("lives")}, .booking = std::move(booking)};
}

/// Killed right after the record notes the payment, right after the payment is written, or not at all.
class OwedPayment : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(OwedPayment, PaysEachKindOnceWhereverAKillFalls) {
    Run("launch");
    Owed::Keep("gift", {{"coins", 5}, {"lives", 2}});
    if (*GetParam()) DataFolder::StopWritingAfter(GetParam());
    EXPECT_EQ(Owed::Pay("gift", IntoPrefs()), (Amounts{{"coins", 5}, {"lives", 2}}));
    Step();
    EXPECT_EQ(DataFolder::HasStoppedWriting(), *GetParam() != 0);
    Run("wait 0.02\nkill\nlaunch");
    Owed::Pay("gift", IntoPrefs());
    Run("wait 0.02\nkill\nlaunch");
    EXPECT_TRUE(Owed::Pay("gift", IntoPrefs()).empty());
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    EXPECT_EQ(Prefs::GetInt("lives"), 2);
}
INSTANTIATE_TEST_SUITE_P(Kills, OwedPayment, testing::Values("Owed.save", "prefs.json", ""));

/// Both kinds into one file, each payee holding their sum, as payees into one save may: the record must decide which of
/// them a cut-off payment reached before it pays any.
Owed::Payment IntoOneSum() {
    const auto sum = [] { return Prefs::GetInt("coins") + Prefs::GetInt("lives"); };
    const auto payee = [&sum](const char* kind) {
        return Owed::Payee{kind, kind, sum, [kind](int amount) { Prefs::SetInt(kind, Prefs::GetInt(kind) + amount); }};
    };
    return {
        .payees = {payee("coins"), payee("lives")},
    };
}

class OwedResume : public OwedPayment {};

TEST_P(OwedResume, FinishesOnlyAPaymentThatAKillCutOff) {
    Run("launch");
    Owed::Keep("gift", {{"coins", 5}, {"lives", 2}});
    EXPECT_TRUE(Owed::Resume("gift", IntoOneSum()).empty());
    EXPECT_EQ(Owed::Of("gift"), (Amounts{{"coins", 5}, {"lives", 2}}));
    if (*GetParam()) DataFolder::StopWritingAfter(GetParam());
    Owed::Pay("gift", IntoOneSum());
    Run("wait 0.02\nkill\nlaunch");
    Owed::Resume("gift", IntoOneSum());
    EXPECT_TRUE(Owed::Of("gift").empty());
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    EXPECT_EQ(Prefs::GetInt("lives"), 2);
}
INSTANTIATE_TEST_SUITE_P(Kills, OwedResume, testing::Values("Owed.save", "prefs.json", ""));

TEST_F(OwedRecord, PaysTheKindsThatItsPayeesPayAndKeepsTheRestOwed) {
    Run("launch");
    Owed::Keep("gift", {{"coins", 5}, {"books", 3}});
    Owed::Payment coinsAlone = IntoPrefs();
    coinsAlone.payees.RemoveAt(1);
    EXPECT_EQ(Owed::Pay("gift", coinsAlone), (Amounts{{"coins", 5}}));
    EXPECT_TRUE(Owed::Pay("gift", coinsAlone).empty());
    Run("wait 0.02\nkill\nlaunch");
    EXPECT_EQ(Owed::Of("gift"), (Amounts{{"books", 3}}));
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
}

TEST_F(OwedRecord, PaysWhatABookingEarnedOnlyWhileItsSaveShowsTheBooking) {
    Run("launch");
    Owed::Keep("bonus", {{"coins", 3}}, 7);
    Owed::Keep("gift", {{"coins", 4}});
    Run("wait 0.02\nkill\nlaunch");
    EXPECT_EQ(Owed::Of("bonus"), (Amounts{{"coins", 3}}));
    EXPECT_TRUE(Owed::Pay("bonus", IntoPrefs([] { return 6; })).empty());
    EXPECT_TRUE(Owed::Of("bonus").empty());
    EXPECT_EQ(Prefs::GetInt("coins"), 0);

    Owed::Keep("bonus", {{"coins", 3}}, 7);
    Owed::Pay("bonus", IntoPrefs([] { return 7; }));
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
    // Amounts kept without a booking are owed as they stand.
    Owed::Pay("gift", IntoPrefs([] { return 0; }));
    EXPECT_EQ(Prefs::GetInt("coins"), 7);
}

}  // namespace
}  // namespace vireo
