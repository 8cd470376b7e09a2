#pragma once

#include <string>

#include "board/level/MapData.h"

namespace vireo {

enum class HandDirection { None, Left, Down, Right, Up, Click };

/// A place on the tutorial overlay, in board units from the board's centre.
struct GuidePoint {
    float x = 0;
    float y = 0;
    RECORD(GuidePoint, x, y)
};

struct GuideStep {
    std::string guideText;
    List<CellPos> showPoints;  ///< The cells that stay lit.
    List<CellPos> swapPoints;  ///< The cells that may be touched; the hand stands on the first.
    HandDirection direction = HandDirection::None;
    bool isShowTap = false;  ///< A tap anywhere closes the step.
    GuidePoint kuangPos;     ///< The centre of the speech frame.
    RECORD(GuideStep, guideText, showPoints, swapPoints, direction, isShowTap, kuangPos)
};

/// A level's tutorial, "guide/level<N>".
struct GuideConfig {
    int level = 0;
    List<GuideStep> stepList;
    RECORD(GuideConfig, level, stepList)
};

}  // namespace vireo
