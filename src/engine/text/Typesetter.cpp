#include "engine/text/Typesetter.h"

#include <limits>

#include "engine/base/AppLocal.h"
#include "engine/base/FrameCosts.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Layout.h"

namespace vireo {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
/// A line is as high as its font size, with the capitals in its middle; this much more lies between two lines.
constexpr float kLeading = 0.2f;
/// So that a box which was given the preferred size holds the text despite rounding.
constexpr float kSlack = 0.01f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestScale = 0.05f;
/// A word that would need more shrinking than this is split instead.
constexpr float kSmallestScaleForWord = 0.7f;
/// Halvings of the search for a balanced measure: to within a thousandth of the room.
constexpr int kBalanceSteps = 10;

bool IsChinese(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U"，。、！？：；）,.!?:;)";
    if (IsBlank(after)) return false;
    if (IsBlank(before)) return true;
    return (before == U'-' || IsChinese(before) || IsChinese(after)) && kNeverFirst.find(after) == kNeverFirst.npos;
}

struct Line {
    int first, end;
    float width = 0;  ///< without blanks at the end
    float size = 0;
    float middle = 0;  ///< below the top of the first line
};

/// A text broken into lines, at full size.
struct Block {
    std::vector<Line> lines;
    Vec2 size;
    bool splitsWord = false;
};

class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style)
        : m_style(style), m_letters(ReadRichText(text, style.fontSize, style.rich)) {
        for (int i = 0; i < Count(); ++i) m_advances.push_back(Advance(i));
    }

    SetLetters Set() {
        Block block = Break(1);
        const Vec2 preferredSize = block.size;
        float scale = 1;
        // A run without a place to break, such as a long line of one glyph, is split however small it is set, so
        // it is not shrunk for.
        const bool shrinkingMends =
            block.splitsWord && m_style.fit && m_style.wrap && !Break(kSmallestScaleForWord).splitsWord;
        while (m_style.fit && m_style.wrap && scale > kSmallestScale && IsCramped(block, scale, shrinkingMends)) {
            scale *= kShrinkStep;
            block = Break(scale);
        }
        if (m_style.fit) scale = std::min({scale, Room(0) / block.size.x, Room(1) / block.size.y});

        std::vector<Vec2> pens = Place(block, scale);
        for (Letter& letter : m_letters) letter.size *= scale;
        return {std::move(m_letters), std::move(pens), scale, preferredSize};
    }

private:
    int Count() const { return static_cast<int>(m_letters.size()); }
    float Room(int axis) const { return m_style.box[axis] > 0 ? m_style.box[axis] + kSlack : kNoLimit; }

    float Advance(int index) const {
        const Letter& letter = m_letters[index];
        if (letter.code == U'\n' || letter.code == U'\r') return 0;
        // Outlines would close the gap between two words.
        if (IsBlank(letter.code)) return m_fonts.Advance(m_style.font, U' ') * letter.size + m_style.outline;
        const bool paired = index + 1 < Count() && !IsBlank(m_letters[index + 1].code);
        const float kerning = paired ? m_fonts.Kerning(m_style.font, letter.code, m_letters[index + 1].code) : 0;
        return (m_fonts.Advance(m_style.font, letter.code) + kerning) * letter.size;
    }

    /// Whether the block wants to be shrunk: it is higher than the room, or it splits a word that shrinking would
    /// keep whole.
    bool IsCramped(const Block& block, float scale, bool shrinkingMends) const {
        return block.size.y * scale > Room(1) || (shrinkingMends && block.splitsWord && scale > kSmallestScaleForWord);
    }

    /// Where the line that begins at `first` ends.
    int LineEnd(int first, float limit, bool& splitsWord) const {
        float width = 0;
        int lastBreak = first;
        for (int i = first; i < Count(); ++i) {
            const char32_t code = m_letters[i].code;
            if (code == U'\n') return i + 1;
            if (i > first && MayBreakBetween(m_letters[i - 1].code, code)) lastBreak = i;
            width += m_advances[i];
            if (width <= limit || IsBlank(code) || i == first) continue;
            splitsWord |= lastBreak == first;
            return lastBreak == first ? i : lastBreak;
        }
        return Count();
    }

    void AddLine(Block& block, int first, int end) const {
        Line line{first, end};
        float x = 0;
        for (int i = first; i < end; ++i) {
            x += m_advances[i];
            if (!IsBlank(m_letters[i].code)) line.width = x;
            line.size = std::max(line.size, m_letters[i].size);
        }
        if (first == end) line.size = m_style.fontSize;
        line.middle = line.size / 2;
        if (!block.lines.empty()) {
            const Line& above = block.lines.back();
            line.middle = above.middle + (above.size + line.size) / 2 * (1 + kLeading) * m_style.lineSpacing;
        }
        block.size = {std::max(block.size.x, line.width + 2 * m_style.outline), line.middle + line.size / 2};
        block.lines.push_back(line);
    }

    /// The lines that the text has when it is shown at this scale.
    Block Break(float scale) const {
        const float limit = m_style.wrap ? Room(0) / scale - 2 * m_style.outline : kNoLimit;
        Block block = BreakAt(limit);
        if (!m_style.wrap || block.lines.size() < 2 || block.splitsWord) return block;
        if (m_style.balance == LineBalance::Greedy ||
            (m_style.balance == LineBalance::NoLoneWord && !EndsInALoneWord(block)))
            return block;
        // The narrowest measure that needs no more lines and splits no word.
        float narrow = 0, wide = limit;
        for (int step = 0; step < kBalanceSteps; ++step) {
            const float middle = (narrow + wide) / 2;
            const Block tried = BreakAt(middle);
            (tried.lines.size() == block.lines.size() && !tried.splitsWord ? wide : narrow) = middle;
        }
        return BreakAt(wide);
    }

    /// The last line holds a single word that the wrap, not a line break, put there.
    bool EndsInALoneWord(const Block& block) const {
        const Line& last = block.lines.back();
        if (last.first == 0 || m_letters[last.first - 1].code == U'\n') return false;
        bool inked = false, blankAfterInk = false;
        for (int i = last.first; i < last.end; ++i) {
            const bool blank = IsBlank(m_letters[i].code);
            if (!blank && blankAfterInk) return false;
            blankAfterInk |= blank && inked;
            inked |= !blank;
        }
        return inked;
    }

    Block BreakAt(float limit) const {
        Block block;
        for (int first = 0; first < Count(); first = block.lines.back().end) {
            AddLine(block, first, LineEnd(first, limit, block.splitsWord));
        }
        if (m_letters.empty() || m_letters.back().code == U'\n') AddLine(block, Count(), Count());
        return block;
    }

    std::vector<Vec2> Place(const Block& block, float scale) const {
        const Vec2 align = AlignFraction(m_style.align);
        const float top = Lerp(block.size.y * scale, m_style.box.y, align.y), edge = m_style.outline * scale;
        std::vector<Vec2> pens;
        Vec2 pen;
        for (const Line& line : block.lines) {
            pen.x = Lerp(edge, m_style.box.x - edge - line.width * scale, align.x);
            pen.y = top - (line.middle + m_fonts.CapHeight(m_style.font) * line.size / 2) * scale;
            for (int i = line.first; i < line.end; ++i) {
                pens.push_back(pen);
                pen.x += m_advances[i] * scale;
            }
        }
        pens.push_back(pen);
        return pens;
    }

    Fonts& m_fonts = AppLocal<Fonts>();
    const TextStyle& m_style;
    std::vector<Letter> m_letters;
    std::vector<float> m_advances;
};

}  // namespace

SetLetters Typeset(std::string_view text, const TextStyle& style) {
    const CostStage cost("text layout");
    return Typesetter(text, style).Set();
}

}  // namespace vireo
