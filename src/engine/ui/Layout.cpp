/*
 * Places an object's children in a row, a column or a grid. `Layout::Rebuild` picks the children
 * that count, letting nested layouts size themselves first, and hands them to `Arrange`. The
 * arranging code measures the content, calls `FitTo` to size the object around it, and only then
 * reads `Inside`, because the fit changes that rectangle.
 */
#include "engine/ui/Layout.h"

namespace vireo {
namespace {

/// Puts the middle of the child's rectangle at `centre`.
void PlaceCentre(Object& child, Vec2 centre) {
    // The rectangle need not be centred on the object's origin, so its offset is taken off.
    child.SetLocalPosition(centre - child.LocalRect().Centre());
}

}  // namespace

DEFINE_COMPONENT(Layout)
DEFINE_COMPONENT(Row)
DEFINE_COMPONENT(Column)
DEFINE_COMPONENT(GridLayout)
DEFINE_COMPONENT(IgnoreLayout)

Vec2 AlignFraction(Align align) {
    // Indexed by the value of `Align`, so the rows must keep the enumeration's order. Each is x
    // then y, from 0 at the left or bottom to 1 at the right or top.
    constexpr float kFractions[][2] = {{0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0.5f, 0},
                                       {0, 1},       {1, 1},    {0, 0},    {1, 0}};
    const auto& fraction = kFractions[static_cast<int>(align)];
    return {fraction[0], fraction[1]};
}

void Layout::Rebuild() {
    std::vector<Object*> children;
    for (const auto& child : GetObject().ChildList()) {
        bool placed = child->IsActiveSelf();
        for (const auto& component : child->ComponentList()) {
            placed &= &component->GetClass() != &IgnoreLayout::Class();
            // A nested layout that sizes itself must have done so before it is measured.
            auto* nested = placed ? dynamic_cast<Layout*>(component.get()) : nullptr;
            if (nested && nested->fitContent && nested->IsEnabled()) nested->Rebuild();
        }
        if (placed) children.push_back(child.get());
    }
    Arrange(children);
}

Rect Layout::Inside() const {
    const Rect rect = LocalRect();
    return {rect.min + Vec2(paddingLeft, paddingBottom), rect.max - Vec2(paddingRight, paddingTop)};
}

void Layout::FitTo(int axis, float length) {
    if (!fitContent) return;
    Vec2 size = Size();
    size[axis] = length + (axis == 0 ? paddingLeft + paddingRight : paddingTop + paddingBottom);
    SetSize(size);
}

void Layout::ArrangeLine(const std::vector<Object*>& children, int axis) {
    // Starting one gap short leaves gaps only between children: 30 and 50 with spacing 10 make -10
    // + 40 + 60 = 90.
    float length = children.empty() ? 0 : -spacing[axis];
    for (const Object* child : children) length += child->Size()[axis] + spacing[axis];
    FitTo(axis, length);

    const Rect inside = Inside();
    const Vec2 fraction = AlignFraction(align);
    const float direction = axis == 0 ? 1.f : -1.f;
    // With 200 units inside, a length of 90 and centring, a row starts at 55 and runs right. A
    // column starts at the top of its block, 55 + 90 = 145, and runs down.
    float edge = inside.min[axis] + (inside.Size()[axis] - length) * fraction[axis] + (axis == 0 ? 0 : length);
    for (Object* child : children) {
        const Vec2 size = child->Size();
        Vec2 centre = inside.min + (inside.Size() - size) * fraction + size * 0.5f;
        centre[axis] = edge + direction * size[axis] / 2;
        PlaceCentre(*child, centre);
        edge += direction * (size[axis] + spacing[axis]);
    }
}

void GridLayout::Arrange(const std::vector<Object*>& children) {
    const int count = static_cast<int>(children.size());
    const Vec2 pitch = cellSize + spacing;
    // The last column needs no gap after it, hence the added spacing: 320 wide with cells of 100
    // and gaps of 10 fits 330 / 110 = 3. The 0.01 keeps a rounding error from losing that third
    // column.
    const int fitting = columns > 0 ? columns : FloorToInt((Inside().Size().x + spacing.x + 0.01f) / pitch.x);
    // At least 1, as the number of rows is found by dividing by it, even with no children or too
    // little width.
    const int across = std::max(1, std::min(fitting, count));
    const int rows = (count + across - 1) / across;
    // Without children there are 0 rows and the height would come out as minus one gap.
    const Vec2 block = glm::max(Vec2(across, rows) * pitch - spacing, Vec2());
    FitTo(1, block.y);

    const Vec2 corner = Inside().min + (Inside().Size() - block) * AlignFraction(align);
    const Vec2 first = corner + Vec2(cellSize.x / 2, block.y - cellSize.y / 2);
    for (int i = 0; i < count; ++i) {
        const int row = i / across;
        // Seven children in rows of 3 leave 2 places empty, so the last child moves right by 2 /
        // 2.0 = 1 column, to the middle.
        const int missing = centreLastRow && row == rows - 1 ? rows * across - count : 0;
        if (resizeChildren) children[i]->SetSize(cellSize);
        PlaceCentre(*children[i], first + Vec2(i % across + missing / 2.0, -row) * pitch);
    }
}

}  // namespace vireo
