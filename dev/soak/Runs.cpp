/*
 * Drives a Player through random play in two ways. Live sets the clock afresh for each day and
 * plays one or two sessions from the map; Monkey spends a budget of random actions in bursts, with
 * kills, quits and levels between them. Both may jump the clock through the same helper.
 */
#include "soak/Runs.h"

#include "core/Core.h"

namespace vireo::soak {
namespace {

constexpr int kActionsPerButton = 8;
constexpr int kLongestSessionFrames = 4000;
constexpr int kMostSupplies = 40;
constexpr int kLongestBurst = 150;

DateTime JustBeforeMidnight(DateTime day, RandomSource& dice) {
    return day.Date().AddDays(1).AddSeconds(-dice.Range(1, 40));
}

void MeddleWithClock(Player& player) {
    RandomSource& dice = player.Dice();
    if (player.Chance(0.4f)) return player.SetClock(JustBeforeMidnight(player.Now(), dice));
    // Hours, forwards or backwards: 30 stands twice and so weighs double, and the last two are 8
    // and 40 days.
    const float reach = dice.Pick(std::array{1.f, 30.f, 30.f, 24.f * 8, 24.f * 40});
    player.SetClock(player.Now().AddHours(dice.Range(-reach, reach)));
}

void PlaySession(Player& player) {
    player.ReturnToMap();
    if (player.Chance(0.2f)) MeddleWithClock(player);
    if (player.Chance(0.5f)) player.TourMap(kActionsPerButton);
    do player.PlayLevel();
    while (player.Chance(0.5f));
}

}  // namespace

DateTime StartOfLife(uint64_t seed) {
    return DateTime(2026 + static_cast<int>(seed % 4), 11, 15, 9);
}

void Live(Player& player, int days) {
    // Taken before the loop, since sessions may move the clock: each day counts from here, so
    // their jumps never add up.
    const DateTime firstDay = player.Now().Date();
    for (int day = 0; day < days; ++day) {
        player.SetClock(firstDay.AddDays(day).AddHours(player.Dice().Range(0.f, 24.f)));
        if (player.Chance(0.5f))
            player.KillDuring(player.Dice().Range(0, kLongestSessionFrames), [&] { PlaySession(player); });
        PlaySession(player);
        // On the other days the game stays open overnight.
        if (player.Chance(0.8f)) player.Quit();
        ++player.GetFigures().counts["days"];
    }
}

DateTime AnyDate(RandomSource& dice) {
    const DateTime moment = DateTime(2026, 1, 1).AddDays(dice.Range(0.f, 3 * 365.f));
    const DateTime endOfMonth(moment.Year(), moment.Month(), DateTime::DaysInMonth(moment.Year(), moment.Month()));
    // For 10 February 2027 the choices are that day, twice, 28 February and 31 December.
    const DateTime day = dice.Pick(std::array{moment, moment, endOfMonth, DateTime(moment.Year(), 12, 31)});
    return dice.Value() < 0.5f ? moment : JustBeforeMidnight(day, dice).AddMinutes(-dice.Range(0, 4));
}

int AnyLevel(RandomSource& dice) {
    const int last = GameConfig::MaxLevel;
    // {110, 600} stands twice and so weighs double; the last pair reaches past MaxLevel.
    const auto [from, to] = dice.Pick(std::array<std::pair<int, int>, 6>{
        {{1, 25}, {25, 110}, {110, 600}, {110, 600}, {600, last}, {last - 1, last + 2}}});
    return dice.Range(from, to);
}

void Monkey(Player& player, int actions) {
    RandomSource& dice = player.Dice();
    // A reference, so that the loops see the count grow as the player acts. Actions counted before
    // this call use up the budget too.
    const int64_t& made = player.GetFigures().counts["random taps and drags"];
    while (made < actions) {
        player.Open();
        for (int burst = dice.Range(1, kLongestBurst); burst > 0 && made < actions; --burst) {
            if (player.Chance(0.004f)) MeddleWithClock(player);
            player.ActAtRandom();
        }
        if (player.Chance(0.15f)) {
            player.Kill();
            continue;
        }
        player.ReturnToMap();
        if (player.Chance(0.1f)) player.PlayLevel();
        if (player.Chance(0.1f)) player.Quit();
        if (player.Chance(0.25f)) {
            player.StartLevel();
        } else if (player.Chance(0.25f)) {
            player.OpenMinigame(dice.Range(0, kMostSupplies));
        }
    }
    // Also reached when the last burst ended in a kill, which skips the return to the map inside
    // the loop.
    player.ReturnToMap();
}

}  // namespace vireo::soak
