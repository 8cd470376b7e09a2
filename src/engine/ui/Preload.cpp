#include <cmath>

#include "engine/assets/Templates.h"
#include "engine/base/AppLocal.h"
#include "engine/base/FrameCosts.h"
#include "engine/base/Strings.h"
#include "engine/render/DrawList.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Graphic.h"

namespace vireo {

/// Shows nothing, but has the atlas pages of its sprites loaded, its templates built and the kerning of its letters
/// measured, for the screen that follows.
class Preload : public Graphic {
    COMPONENT(Preload, Graphic, sprites, templates, letters)

    /// Of the main thread's processor time, in each frame, for measuring letters.
    static constexpr double kMeasuringMs = 0.4;
    static constexpr Font kFonts[] = {Font::Title, Font::Body};

    void Draw(DrawList& list, const Pen&) override {
        for (const Sprite sprite : sprites) list.Preload(sprite);
    }

    /// One template a frame, so that none of them makes a long frame, and a moment of measuring.
    void Update() override {
        if (m_built < templates.size()) Templates::Prototype(templates[m_built++]);
        MeasureLetters();
    }

    /// Each pair of the letters in each font, as a text that holds them would: its first line then costs less. All the
    /// pairs of the first letters come before those of a later one.
    void MeasureLetters() {
        if (letters.empty()) return;
        const std::u32string codes = DecodeUtf8(letters);
        const size_t total = codes.size() * codes.size() * std::size(kFonts);
        if (m_measured == total) return;
        const CostStage cost("measuring letters");
        Fonts& fonts = AppLocal<Fonts>();
        for (const double until = ThreadCpuMs() + kMeasuringMs; m_measured < total && ThreadCpuMs() < until;
             ++m_measured) {
            const auto [left, right] = NthPair(m_measured / std::size(kFonts));
            fonts.Kerning(kFonts[m_measured % std::size(kFonts)], codes[left], codes[right]);
        }
    }

    /// The pairs of the first k letters are the first k² pairs.
    static std::pair<size_t, size_t> NthPair(size_t index) {
        const auto last = static_cast<size_t>(std::sqrt(static_cast<double>(index)));
        const size_t into = index - last * last;
        if (into < last) return {last, into};
        if (into < 2 * last) return {into - last, last};
        return {last, last};
    }

    List<Sprite> sprites;
    List<std::string> templates;
    /// In the order of their worth: the pairs of the first ones are measured first.
    std::string letters;
    size_t m_built = 0, m_measured = 0;
};
DEFINE_COMPONENT(Preload)

}  // namespace vireo
