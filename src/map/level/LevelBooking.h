#pragma once

// What the end of a level means for the events around it. The win and lose screens call these once, as they start.

namespace vireo {

inline constexpr int kLongestStreak = 3;

void BookWonLevel();
void BookLostLevel();

}  // namespace vireo
