#pragma once

#include "engine/ui/Text.h"

namespace vireo {

/// Places its object's shown children, in order, at the end of every frame; `SetEnabled(false)` lets them be.
class Layout : public Component {
    COMPONENT(Layout, Component, spacing, align, paddingLeft, paddingRight, paddingTop, paddingBottom, fitContent)

public:
    static constexpr bool kIsWidget = true;

    /// Rows use x, columns y.
    Vec2 spacing;
    Align align = Align::Center;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    /// Gives the object the length that its children need, as the content of a scroll view wants.
    bool fitContent = false;

    /// Places the children now.
    void Rebuild();

protected:
    virtual void Arrange(const std::vector<Object*>& children) = 0;
    void OnEnable() override { Rebuild(); }
    void LateUpdate() override { Rebuild(); }
    /// The children in one line along x (0) or y (1).
    void ArrangeLine(const std::vector<Object*>& children, int axis);
    /// The rectangle inside the padding.
    Rect Inside() const;
    void FitTo(int axis, float length);
};

/// Left to right.
class Row : public Layout {
    COMPONENT(Row, Layout)
    void Arrange(const std::vector<Object*>& children) override { ArrangeLine(children, 0); }
};

/// Top to bottom.
class Column : public Layout {
    COMPONENT(Column, Layout)
    void Arrange(const std::vector<Object*>& children) override { ArrangeLine(children, 1); }
};

/// Cells of one size, row by row from the top left.
class GridLayout : public Layout {
    COMPONENT(GridLayout, Layout, cellSize, columns, centreLastRow, resizeChildren)

public:
    Vec2 cellSize{100, 100};
    /// 0 takes as many as fit.
    int columns = 0;
    bool centreLastRow = false;
    bool resizeChildren = true;

private:
    void Arrange(const std::vector<Object*>& children) override;
};

/// Keeps its object out of the parent's layout.
class IgnoreLayout : public Component {
    COMPONENT(IgnoreLayout, Component)
};

/// Where in a rectangle an alignment lies, (0, 0) being the bottom left.
Vec2 AlignFraction(Align align);

}  // namespace vireo
