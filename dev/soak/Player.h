#pragma once

#include <deque>

#include "drive/Dismiss.h"
#include "drive/Driver.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"

namespace vireo {
class BoardItem;
}

namespace vireo::soak {

/// What a run did; the runs of one command are added up.
struct Figures {
    /// "taps and drags", "levels won", …
    std::map<std::string, int64_t> counts;
    /// How often each popup was found in front.
    std::map<std::string, int64_t> popups;
};

/// A seeded player who checks the invariants after everything that they do. A fault of the game is thrown as an
/// `Error`.
class Player {
public:
    Player(uint64_t seed, DateTime start, int level, bool trace);

    RandomSource& Dice() { return m_dice; }
    bool Chance(float share) { return m_dice.Value() < share; }
    DateTime Now() const { return m_driver.Now(); }
    Figures& GetFigures() { return m_figures; }

    // Player.cpp
    /// Launches the game unless it is running.
    void Open();
    void Quit();
    void Kill();
    void SetClock(DateTime moment);
    /// Runs `activity`, but kills the game and gives up the rest once it has waited that many frames.
    void KillDuring(int frames, const std::function<void()>& activity);
    /// The last actions and the screen's content; saves a picture as well.
    std::string DescribeScene(const std::string& picturePath);

    // RandomInput.cpp
    /// One tap, drag or other input, and a pause that is often too short for the game to finish its answer.
    void ActAtRandom();

    // Errands.cpp
    /// Leaves whatever is open, up to the map's main page.
    void ReturnToMap();
    /// From the map; false without a life.
    bool StartLevel();
    /// With the bot, and back to the map.
    void PlayLevel();
    /// From the map: opens the month's minigame, if there is one, with that many more boxes or milk.
    void OpenMinigame(int supplies);
    /// Opens each of the map's buttons and pages, and tries things out in there.
    void TourMap(int actionsEach);

private:
    struct Killed {};

    // Player.cpp
    void Note(std::string action);
    void Pass(int frames);
    void Tap(Vec2 point);
    bool TapIfThere(const Ref<Object>& object);
    bool TapIfThere(const char* target);
    void Drag(Vec2 from, Vec2 to, int frames);
    void Check();

    // RandomInput.cpp
    Vec2 AnyPoint();
    Vec2 PointWorthTapping();
    void DragAtRandom();
    void TouchBoard();
    void TouchMinigame(const List<Ref<BoardItem>>& items);
    void TypeAtRandom();
    void LookAway();

    // Errands.cpp
    void StepTowardsMap(int tries);
    /// Types a name, as a dialog that asks for one may not let the player go without.
    void FillIn(const Ref<InputField>& field);
    void LeaveBoard();
    void FinishLevel();

    RandomSource m_dice;
    Driver m_driver;
    bool m_trace;
    Figures m_figures;
    std::deque<std::string> m_lastActions;
    std::map<std::string, int> m_tapsByPath;
    /// As last seen on the map.
    int m_levelReached = 0;
    std::optional<int> m_framesToLive;
};

}  // namespace vireo::soak
