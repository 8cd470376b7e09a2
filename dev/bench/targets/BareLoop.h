#pragma once

#include "bench/targets/Report.h"
#include "engine/render/DrawList.h"

namespace vireo::bench {

struct BareFigures {
    double frameMs, peakMegabytes;
};

/// Has `vireo-bare-loop` draw the same triangles with the same textures, so many times.
BareFigures RunBareLoop(const DrawList& frame, int frames);
void ComparePeakMemory(Report& report, std::string_view activity, double megabytes, BareFigures bare);

}  // namespace vireo::bench
