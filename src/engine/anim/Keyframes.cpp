/*
 * Turns a line of text into keys in order of time and reads values back from them. The constructor
 * splits at spaces, parses each word and settles the times; `At` relies on that order to find the
 * two keys around a moment. The parsed data does not change afterwards, so copies can share it.
 */
#include "engine/anim/Keyframes.h"

#include "engine/base/Strings.h"

namespace vireo {
namespace {

template <class T>
T ParseAs(std::string_view text) {
    if constexpr (std::is_same_v<T, Sprite>) {
        return text == "-" ? Sprite() : Sprite::Load(text);
    } else {
        T value{};
        ValueOf(value).Parse(text);
        return value;
    }
}

template <class T>
struct Key {
    float time = 0;
    T value{};
    std::optional<Ease> ease;
};

template <class T>
Key<T> ParseKey(std::string_view text, bool timed) {
    Key<T> key;
    const size_t colon = text.find(':');
    // Any colon in the whole text makes it `timed`, so "0:1 5" fails at its second word.
    if (timed != (colon != text.npos)) throw Error("give a time to every key or to none (at \"{}\")", text);
    if (timed) {
        key.time = ParseFloat(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    // In "0.5:1.2~out-back" the time is gone by now, which leaves "1.2" as the value and
    // "out-back" as the ease; with no tilde, `substr` takes all the rest.
    const size_t tilde = text.find('~');
    if (tilde != text.npos) key.ease = ParseAs<Ease>(text.substr(tilde + 1));
    key.value = ParseAs<T>(text.substr(0, tilde));
    return key;
}

template <class T>
constexpr bool kJumps = std::is_same_v<T, Sprite> || std::is_same_v<T, bool>;

}  // namespace

template <class T>
struct Keyframes<T>::Data {
    std::string text;
    bool timed = false;
    List<Key<T>> keys;
};

template <class T>
Keyframes<T>::Keyframes(std::string_view text) {
    Data data{std::string(text), text.find(':') != text.npos, {}};
    for (const std::string& word : Split(text, ' '))
        if (!word.empty()) data.keys.push_back(ParseKey<T>(word, data.timed));
    if (data.keys.empty()) return;

    // The last of several sprites needs a share of the time too.
    const auto shares = static_cast<float>(std::max(data.keys.Count() - (kJumps<T> ? 0 : 1), 1));
    // Three numbers get the times 0, 0.5 and 1; three sprites get 0, 1/3 and 2/3. The first key
    // keeps time 0 unless the text gave one.
    for (int i = 1; i < data.keys.Count(); ++i) {
        if (!data.timed) data.keys[i].time = static_cast<float>(i) / shares;
        if (data.keys[i].time < data.keys[i - 1].time) throw Error("the times of \"{}\" go backwards", text);
    }
    m_data = std::make_shared<const Data>(std::move(data));
}

template <class T>
T Keyframes<T>::At(float time, T fallback, [[maybe_unused]] Ease ease) const {
    if (!m_data) return fallback;
    const auto& keys = m_data->keys;
    // The next key is strictly later and the one before it is not, so the division below is never
    // by zero.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key<T>& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key<T>& last = next[-1];
    if constexpr (!kJumps<T>) {
        if (next != keys.end()) {
            const float fraction = (time - last.time) / (next->time - last.time);
            return Lerp(last.value, next->value, ApplyEase(next->ease.value_or(ease), fraction));
        }
    }
    return last.value;
}

template <class T>
std::optional<float> Keyframes<T>::WrittenLength() const {
    if (!m_data || !m_data->timed) return std::nullopt;
    return m_data->keys.back().time;
}

template <class T>
std::string Keyframes<T>::Text() const {
    return m_data ? m_data->text : "";
}

template class Keyframes<bool>;
template class Keyframes<float>;
template class Keyframes<Vec2>;
template class Keyframes<Color>;
template class Keyframes<Sprite>;

FloatRange::FloatRange(std::string_view text) {
    // "20..40" gives 20 and 40; a single number fills both ends.
    const size_t dots = text.find("..");
    from = ParseFloat(text.substr(0, dots));
    to = dots == text.npos ? from : ParseFloat(text.substr(dots + 2));
}

std::string FloatRange::Text() const {
    return from == to ? fmt::format("{}", from) : fmt::format("{}..{}", from, to);
}

}  // namespace vireo
