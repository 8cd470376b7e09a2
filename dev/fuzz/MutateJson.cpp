// Changes JSON by values, so that a variant gets past the parser to the code behind it.

#include <climits>

#include "fuzz/FuzzTarget.h"

namespace vireo::fuzz {
namespace {

// Includes both ends of `int`, where one step more overflows.
constexpr int kOddNumbers[] = {0, 1, -1, 2, 3, 5, 7, 10, 50, 99, 100'000, INT_MAX, INT_MAX - 1, INT_MIN};
constexpr const char* kOddTexts[] = {"",         "0",   "1",    "-1",    "12345",   "999999999",  "2147483648",
                                     "../x",     "{}",  "%s%n", " ",     "a\r\nb",  "<size=900>", "<color=#",
                                     "雪\u202E", "1:1", "Open", "Close", "success", "RED:1:1:1"};

// Counts the value itself and all that is nested in it: {"a":[1,2]} has 4.
int CountValues(const Json& json) {
    int count = 1;
    for (const Json& item : json) count += CountValues(item);
    return count;
}

Json OddValue(RandomSource& random) {
    const Json values[] = {Json(),        true, 0.5, 1e300, INT64_MAX, -1, "", Json::Array(), Json::Array({{}}),
                           Json::Object()};
    return random.Pick(values);
}

/// The container with its item at `index` replaced by `copies` of `item`.
Json Splice(const Json& container, int index, const Json& item, int copies) {
    // No copies removes the item, one replaces it and more repeat it. The source container is left
    // untouched.
    Json result = container.IsArray() ? Json::Array() : Json::Object();
    for (int i = 0; i < container.Count(); ++i) {
        const Json& kept = i == index ? item : container[i];
        for (int left = i == index ? copies : 1; left > 0; --left)
            container.IsArray() ? result.Add(kept) : result.Add(container.KeyAt(i), kept);
    }
    return result;
}

Json Change(const Json& json, RandomSource& random) {
    if (random.Range(0, 8) == 0) return OddValue(random);
    // A slight change keeps the type: a number from -3 to 19, or the same text with up to 299
    // letters added.
    const bool isSlight = random.Range(0, 3) == 0;
    if (json.IsNumber()) return isSlight ? random.Range(-3, 20) : random.Pick(kOddNumbers);
    if (json.IsString()) {
        return isSlight ? json.AsString() + std::string(random.Range(1, 300), 'W') : random.Pick(kOddTexts);
    }
    if (json.Count() == 0) return OddValue(random);
    const int index = random.Range(0, json.Count());
    // An array's item is doubled half of the time, and otherwise removed or repeated eight times.
    // An object's item is only ever removed.
    return Splice(json, index, json[index], json.IsArray() ? random.Pick(List<int>{0, 2, 2, 8}) : 0);
}

/// Values are numbered in the order of the text, the container before its items.
Json ChangeAt(const Json& json, int position, RandomSource& random) {
    // The decrement steps past the container itself, and the loop then skips whole items. In
    // {"a":[1,2],"b":3} position 4 becomes 3, "a" takes up 3 values, and 0 is left, which is "b".
    if (position-- == 0) return Change(json, random);
    int index = 0;
    while (position >= CountValues(json[index])) position -= CountValues(json[index++]);
    // Every container on the way down is rebuilt around the changed item.
    return Splice(json, index, ChangeAt(json[index], position, random), 1);
}

}  // namespace

std::optional<Json> TryParse(std::string_view text) {
    std::optional<Json> json;
    // Text that is refused leaves `json` empty; any other exception from the parser passes on as a
    // fault.
    Accepts([&] { json = Json::Parse(text); });
    return json;
}

Json MutateJson(const Json& json, RandomSource& random) {
    // The position must stay below the count, or the search in `ChangeAt` would run past the last
    // item. Position 0 changes the root, so the result need not be a container.
    return ChangeAt(json, random.Range(0, CountValues(json)), random);
}

}  // namespace vireo::fuzz
