// A gate's popup that has opened once stays away after the app is quit and launched again, and for the rest of its
// period: what the player is shown, across launches, for every gate of the map.

#include <regex>

#include "core/popup/UIManager.h"
#include "map/MapTest.h"
#include "team/UserManager.h"

namespace vireo {
namespace {

using Names = List<std::string>;

/// How a gate shows its popup by itself.
struct GatePopup {
    const char* gate;  ///< as `kGates` lists it
    /// The popup as the player sees it, the name of its screen; empty for a gate that opens none by itself.
    const char* popup;
    int level;
    /// When it first opens.
    const char* date;
    /// Later in its period, the same day for a daily one, when it must not open again either.
    const char* later = "";
    /// What its popup needs at the return from a won level, besides the level and date.
    void (*prepare)() = [] {};
    /// For a popup that closing does not settle: what does, which it waits for, opening at each launch until then.
    const char* until = "";
};

void PrintTo(const GatePopup& row, std::ostream* out) {
    *out << row.gate;
}

void IsInATeam() {
    UserManager::GetUserInfo().teamId = 1;
}

void HasPlayedALevel() {
    Global().playCount = 1;
}

void HasSeenTwoInterstitials() {
    Global().isShowInters = 2;
}

/// Wednesday the 4th of March 2026, and Saturday the 21st.
constexpr const char* kWednesday = "2026-03-04 10:00:00";
constexpr const char* kSaturday = "2026-03-21 10:00:00";

/// A row for each gate of `kGates`, which a new gate's row joins.
const GatePopup kGatePopups[] = {
    {"InitWeeklyOffers", "BigCatchPack", 10, kWednesday, "2026-03-04 21:00:00"},
    {"InitMergeBtn", "MergeScene", 13, kWednesday, "2026-03-14 10:00:00"},
    {"InitIcecreamMerge", "MergeIceCreamScene", 13, kSaturday, "2026-03-30 10:00:00"},
    {"InitAnimalBtn", "SaveAnimals", 6, kWednesday, "2026-03-07 10:00:00"},
    {"InitCardPack", "PasterStart", 73, kWednesday, "2026-03-28 10:00:00"},
    {"InitLuckyBingo", "LuckyBingo", 39, kWednesday, "2026-03-05 10:00:00"},
    {"InitSkyRaceBtn", "DinghyRaceStartLayer", 27, kWednesday, "2026-03-05 10:00:00"},
    {"InitCarnieReward", "CarnieReward", 34, kWednesday, "2026-03-05 10:00:00"},
    {"InitBoxingDuel", "BoxingDuelStart", 70, kSaturday, "2026-03-22 10:00:00"},
    {"InitSuperBall", "", 291, kWednesday},
    {"InitDailyTask", "", 31, kWednesday},
    {"InitStarterPackBtn", "StarterPack", 19, kWednesday, "2026-03-04 21:00:00"},
    {"InitPiggyBtn", "PiggyBank", 14, kWednesday, "2026-03-05 10:00:00"},
    {"InitCiclePack", "CirclePack", 45, kWednesday, "2026-03-04 21:00:00"},
    {"InitGrandaPackBtn", "GrandpaPack", 64, kWednesday, "2026-03-04 21:00:00"},
    {"InitTeamPackBtn", "TeamPack", 64, kSaturday, "2026-03-23 10:00:00", IsInATeam},
    {"InitRemoveAd", "RemoveAds2", 16, kWednesday, "2026-03-04 21:00:00", HasSeenTwoInterstitials},
    {"IniCrazyGift", "BreakIcePack", 6, kWednesday, "2026-03-04 21:00:00"},
    {"InitCoupon", "ScratchLayer", 35, kWednesday, "", HasPlayedALevel, "its card is scratched"},
};

/// What `kGates` lists, by name.
Names ListedGates() {
    const std::string source = Files::Read(TestFile("../src/map/gates/Gates.cpp"));
    const size_t start = source.find("kGates[] = {");
    const std::string list = source.substr(start, source.find("};", start) - start);
    Names names;
    const std::regex name(R"(\n\s*(\w+),)");
    for (auto match = std::sregex_iterator(list.begin(), list.end(), name); match != std::sregex_iterator(); ++match)
        names.push_back((*match)[1]);
    return names;
}

class OpensOnce : public MapTest, public testing::WithParamInterface<GatePopup> {
protected:
    void SetUp() override {
        // Each frame notes the popups in view. The limit of four a level is lifted, so that none is hidden behind it.
        driver.runFrame = [this, step = driver.runFrame](App& app) {
            step(app);
            if (!Global().UIRoot) return;
            Global().popLayerNum = 0;
            for (const Ref<Object>& screen : UIManager::OpenScreens()) {
                if (!screen->IsActive() || !screen->GetComponent<UIInterface>()) continue;
                const std::string name = screen->Name().substr(0, screen->Name().find('('));
                if (!m_seen.Contains(name)) m_seen.push_back(name);
            }
        };
    }

    /// Launches the app at the row's level, and comes back to the map from a won level: what popups were shown,
    /// each closed as a player closes it.
    Names Visit(std::string_view date) {
        const GatePopup& row = GetParam();
        m_seen.clear();
        if (driver.IsRunning()) Run("quit");
        Run(fmt::format("clock \"{}\"\nset walletData.curLevel {}", date, row.level));
        Run("launch\ndismiss");
        row.prepare();
        Global().playNext = true;
        Scene::Load("MainScene");
        Run("dismiss");
        return m_seen;
    }

    Names m_seen;
};

TEST_P(OpensOnce, ThenNotAfterARelaunchNorLaterInItsPeriod) {
    const GatePopup& row = GetParam();
    ASSERT_TRUE(Visit(row.date).Contains(row.popup)) << row.popup << " did not open at its level and date";
    if (*row.until) {
        EXPECT_TRUE(Visit(row.date).Contains(row.popup)) << row.popup << " stopped coming before " << row.until;
        return;
    }
    EXPECT_FALSE(Visit(row.date).Contains(row.popup)) << row.popup << " opened again after a relaunch";
    if (*row.later) EXPECT_FALSE(Visit(row.later).Contains(row.popup)) << row.popup << " opened again on " << row.later;
}

List<GatePopup> RowsWithAPopup() {
    List<GatePopup> rows;
    for (const GatePopup& row : kGatePopups) {
        if (*row.popup) rows.push_back(row);
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EachGate, OpensOnce, testing::ValuesIn(RowsWithAPopup()),
                         [](const testing::TestParamInfo<GatePopup>& info) { return std::string(info.param.gate); });

TEST(OpensOnceRows, EachGateOfTheMapHasItsRow) {
    const Names listed = ListedGates();
    EXPECT_GT(listed.Count(), 15) << "kGates in src/map/gates/Gates.cpp has changed its form: mend ListedGates";
    for (const std::string& gate : listed) {
        EXPECT_TRUE(std::ranges::any_of(kGatePopups, [&](const GatePopup& row) { return row.gate == gate; }))
            << gate << " is in kGates, but not in kGatePopups (tests/map/OpensOnceTest.cpp): give it its row, with "
            << "its popup's level and date, or an empty popup if it opens none by itself";
    }
    for (const GatePopup& row : kGatePopups) EXPECT_TRUE(listed.Contains(row.gate)) << row.gate << " is not in kGates";
}

}  // namespace
}  // namespace vireo
