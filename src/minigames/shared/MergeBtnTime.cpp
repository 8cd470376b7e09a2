/*
 * Works out the seconds left of the month's running half, whose last day counts in full.
 */
#include "minigames/shared/MergeBtnTime.h"

namespace vireo {

DEFINE_COMPONENT(MergeBtnTime)

int64_t SecondsLeftOfHalfMonth() {
    const DateTime now = DateTime::Now();
    const int endDay = now.Day() > kLastMergeDay ? DateTime::DaysInMonth(now.Year(), now.Month()) : kLastMergeDay;
    // On the 10th at 06:00 this is 6 days less 6 hours, 496800 seconds.
    return (endDay - now.Day() + 1) * kSecondsPerDay - SecondsToday();
}

}  // namespace vireo
