/*
 * Checks what the boot decides: which scene opens, whether a returning player gets a gift, and
 * whether the country is accepted. Server replies are handed over as JSON text, so parsing and the
 * stored result are tested without a network. Saved data carries over between calls within a test,
 * so the order of arrivals and settings matters.
 */
#include "core/boot/IPUtils.h"
#include "core/boot/WelcomeBack.h"
#include "core/popup/UIPopManager.h"
#include "engine/assets/Templates.h"
#include "engine/io/Prefs.h"
#include "engine/io/Settings.h"
#include "platform/services/Geolocation.h"
#include "platform/services/Services.h"
#include "support/UiTest.h"

namespace vireo {
namespace {

using Boot = GameTest;

TEST_F(Boot, LeadsToTheFirstLevelAndLaterToTheMap) {
    // Empty scenes stand in for the real ones, so a launch tests only the way to them.
    driver.AtEveryLaunch([] {
        for (const char* scene : {"scenes/GameScene", "scenes/MainScene"}) Templates::Override(scene, "<Node/>");
    });
    Run("launch");
    EXPECT_EQ(Scene::Name(), "GameScene");
    EXPECT_NEAR(Time::Now(), 2.6, 0.1);
    Run("set walletData.curLevel 2\nset gameProgress.grandpaAlreadyBuy true\nquit\nlaunch");
    EXPECT_EQ(Scene::Name(), "MainScene");
    Run("kill\nexpect gameProgress.grandpaAlreadyBuy false");
}

// Arrive plays the part of a server reply with the given date; the doubled braces are fmt's escape
// for single ones.
struct WelcomeBack : EngineTest {
    static inline const DateTime kFirstDay{2026, 1, 1};
    static void Arrive(DateTime date) { GetNetDateAction(fmt::format(R"({{"data": "{}"}})", date.ToString())); }
};

TEST_F(WelcomeBack, TheGiftGrowsWithTheDaysAway) {
    SaveManager::GetWalletData().curLevel = 8;
    DateTime date = kFirstDay;
    Arrive(date);
    // Days count from the previous arrival, even one that earned nothing: the second comes 9 days
    // after the first date, yet gets tier 0 for its own 5. Exactly 8 days is still tier 0, and -1
    // means no gift.
    for (const auto& [days, tier] : {std::pair{4.0, -1}, {5.0, 0}, {8.0, 0}, {8.5, 1}, {15.5, 2}, {31.5, 3}}) {
        // Clears the last round's entry, so Contains tells only about this arrival.
        UIPopManager::RemovePopList(PopLayerName::WelcomeGift);
        Arrive(date = date.AddDays(days));
        EXPECT_EQ(Global().WelcomeType, tier) << days;
        EXPECT_EQ(UIPopManager::Queued().Contains(PopLayerName::WelcomeGift), tier >= 0);
    }
}

TEST_F(WelcomeBack, ABeginnerKeepsTheFirstDateAndABadReplyStoresNothing) {
    EXPECT_THROW(GetNetDateAction(R"({"data": "soon"})"), Error);
    EXPECT_THROW(GetNetDateAction("{}"), Error);
    Arrive(kFirstDay);
    Arrive(kFirstDay.AddDays(40));
    // The level is left at its start here. The stored date stays at the first good reply while
    // NetTime follows the latest, so 40 days away still bring no gift.
    EXPECT_EQ(SaveManager::GetGameProgress().Last_Login_time, kFirstDay);
    EXPECT_EQ(Global().NetTime, kFirstDay.AddDays(40));
    EXPECT_EQ(Global().WelcomeType, -1);
}

using Country = EngineTest;

TEST_F(Country, BothTheNetworkAndTheDeviceMustBeListed) {
    EXPECT_THROW(IPUtils::StoreAnswer("{}"), Error);
    EXPECT_FALSE(IPUtils::IsCountryKnown());
    for (const auto& [region, network, verdict] : {std::tuple{"US", "CS", 2}, {"US", "BR", 1}, {"BR", "US", 1}}) {
        // The region has to be set before StoreAnswer, which works out the verdict from both
        // countries. One unlisted side is enough to turn 2 into 1.
        Settings::Set("device.region", region);
        IPUtils::StoreAnswer(fmt::format(R"({{"countryCode": "{}"}})", network));
        EXPECT_EQ(Prefs::GetInt("exclude_country"), verdict);
    }
}

TEST_F(Country, WithoutAnAnswerTheBootGoesOnAndAsksAgainNextTime) {
    // Nothing is expected to answer at this local port, so the request fails. The callback must
    // still run, or the boot would hang.
    ProvideService<Geolocation>(std::make_unique<WebGeolocation>("http://127.0.0.1:1/json"));
    bool ended = false;
    RunRoutine(AppOwner(), IPUtils::GetWANIpStr([&] { ended = true; }));
    Step(3);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(IPUtils::IsCountryKnown());
}

}  // namespace
}  // namespace vireo
