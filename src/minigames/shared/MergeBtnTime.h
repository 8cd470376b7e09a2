#pragma once

#include "core/widgets/MapButton.h"

namespace vireo {

/// The merge board has the month up to this day, and the ice-cream board the rest.
inline constexpr int kLastMergeDay = 15;

int64_t SecondsLeftOfHalfMonth();

/// Base of a board's map button, which counts down to the end of the month's running half.
class MergeBtnTime : public MapButton {
    COMPONENT(MergeBtnTime, MapButton)

    int64_t SecondsLeft() override { return SecondsLeftOfHalfMonth(); }
};

}  // namespace vireo
