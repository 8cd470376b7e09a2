#pragma once

#include "soak/Player.h"

namespace vireo::soak {

/// Where a life begins, so that ninety days cross the year's turn.
DateTime StartOfLife(uint64_t seed);
/// Plays a session or two a day: levels, every button of the map, a wandering clock, and kills.
void Live(Player& player, int days);

/// Any moment of a few years, but often the last minutes of a day, month or year.
DateTime AnyDate(RandomSource& dice);
/// Early or late, and often one at which something unlocks.
int AnyLevel(RandomSource& dice);
/// That many random taps and drags; now and then it proves that the map can still be reached.
void Monkey(Player& player, int actions);

/// Plays a launch, a won level, the shop's video and a quit with saves that wait for the disk, and counts the disk's
/// calls: files written, renames, fsyncs, files written twice in one frame, and the map's first frames after the
/// launch. Each flush of the disk takes `slowerFlushSeconds` longer, as on a busy disk or a slow card.
Figures MeasureDisk(bool trace, double slowerFlushSeconds = 0);

/// Kills a process that does nothing but save, that many times, and checks every file after each.
Figures KillWhileSaving(uint64_t seed, int kills);

struct SweepPlan {
    /// Names in the flows' folder, or paths; none for every flow.
    List<std::string> flows;
    /// Of each flow.
    int points = 40;
    /// One frame alone, to play a finding again.
    std::optional<int> at;
    /// With `at`: a clean quit there, not a kill.
    bool isQuit = false;
    /// With `at`: a kill there with only this many steps of the commits since the frame before on disk: a journal,
    /// then each file put in place.
    std::optional<int> writes;
    /// Without the kill points at the frames that write a file, or between their writes, to show what the spread alone
    /// finds.
    bool isSpreadOnly = false;
    /// Only the runs left alone, to see that every flow runs on a seed.
    bool isAloneOnly = false;
    uint64_t seed = 1;
    int jobs = 1;
    bool trace = false;
};
/// Plays each flow left alone and killed at `points` frames of its window, at each frame that writes a file and
/// after each step of its commits but the last, and reports every save that a kill changes and every popup of the queue
/// that it keeps from the player.
Figures Sweep(const SweepPlan& plan);

/// What follows a failed disk call: the disk heals at once and play goes on; it stays failing and the player quits at
/// the next frame; the game is killed at the next frame; or, in place of a failure, the power goes at that call.
enum class AfterFault { Heal, Quit, Kill, Cut };

struct FaultPlan {
    /// As the sweep's.
    List<std::string> flows;
    /// The errnos that a call fails with: ENOSPC, EIO.
    List<int> errors;
    List<AfterFault> endings;
    /// A spread of this many of each flow's disk calls; 0 for every one.
    int points = 0;
    /// One call alone, counted from the window's start, to play a finding again; with a cut, one kind of loss alone
    /// (an index of `PowerCutDisk::Losses`).
    std::optional<int64_t> call;
    std::optional<int> loss;
    /// Only the runs left alone, with their count of disk calls.
    bool isAloneOnly = false;
    uint64_t seed = 1;
    int jobs = 1;
    bool trace = false;
};
/// Plays each flow left alone on a disk that takes every step of a commit in its frame, then again for each disk call
/// of the folder in its window, failing that call or cutting the power there, and then healing, quitting, killing or
/// relaunching after the cut. A run whose disk healed must end with the saves of the run left alone; every other one
/// with those of a run killed at the frame after the fault or at the frame before it: each frame all old or all new.
Figures SweepFaults(const FaultPlan& plan);

}  // namespace vireo::soak
