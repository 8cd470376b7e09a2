#pragma once

#include "engine/ui/Graphic.h"

namespace vireo {

enum class Font { Title, Body };
ENUMERATION(Font, "", "title body")

enum class Align { Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
ENUMERATION(Align, "", "center left right top bottom top-left top-right bottom-left bottom-right")

/// Text in the object's rectangle. It shrinks to fit and is never clipped.
class Text : public Graphic {
    COMPONENT(Text, Graphic, text, font, fontSize, align, wrap, balance, fit, rich, lineSpacing, outline, outlineColor,
              shadow)

public:
    Text();
    ~Text() override;

    std::string text;
    Font font = Font::Title;
    float fontSize = 32;
    Align align = Align::Center;
    bool wrap = false;
    /// Wrapped lines come out even. Without it, they are even only where the last would hold one word alone.
    bool balance = false;
    /// Shrinks when the text is larger than the rectangle; when off it overflows.
    bool fit = true;
    /// Understands <color=…> and <size=…>. Turn it off for text that others wrote.
    bool rich = true;
    float lineSpacing = 1;
    /// Thickness in design units. `color` tints the letters only; its alpha fades the outline too.
    float outline = 0;
    Color outlineColor = kBlack;
    /// How far a copy in the outline's colour lies below the text.
    float shadow = 0;

    void SetText(std::string newText) { text = std::move(newText); }
    void SetText(int number) { text = std::to_string(number); }
    template <class First, class... Rest>
    void SetText(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        text = fmt::vformat(format, fmt::make_format_args(first, rest...));
    }
    /// The text without its tags.
    std::string PlainText() const;
    /// The room that the text wants at its full size; when wrapping, within the rectangle's width.
    Vec2 PreferredSize();

    /// Where a caret before that character of the plain text stands: a rectangle without width, in local units.
    Rect CaretAt(int index);
    /// The caret position nearest to a local point.
    int IndexAt(Vec2 local);

    void Draw(DrawList& list, const Pen& pen) override;

private:
    struct Layout;
    /// Lays the text out anew when a field or the rectangle has changed.
    Layout& CurrentLayout();

    std::unique_ptr<Layout> m_layout;
};

}  // namespace vireo
