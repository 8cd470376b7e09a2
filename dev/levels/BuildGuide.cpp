#include <algorithm>

#include "levels/Legend.h"
#include "levels/Opening.h"

namespace vireo::levels {
namespace {

constexpr float kCellSize = 80;
constexpr float kHighestFrame = 430;  // Below the goal bar.
constexpr float kLowestFrame = -500;  // Above the booster bar.
constexpr float kFrameAbove = 190;    // From the centre of the highest lit cell.
constexpr float kFrameBelow = 260;    // The hand needs the extra room.
constexpr float kFrameHalfHeight = 95;
constexpr float kFrameGap = 15;     // Between the frame and the board's top edge.
constexpr float kToolFrame = -220;  // Above the arrow that points at the booster.

/// The speech frame stands clear above the whole board if it fits there, so that it hides no row of pieces; else just
/// above the lit cells, and otherwise below them.
GuidePoint PlaceFrame(const MapData& map, const std::vector<CellPos>& lit) {
    if (lit.empty()) return {};
    const auto centre = [&](CellPos cell) { return (static_cast<float>(2 * cell.y + 1 - map.height) / 2) * kCellSize; };
    const auto [lowest, highest] = std::ranges::minmax(lit, {}, &CellPos::y);
    const float aboveLit = centre(highest) + kFrameAbove;
    const float aboveBoard = static_cast<float>(map.height) * kCellSize / 2 + kFrameHalfHeight + kFrameGap;
    if (const float clear = std::max(aboveLit, aboveBoard); clear <= kHighestFrame) return {0, clear};
    return {0, aboveLit <= kHighestFrame ? aboveLit : std::max(centre(lowest) - kFrameBelow, kLowestFrame)};
}

List<CellPos> LitCells(const LevelDraft& draft, const StepDraft& step, const std::vector<CellPos>& involved) {
    std::vector<CellPos> cells = draft.layers.front().Cells();
    std::erase_if(cells, [&](CellPos cell) {
        const auto drawnLit = [&](const Picture& layer) { return step.lit.find(layer.At(cell)) != std::string::npos; };
        return std::ranges::count(involved, cell) == 0 && std::ranges::none_of(draft.layers, drawnLit);
    });
    return List<CellPos>(cells.begin(), cells.end());
}

GuideStep BuildStep(const LevelDraft& draft, const MapData& map, const StepDraft& source) {
    using enum StepDraft::Kind;
    GuideStep step;
    step.guideText = source.text;
    step.isShowTap = source.kind == Tip;
    std::vector<CellPos> involved;
    if (source.kind == Swap) {
        step.swapPoints = {source.cell, source.cell + StepOf(source.direction)};
        step.direction = source.direction;
        involved = Opening(Census(map)).SureSwap(step.swapPoints[0], step.swapPoints[1]);
    } else if (source.kind == Target) {
        step.swapPoints = {source.cell};
        step.direction = HandDirection::Click;
    }
    involved.insert(involved.end(), step.swapPoints.begin(), step.swapPoints.end());
    step.showPoints = LitCells(draft, source, involved);
    step.kuangPos = source.kind == Tool ? GuidePoint{0, kToolFrame} : PlaceFrame(map, step.showPoints);
    return step;
}

}  // namespace

GuideConfig BuildGuide(const LevelDraft& draft, const MapData& map) {
    GuideConfig guide;
    guide.level = draft.number;
    for (const StepDraft& step : draft.steps) guide.stepList.push_back(BuildStep(draft, map, step));
    return guide;
}

}  // namespace vireo::levels
