/*
 * Loads levels into a board without drawing them by hand, and checks what the loader, the
 * spawners, the object pool and the state machine make of them. Load takes a level in a short text
 * form and Picture gives the board back as characters, so most expectations compare strings.
 * Settings, saved data and seeds are read while a level is loaded or drawn, so the tests write
 * them first.
 */
#include "board/MapManager.h"
#include "board/ObjectPoolManager.h"
#include "board/pieces/FSM.h"
#include "engine/base/Strings.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "levels/LevelText.h"
#include "rules/AlgorithmDown.h"
#include "rules/AlgorithmMatch.h"
#include "support/BoardTest.h"

namespace vireo {
namespace {

using LevelLoad = BoardTest;

TEST_F(LevelLoad, AboveAHundredTheLastDigitSetsTheDifficulty) {
    MapData hard = ParseLevelText("...");
    hard.difficulty = 1;
    // Up to 100 the level's own difficulty of 1 is both shown and paid. Above it the last digit
    // counts: 5 gives 1 and 9 gives 2, while 101 still shows 1 but pays 0.
    const struct { int level, shown, paid; } cases[] = {{100, 1, 1}, {99, 1, 1}, {101, 1, 0}, {105, 1, 1}, {109, 2, 2}};
    for (const auto [level, shown, paid] : cases) {
        ServeLevel(driver, level, hard);
        EXPECT_EQ(MapManager::GetMapData(level)->difficulty, shown) << level;
        EXPECT_EQ(MapManager::GetDifficulty(level), paid) << level;
    }
    EXPECT_EQ(MapManager::GetMapData(109), MapManager::GetMapData(109));
}

TEST_F(LevelLoad, ReplaysKeepTheRoundsKind) {
    // Ten rounds in a row cover each last digit once.
    for (int round = 1230; round < 1240; ++round) {
        SaveManager::GetWalletData().championLv = round;
        // Rounds that end in 0, 5 or 9 have a kind of their own, and the rest share -1: 1235 gives
        // 5, 1239 gives 9, 1232 gives -1.
        const auto kindOf = [](int level) { return level % 5 == 0 || level % 10 == 9 ? level % 10 : -1; };
        // The level is drawn at random, so many draws are needed for a wrong kind to show.
        for (int draw = 0; draw < 50; ++draw) {
            const int level = MapManager::GetRandomLv();
            EXPECT_EQ(kindOf(level), kindOf(round));
            EXPECT_TRUE(level >= 50 && level < GameConfig::MaxLevel) << level;
        }
    }
}

TEST_F(LevelLoad, PastTheLastLevelWhatIsShownIsWhatIsPlayed) {
    SaveManager::GetWalletData().championLv = 9;
    // Fetched before the level is entered, so that the two separate lookups have to agree.
    const auto shown = MapManager::GetMapData(5001);
    EXPECT_EQ(shown->difficulty, 0);
    EnterLevel(driver, 5001);
    EXPECT_EQ(Global().curLevel, 5001);
    // The level asked for stays 5001, while the one played ends in 9, as the champion round 9
    // does.
    EXPECT_EQ(Game().curLevel % 10, 9);
    EXPECT_EQ(ToJson(Game().m_collectTargets), ToJson(shown->targets));
}

TEST_F(LevelLoad, ABoardOpensWithoutAMatchAndWithPropellersWhereNoColourFits) {
    for (int seed = 0; seed < 5; ++seed) {
        Random::Seed(seed);
        Load("colours ry;......;......;.r_...;......;......");
        EXPECT_FALSE(AlgorithmMatch::Instance().MatchAll());
        EXPECT_EQ(std::ranges::count(Picture(), '_'), 1) << Picture();
    }
    // Red in the gap would make three reds and yellow three yellows, so neither colour fits and a
    // propeller fills it.
    Load("colours ry;rr.yy");
    EXPECT_EQ(Picture(), "rr+yy");
}

TEST_F(LevelLoad, TheDifficultySettingDecidesHowManyPairsFall) {
    const auto pairsIn = [&](int setting) {
        // Both settings are written before Load, since the sequence read below belongs to the
        // loaded level.
        Prefs::SetInt("dda_reset", 1);
        Prefs::SetInt("dda_percent", setting);
        Load("-");
        int pairs = 0;
        DynamicData& sequence = Game().DynamicData_Arr[0][0];
        // Each turn draws two kinds and compares them, so 20 turns use 40 draws.
        for (int i = 0; i < 20; ++i) pairs += sequence.GetCurType() == sequence.GetCurType();
        return pairs;
    };
    EXPECT_EQ(pairsIn(100), 20);
    EXPECT_EQ(pairsIn(-100), 0);
}

TEST_F(LevelLoad, SpawnersDropWhatTheyAreToldWhileItIsNeeded) {
    // A spawner told a number stops there: two bears, then colours. Told none, it follows the
    // goal: three bears for bear:3, and none when the goal is red. Coins come without a goal.
    const std::pair<const char*, const char*> cases[] = {
        {"A = cycle ryb", "rybry"},
        {"A = drop bear 2;goals bear:9", "GGggg"},
        {"A = drop bear;goals bear:3", "GGGgg"},
        {"A = drop bear;goals red:9", "ggggg"},
        {"A = drop coin", "GGGGG"},
        {"A = drop special 3", "*****"},
        {"A = drop choice 2", "yyyyy"},
    };
    for (const auto& [legend, dropped] : cases) {
        Load(fmt::format("colours gp;{};A____%-  /  _......", legend));
        // What the first spawner drops is laid out from the right. Green stands for either of the level's colours.
        for (int r = 4; r >= 0; --r) {
            const Ref<Element> piece = AlgorithmDown::Instance().AddNewElement(0, 0);
            // New pieces appear in the same cell, so each is moved out to place r before the next
            // is made.
            Game().ExchangePieces(*piece, r, 0);
        }
        const std::string row = Replace(Picture().substr(0, 5), "p", "g");
        EXPECT_EQ(std::string(row.rbegin(), row.rend()), dropped) << legend;
    }
}

TEST_F(LevelLoad, APoolReusesObjectsUpToItsLimit) {
    Load("-");
    ObjectPoolManager& pools = *ObjectPoolManager::Instance();
    pools.InitPool("icons", "target/Image", 0, 1);
    const Ref<Object> kept = pools.Get("icons", Game().m_ActionRoot), surplus = pools.Get("icons", Game().m_ActionRoot);
    // The pool's limit is 1, so the order matters: the first one returned is kept and the second
    // is destroyed.
    pools.Return("icons", kept);
    pools.Return("icons", surplus);
    Step();
    EXPECT_FALSE(surplus);
    EXPECT_FALSE(kept->IsActive());
    EXPECT_EQ(pools.Get("icons", Game().m_ActionRoot), kept);
    EXPECT_TRUE(kept->IsActive());

    // The kept object is in use again, so this is another one. Releasing the pools destroys what
    // lies idle in them, leaves what is handed out, and forgets the name.
    const Ref<Object> idle = pools.Get("icons", Game().m_ActionRoot);
    pools.Return("icons", idle);
    pools.ReleaseAllPools();
    Step();
    EXPECT_FALSE(idle);
    EXPECT_TRUE(kept);
    EXPECT_THROW(pools.Get("icons", Game().m_ActionRoot), Error);
}

TEST(StateMachine, AStateMayMoveOnWhileItIsEntered) {
    struct State : FSMBase<int> {
        State(FSMManagerBase<int>& machine, int key, std::string& log) : FSMBase(machine, key), log(log) {
            machine.AddState(*this);
        }
        void OnEnter() override {
            log += fmt::format("+{}", ClassState());
            if (ClassState() == 1) manager.SwitchTo(2);
        }
        void OnExit() override { log += fmt::format("-{}", ClassState()); }
        std::string& log;
    };
    FSMManagerBase<int> machine;
    std::string log;
    State passing(machine, 1, log), staying(machine, 2, log);
    // Entering 1 logs +1 and switches at once, which logs -1 and +2. When the outer switch resumes
    // it must not make 1 the current state again.
    machine.SwitchTo(1);
    EXPECT_EQ(machine.CurrentState(), &staying);
    machine.SetCurrentState(nullptr);
    EXPECT_EQ(log, "+1-1+2-2");
    // Key 1 is already taken, and key 3 below was never added.
    EXPECT_THROW(machine.AddState(passing), Error);
    EXPECT_THROW(machine.SwitchTo(3), Error);
}

}  // namespace
}  // namespace vireo
