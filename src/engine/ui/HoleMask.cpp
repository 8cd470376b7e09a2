/*
 * Draws a sheet with soft holes by rasterising the holes into a coarse grid, blurring it and
 * turning it into a texture. `Draw` collects the hole rectangles in the mask's local units, and
 * `AreaAround` limits the texture to their surroundings. The rest is plain fill, so the texture
 * stays small. The texture is kept from one draw to the next and is made again only when the area
 * or the holes differ.
 */
#include "engine/ui/HoleMask.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace vireo {

DEFINE_COMPONENT(Hole)
DEFINE_COMPONENT(HoleMask)

namespace {

/// Units to a pixel of the mask; its edges are soft, so it can be coarse.
constexpr float kCell = 4;
constexpr int kBlurReach = 2, kBlurPasses = 2;
/// Blurring the holes and then cutting between these levels rounds their corners, inner ones too.
constexpr float kDarkBelow = 0.18f, kClearAbove = 0.5f;

/// How much of each cell lies in a hole, rows from the top.
class Openness {
public:
    explicit Openness(const Rect& area)
        : m_area(area),
          m_width(RoundToInt(area.Size().x / kCell)),
          m_height(RoundToInt(area.Size().y / kCell)),
          m_cells(m_width * m_height) {}

    void Add(const Rect& hole) {
        const Rect inside = hole.Intersect(m_area);
        if (inside.IsEmpty()) return;
        // Cell rows count down from the top while local y grows upwards, so the hole's upper edge
        // gives the smaller row. With the area's top at 100, a hole from y 60 to 80 covers rows 5
        // to 10.
        const Rect cells{Vec2(inside.min.x - m_area.min.x, m_area.max.y - inside.max.y) / kCell,
                         Vec2(inside.max.x - m_area.min.x, m_area.max.y - inside.min.y) / kCell};
        for (int y = FloorToInt(cells.min.y); y < std::min<float>(cells.max.y, m_height); ++y) {
            for (int x = FloorToInt(cells.min.x); x < std::min<float>(cells.max.x, m_width); ++x) {
                const Vec2 covered = cells.Intersect({Vec2(x, y), Vec2(x + 1, y + 1)}).Size();
                float& cell = m_cells[y * m_width + x];
                // Coverage is summed, so where holes overlap a cell can be counted twice; the cap
                // keeps it a fraction.
                cell = std::min(cell + covered.x * covered.y, 1.f);
            }
        }
    }

    void Blur() {
        for (int y = 0; y < m_height; ++y) BlurLine(&m_cells[y * m_width], m_width, 1);
        for (int x = 0; x < m_width; ++x) BlurLine(&m_cells[x], m_height, m_width);
    }

    Bitmap ToSheet() const {
        Bitmap sheet(m_width, m_height);
        std::ranges::transform(m_cells, sheet.pixels.begin(), [](float open) {
            // Openness up to 0.18 gives 255, the midpoint 0.34 about 127, and 0.5 or more gives 0.
            // The colour channels carry the same value as alpha, which is white with premultiplied
            // alpha.
            const auto cover = static_cast<uint8_t>(255 * (1 - glm::smoothstep(kDarkBelow, kClearAbove, open)));
            return Pixel{cover, cover, cover, cover};
        });
        return sheet;
    }

private:
    static void BlurLine(float* cells, int count, int stride) {
        // Running totals of the line, with its end cells repeated beyond both ends. They are
        // complete before any cell is overwritten, so the blur can work in place. The mean around
        // cell i is then one subtraction: the window i - 2 to i + 2 is `sums[i + 5] - sums[i]`,
        // over 5.
        std::vector<float> sums(count + 2 * kBlurReach + 1);
        for (int i = 0; i < count + 2 * kBlurReach; ++i) {
            sums[i + 1] = sums[i] + cells[std::clamp(i - kBlurReach, 0, count - 1) * stride];
        }
        constexpr int kWindow = 2 * kBlurReach + 1;
        for (int i = 0; i < count; ++i) cells[i * stride] = (sums[i + kWindow] - sums[i]) / kWindow;
    }

    Rect m_area;
    int m_width, m_height;
    std::vector<float> m_cells;
};

/// The holes' surroundings on whole cells; the rest of the sheet is plain.
Rect AreaAround(const std::vector<Rect>& holes, const Rect& visible) {
    // Two passes of reach 2 spread a hole by 4 cells; with one to spare that makes 5 cells, or 20
    // units. With less, the soft edge would be cut off where the plain fill begins.
    constexpr float kMargin = (kBlurReach * kBlurPasses + 1) * kCell;
    Rect area = holes.front();
    for (const Rect& hole : holes) area = {glm::min(area.min, hole.min), glm::max(area.max, hole.max)};
    area = Rect{area.min - kMargin, area.max + kMargin}.Intersect(visible);
    // Rounding outwards, say 13..50 to 12..52, gives the grid a whole number of cells and keeps it
    // from shifting against the holes. The result can reach past `visible`, so `Draw` intersects
    // the two again.
    return {glm::floor(area.min / kCell) * kCell, glm::ceil(area.max / kCell) * kCell};
}

Bitmap CutSheet(const Rect& area, const std::vector<Rect>& holes) {
    Openness openness(area);
    for (const Rect& hole : holes) openness.Add(hole);
    for (int pass = 0; pass < kBlurPasses; ++pass) openness.Blur();
    return openness.ToSheet();
}

// The bands below and above take the full width and the side ones only the height of `inner`. None
// overlap, as a translucent colour would show darker where it was laid twice.
void FillAround(DrawList& list, const Pen& pen, const Rect& outer, const Rect& inner) {
    list.AddFill(pen, {outer.min, {outer.max.x, inner.min.y}}, kWhite);
    list.AddFill(pen, {{outer.min.x, inner.max.y}, outer.max}, kWhite);
    list.AddFill(pen, {{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, kWhite);
    list.AddFill(pen, {{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}, kWhite);
}

bool IsSame(const Rect& a, const Rect& b) {
    return a.min == b.min && a.max == b.max;
}

}  // namespace

void HoleMask::Draw(DrawList& list, const Pen& pen) {
    const Affine fromCanvas = ToCanvas().Inverse();
    const Rect visible = LocalRect().Intersect(pen.transform.Inverse().Bounds(pen.clip));
    std::vector<Rect> cuts;
    for (const Ref<Hole>& hole : (holes ? *holes : GetObject()).GetComponentsInChildren<Hole>()) {
        const Rect cut = (fromCanvas * hole->ToCanvas()).Bounds(hole->LocalRect());
        if (hole->IsRunning() && !cut.Intersect(visible).IsEmpty()) cuts.push_back(cut);
    }
    // `AreaAround` reads the first hole, so it must not be reached with an empty list.
    if (cuts.empty()) return list.AddFill(pen, visible, kWhite);

    const Rect area = AreaAround(cuts, visible);
    // On the first draw `m_holes` is empty and `cuts` is not, so this also makes the first
    // texture.
    if (!IsSame(area, m_area) || !std::ranges::equal(cuts, m_holes, IsSame)) {
        m_texture = std::make_shared<Texture>(CutSheet(area, cuts));
        m_area = area;
        m_holes = std::move(cuts);
    }
    const Rect shown = area.Intersect(visible);
    const auto uv = [&](Vec2 at) { return Vec2(at.x - area.min.x, area.max.y - at.y) / area.Size(); };
    FillAround(list, pen, visible, shown);
    list.AddQuad(pen, *m_texture, shown, {uv(shown.min), uv(shown.max)}, kWhite);
}

}  // namespace vireo
