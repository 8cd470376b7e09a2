/*
 * Checks text from markup to pixels: reading tags, breaking and balancing lines, shrinking to fit,
 * characters that no font has, and the glyph sizes and outlines that are rasterised. Most tests go
 * through Set, which typesets at size 40, and Lines, which turns the result into a string with
 * bars at the line breaks, so that layouts compare as plain text. The outline test builds its
 * expected pixels separately and compares them with the page of the glyph cache.
 */
#include "engine/base/AppLocal.h"
#include "engine/base/Strings.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Typesetter.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

class Texts : public EngineTest {
protected:
    // With fit off the text keeps its size, so the tests of line breaks see wrapping alone. An
    // empty box without wrapping serves to measure the natural size of a text.
    static SetLetters Set(std::string_view text, Vec2 box, bool wrap, bool fit = true,
                          LineBalance balance = LineBalance::Greedy) {
        return Typeset(text, {Font::Body, 40, Align::TopLeft, wrap, fit, true, 1, 0, box, balance});
    }

    /// The text with a bar wherever a line begins.
    static std::string Lines(const SetLetters& set) {
        std::u32string codes;
        for (size_t i = 0; i < set.letters.size(); ++i) {
            // A new line shows as a change of the pen's height from one letter to the next. Spaces
            // and line feeds are letters too and stay on the line that they end, as in "one two
            // |three".
            if (i > 0 && set.pens[i].y != set.pens[i - 1].y) codes += U'|';
            codes += set.letters[i].code;
        }
        return EncodeUtf8(codes);
    }
};

TEST_F(Texts, TagsNestAndAnythingElseIsText) {
    // Closing a tag brings back what was in force outside it: d is red again after the green c, at
    // the size of 50 that is still open. After the last tag e has the base size and no colour of
    // its own. The 80 at the end of the green is an alpha of 128 / 255.
    const auto letters = ReadRichText("a<color=red>b<size=50><color=#00FF0080>c</color>d</size></color>e", 30, true);
    ASSERT_EQ(letters.size(), 5u);
    EXPECT_EQ(letters[2].colour, Color::Hex(0x00ff00, 128 / 255.f));
    EXPECT_EQ(letters[3].colour, Color::Hex(0xff0000));
    EXPECT_EQ(letters[3].size, 50);
    EXPECT_FALSE(letters[4].colour);
    EXPECT_EQ(letters[4].size, 30);

    // What is not a complete and valid tag stays as text, letter by letter. The samples are plain
    // ASCII, so their bytes and letters are equal in number.
    for (const std::string_view text : {"1 < 2 > 0", "</color>", "<color=#12>", "<size=-3>", "<size=", "<"}) {
        EXPECT_EQ(ReadRichText(text, 30, true).size(), text.size()) << text;
    }
    EXPECT_EQ(ReadRichText("<size=9>", 30, false).size(), 8u);
}

TEST_F(Texts, WrapsAtSpacesAndBetweenChineseCharacters) {
    // At size 40 a width of 170 holds four Chinese characters. The full stop 。 may not begin a
    // line, so the 部 before it moves down with it. A word too long for a line is split between
    // letters, here after seven.
    const std::pair<const char*, const char*> cases[] = {{"one two three", "one two |three"},
                                                         {"a\nb", "a\n|b"},
                                                         {"显示全部显示", "显示全部|显示"},
                                                         {"显示全部。显示", "显示全|部。显示"},
                                                         {"ooooooooooo", "ooooooo|oooo"}};
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(Set(text, {170, 500}, true, false)), lines);
}

TEST_F(Texts, BalancedLinesKeepTheirCountAndLeaveNoWordAloneOnTheLast) {
    const char* const sentences[] = {"Type at least three characters for team name.", "You have no bingo cards.",
                                     "Reach Level 150 to increase the required level.",
                                     "Network request failed. Please try again later!"};
    // Counts the greedy layouts that end in a lone word. Without any, the test would pass on
    // sentences that never needed balancing.
    int alone = 0;
    for (const char* sentence : sentences) {
        for (float width = 360; width <= 900; width += 20) {
            SCOPED_TRACE(fmt::format("{} in {}", sentence, width));
            const std::string plain = Lines(Set(sentence, {width, 1000}, true, false));
            const std::string even = Lines(Set(sentence, {width, 1000}, true, false, LineBalance::Even));
            EXPECT_EQ(std::ranges::count(even, '|'), std::ranges::count(plain, '|'));
            // Without a bar, rfind gives npos and adding 1 wraps to 0, so last is then the whole
            // text. A space within the last line means at least two words, as the space at a break
            // stays on the line above.
            const std::string last = even.substr(even.rfind('|') + 1);
            if (even.find('|') != std::string::npos) EXPECT_NE(last.find(' '), std::string::npos) << even;
            alone += plain.find('|') != std::string::npos &&
                     plain.substr(plain.rfind('|') + 1).find(' ') == std::string::npos;
        }
    }
    // Unbalanced, some would.
    EXPECT_GT(alone, 0);
}

TEST_F(Texts, OnlyALoneLastWordEvensTheLines) {
    const char* const sentences[] = {"We climb fast. Level 200 and up.", "Finally beat that level, with one move left!",
                                     "If you quit now, you lose your cards and unclaimed rewards.",
                                     "Reach Level 150 to increase the required level."};
    int evened = 0;
    for (const char* sentence : sentences) {
        for (float width = 300; width <= 900; width += 20) {
            SCOPED_TRACE(fmt::format("{} in {}", sentence, width));
            const std::string greedy = Lines(Set(sentence, {width, 1000}, true, false));
            const std::string shown = Lines(Set(sentence, {width, 1000}, true, false, LineBalance::NoLoneWord));
            const size_t lastBreak = greedy.rfind('|');
            // A lone word is a last line without a space. The search starts at the bar, so the
            // spaces of earlier lines do not count.
            const bool alone = lastBreak != std::string::npos && greedy.find(' ', lastBreak) == std::string::npos;
            // The mode has two outcomes: the even layout where greedy breaking leaves a word
            // alone, and the greedy layout, letter for letter, everywhere else.
            EXPECT_EQ(shown, alone ? Lines(Set(sentence, {width, 1000}, true, false, LineBalance::Even)) : greedy);
            // Counts the cases where evening moved a break, which shows that the two layouts
            // compared above are not simply the same throughout.
            evened += alone && shown != greedy;
        }
    }
    EXPECT_GT(evened, 0);
    // A line break of the text's own is kept, and so is a word that it leaves alone.
    for (const char* text : {"Well done!\nAgain", "Well done! You have opened every chest\nagain"}) {
        EXPECT_EQ(Lines(Set(text, {300, 1000}, true, false, LineBalance::NoLoneWord)),
                  Lines(Set(text, {300, 1000}, true, false)));
    }
}

TEST_F(Texts, ShrinksOnlyWhenItMust) {
    constexpr std::string_view kSentence = "Match three pieces to collect them";
    // The first call measures the sentence and the second sets it in exactly that room. It must
    // not shrink, even by a rounding error.
    EXPECT_EQ(Set(kSentence, Set(kSentence, {}, false).preferredSize, true).scale, 1);
    for (const bool wrap : {false, true}) {
        const SetLetters set = Set(kSentence, {200, 70}, wrap);
        EXPECT_LT(set.scale, 1);
        // On one line the whole sentence has to fit a width of 200. Wrapped, it can also use the
        // height of 70, so it stays larger.
        EXPECT_GT(set.scale, wrap ? 0.5f : 0.25f);
        for (const Vec2& pen : set.pens) EXPECT_TRUE((Rect{{0, 0}, {208, 70}}.Contains(pen)));
    }
}

TEST_F(Texts, AWordIsShrunkToStayWholeOnlyWhereShrinkingKeepsItWhole) {
    constexpr std::string_view kWord = "Congratulations";
    const float width = Set(kWord, {}, false).preferredSize.x;
    const struct {
        float room, smallest, largest;
        bool split;
    } cases[] = {{width * 1.1f, 1, 1, false}, {width * 0.85f, 0.7f, 0.86f, false}, {width * 0.5f, 1, 1, true}};
    for (const auto& [room, smallest, largest, split] : cases) {
        // A height of 0 puts no limit on the lines, so the width alone decides whether the word
        // shrinks.
        const SetLetters set = Set(kWord, {room, 0}, true);
        EXPECT_GE(set.scale, smallest) << room;
        EXPECT_LE(set.scale, largest) << room;
        EXPECT_EQ(Lines(set).find('|') != std::string::npos, split) << room;
    }
}

TEST_F(Texts, PairsAreKerned) {
    const auto width = [](std::string_view text) { return Set(text, {}, false).preferredSize.x; };
    // The margin of half a unit keeps a mere rounding difference from passing as kerning.
    EXPECT_LT(width("To"), width("T") + width("o") - 0.5f);
}

TEST_F(Texts, ACharacterThatNoFontHasIsABoxOfItsOwnAndALineOfThemStaysInItsBox) {
    Fonts& fonts = AppLocal<Fonts>();
    constexpr char32_t kNoFontHas[] = {0xFDFD, 0x10FFFD, 0x1D2E0};
    const GlyphShape question = fonts.Rasterise(Font::Body, U'?', 40);
    for (const char32_t code : kNoFontHas) {
        SCOPED_TRACE(static_cast<uint32_t>(code));
        EXPECT_FALSE(fonts.Draws(code));
        const GlyphShape box = fonts.Rasterise(Font::Body, code, 40);
        // Large enough to have a middle that is apart from its edges, which the checks for a
        // hollow box need.
        ASSERT_GT(box.width, 4);
        ASSERT_GT(box.height, 4);
        EXPECT_NE(box.coverage, question.coverage);
        // Hollow: inked at its edges, clear in its middle.
        EXPECT_EQ(box.coverage.front(), 255);
        EXPECT_EQ(box.coverage.back(), 255);
        // The pixels lie row by row. In a box 20 wide and 30 high the middle one is 15 * 20 + 10 =
        // 310.
        EXPECT_EQ(box.coverage[box.height / 2 * box.width + box.width / 2], 0);
        EXPECT_GT(fonts.Advance(Font::Title, code), 0.3f);
    }
    EXPECT_FALSE(fonts.DrawsAll("Hi \uFDFD"));
    // Special spaces count as drawn, and so do the variation selector and the joiner after the 1,
    // which have no shape of their own.
    for (const char* drawn : {"Hi there", "Caf\u00E9", "\u663E\u793A", "a\u00A0b\u200Ac\u3000d", "1\uFE0F\u200D"})
        EXPECT_TRUE(fonts.DrawsAll(drawn)) << drawn;
    // What draws as nothing takes no room, and a space no face has is a plain one.
    EXPECT_EQ(fonts.Advance(Font::Body, 0x200D), 0);
    EXPECT_EQ(fonts.Rasterise(Font::Body, 0xFE0F, 40).coverage.size(), 0u);
    EXPECT_GT(fonts.Advance(Font::Body, 0x2009), 0);
    EXPECT_EQ(fonts.Rasterise(Font::Body, 0x2009, 40).coverage.size(), 0u);

    std::string line;
    for (int i = 0; i < 1000; ++i) line += "\uFDFD";
    // Shrinking would not keep the line whole, so it keeps its size and the room that it asks for.
    const SetLetters free = Set(line, {560, 0}, true);
    EXPECT_EQ(free.scale, 1);
    // The pens move down from line to line, so the first minus the last is the height of the lines
    // between them. One more line of 40 makes up the total.
    EXPECT_NEAR(free.pens.front().y - free.pens.back().y + 40, free.preferredSize.y, 10);
    const Vec2 room(560, 300);
    // Now the height is limited too, so a thousand boxes have to wrap and shrink together.
    const SetLetters set = Set(line, room, true);
    ASSERT_EQ(set.letters.size(), 1000u);
    EXPECT_GT(std::ranges::count(Lines(set), '|'), 3);
    // One unit of slack on the far sides allows for rounding.
    const Rect box{{0, 0}, room + Vec2(1, 1)};
    for (size_t i = 0; i < set.letters.size(); ++i) {
        EXPECT_TRUE(box.Contains(set.pens[i])) << i;
        // An advance is a share of the letter's size, so multiplying by the size gives the width.
        // This checks the right end of the box as well as its start.
        EXPECT_TRUE(box.Contains(set.pens[i] + Vec2(fonts.Advance(Font::Body, 0xFDFD) * set.letters[i].size, 0))) << i;
    }
}

TEST_F(Texts, MeasuresAgainWhenAFieldChanges) {
    const auto text = Make(R"(<Text text="one two three" size="600,50" wrap="true"/>)")->GetComponent<Text>();
    const Vec2 before = text->PreferredSize();
    // The field is written directly, without a setter, so the text has to notice by itself that
    // its last measurement no longer holds.
    text->fontSize *= 2;
    EXPECT_NEAR(text->PreferredSize().x, 2 * before.x, 0.01f);
    text->SetSize({before.x, 50});
    // The text now needs twice this width, so each word gets a line of its own. Three lines of
    // double height come to about 6 times the height before, where two would give about 4.
    EXPECT_GT(text->PreferredSize().y, 4 * before.y);
}

TEST_F(Texts, AGrowingTextUsesFewRasterSizes) {
    // Small faces are sharpened by rasterising them larger; outlines never are, being soft already.
    std::set<int> sizes, outlineSizes;
    // These are 240 sizes, as a text passes through when it grows in an animation. Were each
    // rasterised by itself, every letter would be cached 240 times.
    for (float shown = 20; shown < 80; shown += 0.25f) {
        EXPECT_GE(GlyphCache::RasterSize(shown) + 0.5f, shown);
        EXPECT_GE(GlyphCache::OutlineRasterSize(shown) + 0.5f, shown);
        // Three steps to a doubling are a factor of about 1.26 each, so rounding up to the next
        // step stays below 1.3.
        EXPECT_LT(GlyphCache::OutlineRasterSize(shown), shown * 1.3f);
        EXPECT_LE(GlyphCache::OutlineRasterSize(shown), GlyphCache::RasterSize(shown));
        sizes.insert(GlyphCache::RasterSize(shown));
        outlineSizes.insert(GlyphCache::OutlineRasterSize(shown));
    }
    EXPECT_LE(sizes.size(), 6u);
    // From 20 to 80 is two doublings, which makes six steps and seven sizes with both ends.
    EXPECT_LE(outlineSizes.size(), 7u);  // three to a doubling
    EXPECT_LT(GlyphCache::OutlineRasterSize(30), GlyphCache::RasterSize(30));
}

/// A letter's outline as a disc stamped on each pixel of its edge, a pixel at a time.
std::vector<uint8_t> SwollenByHand(const GlyphShape& shape, float radius, int reach) {
    // The outline reaches out on all sides, so the result has a margin of reach pixels around the
    // face.
    const int width = shape.width + 2 * reach, height = shape.height + 2 * reach;
    std::vector<uint8_t> swollen(static_cast<size_t>(width) * height);
    // Pixels beyond the face read as empty, so the neighbours of a border pixel need no special
    // case.
    const auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= shape.width || y >= shape.height ? 0 : shape.coverage[y * shape.width + x];
    };
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const int coverage = at(x, y);
            // The bitwise and is 255 only if the pixel and its four neighbours are fully covered.
            // Such a pixel is filled and stamps no disc. Those on the border of the bitmap count
            // as edge even when full.
            const bool inside = x > 0 && y > 0 && x < shape.width - 1 && y < shape.height - 1 &&
                                (coverage & at(x - 1, y) & at(x + 1, y) & at(x, y - 1) & at(x, y + 1)) == 255;
            if (inside) swollen[(y + reach) * width + x + reach] = 255;
            if (inside || !coverage) continue;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    // The disc fades over its last pixel, shifted by the coverage of the pixel
                    // that stamps it. With a radius of 20 and a coverage of 200, the point 12
                    // across and 16 down is at distance 20 and gets 0 + 200. Nearer points soon
                    // reach 255, and points more than a pixel further out get 0.
                    const int stamped = RoundToInt((radius - std::hypot(dx, dy)) * 255) + coverage;
                    uint8_t& out = swollen[(y + reach + dy) * width + x + reach + dx];
                    // The strongest stamp wins, so the result does not depend on the order in
                    // which the pixels are visited.
                    out = static_cast<uint8_t>(std::max<int>(out, std::clamp(stamped, 0, 255)));
                }
            }
        }
    }
    return swollen;
}

TEST_F(Texts, AnOutlineIsEachEdgePixelsDiscOfItsRadius) {
    // An outline of 6.5 pixels stamps rows of one run of lanes; one of 20 pixels, rows of three.
    for (const auto [pixelSize, outline] : {std::pair(80, 0.08f), std::pair(200, 0.1f)}) {
        const GlyphShape face = AppLocal<Fonts>().Rasterise(Font::Title, U'G', pixelSize);
        const Glyph glyph = AppLocal<GlyphCache>().Get(Font::Title, U'G', pixelSize, outline);
        // The radius is rounded to half pixels: 0.08 * 80 = 6.4 becomes 6.5, with a reach of 7.
        // The larger case gives 20 exactly.
        const float radius = std::round(outline * pixelSize * 2) / 2;
        const int reach = static_cast<int>(std::ceil(radius));
        const std::vector<uint8_t> expected = SwollenByHand(face, radius, reach);

        const Bitmap& page = glyph.page->Pixels();
        // The glyph's area on the page has a border of one pixel on each side, hence the 1 added
        // here and the width + 2 below.
        const int left = RoundToInt(glyph.uv.min.x * page.width) + 1,
                  top = RoundToInt(glyph.uv.max.y * page.height) + 1;
        const int width = face.width + 2 * reach, height = face.height + 2 * reach;
        // Stops here if the size is wrong, as the pixels would then be compared at the wrong
        // places.
        ASSERT_EQ(RoundToInt((glyph.uv.max.x - glyph.uv.min.x) * page.width), width + 2) << pixelSize;
        int differing = 0;
        for (int y = 0; y < height; ++y) {
            // Adds up the differences, so that a bad outline gives one failure with a count and
            // not thousands.
            for (int x = 0; x < width; ++x) differing += page.At(left + x, top + y).a != expected[y * width + x];
        }
        EXPECT_EQ(differing, 0) << pixelSize;
    }
}

}  // namespace
}  // namespace vireo
