#pragma once

#include "engine/time/DateTime.h"

// The periods of the events. Their stored keys hold no year.

namespace vireo {

/// Changes on Mondays, where the calendar's own week changes on Sundays.
inline int WeekOfYesterday(DateTime now = DateTime::Now()) {
    return now.AddDays(-1).WeekOfYear();
}

/// Changes on Saturdays.
inline int WeekOfTomorrow(DateTime now = DateTime::Now()) {
    return now.AddDays(1).WeekOfYear();
}

/// A date that was never set lies in no week, although the calendar would put it into the first.
inline bool IsSameWeek(DateTime stored, DateTime now = DateTime::Now()) {
    return stored != DateTime() && stored.WeekOfYear() == now.WeekOfYear();
}

inline bool IsMondayToThursday(DateTime now = DateTime::Now()) {
    return now.DayOfWeek() >= Monday && now.DayOfWeek() <= Thursday;
}

/// Monday to Thursday, or Friday to Sunday.
struct HalfWeek {
    enum Half : int { Weekdays, Weekend };

    int week;
    Half half;

    static HalfWeek Now() { return {WeekOfYesterday(), IsMondayToThursday() ? Weekdays : Weekend}; }
    bool Is(int storedWeek, int storedHalf) const { return storedWeek == week && storedHalf == half; }
};

/// Stores the current period's key; true when it was another: `if (Renew(progress.ice_pop_day, entry.day)) …`
inline bool Renew(int& stored, int current) {
    const bool isNew = stored != current;
    stored = current;
    return isNew;
}

}  // namespace vireo
