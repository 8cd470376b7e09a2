/*
 * Manages the whole set of levels: it reads hand-drawn sources and a table of seeds, and from
 * these makes, checks, reseeds and writes levels. The constructor reads sources before it notes
 * which level introduces each thing, since the generator and the checks depend on those notes.
 * Make turns a number into a finished level for the gallery, the checks and the output. The
 * gallery keeps a likeness of each level, against which a checked or newly seeded level is
 * compared.
 */
#include "levels/LevelSet.h"

#include <algorithm>
#include <future>
#include <thread>

#include "board/level/Footprints.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "levels/Legend.h"
#include "levels/LevelRules.h"
#include "levels/LevelText.h"

namespace vireo::levels {
namespace {

constexpr int kLastIntroduction = 500;
constexpr int kSeedsToTry = 20'000;
constexpr std::string_view kTableHeading = "level seed moves";

/// Calls `work` for every level of `range`, on all cores. The first error is thrown once all have finished.
void ForEachLevel(LevelRange range, const std::function<void(int)>& work) {
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::future<void>> shares;
    shares.reserve(threads);
    // Each thread takes every n-th level: with 8 threads the first does 1, 9, 17 and so on. Costly
    // stretches of the range are thus shared out. The work runs concurrently and must not write to
    // shared data without care.
    for (int offset = 0; offset < threads; ++offset) {
        shares.push_back(std::async(std::launch::async, [=, &work] {
            for (int number = range.first + offset; number <= range.last; number += threads) work(number);
        }));
    }
    // get() rethrows an error from its thread. The other futures then wait for their threads when
    // they are destroyed, so `work` is not used after this function returns.
    for (auto& share : shares) share.get();
}

// Puts the level's number in front of an error, which would otherwise not tell which of thousands
// of levels failed.
template <class Function>
auto NamingLevel(int number, Function function) {
    try {
        return function();
    } catch (const Error& error) {
        throw Error("level {}: {}", number, error.what());
    }
}

}  // namespace

LevelRange LevelRange::Parse(std::string_view text) {
    // "7" has no dash, so the whole text is the first number and also the last, while "5-9" gives
    // 5 and 9.
    const size_t dash = text.find('-');
    const auto first = ParseCount(text.substr(0, dash));
    const auto last = dash == text.npos ? first : ParseCount(text.substr(dash + 1));
    if (!first || !last || *first < 1 || *first > *last || *last > kLevelCount) {
        throw Error("\"{}\" is not a level or a range of levels within 1-{}", text, kLevelCount);
    }
    return {*first, *last};
}

// The width comes first so that boards with equally many cells, such as 3 by 4 and 4 by 3, get
// different shapes.
LevelSet::Likeness::Likeness(const MapData& map) : shape(std::to_string(map.width)) {
    for (const int code : map.boradData) shape += code < 0 ? kOutsideSymbol : kOpenSymbol;
    for (const Target& target : map.targets) goals += static_cast<char>(target.type);
    // Sorting makes the same goals equal in whatever order the level lists them.
    std::ranges::sort(goals);
    // Other colours, strengths or counts would not make it another level.
    layout = shape;
    const Census census(map);
    for (const auto& [thing, entry] : census.Objects()) {
        // Basic things are left out, so levels that differ only in those count as laid out alike.
        if (!thing.Has(kBasic)) layout.append(thing.name) += static_cast<char>(map.IndexOf(entry.Pos()));
    }
}

void LevelSet::Gallery::Put(int number, const Likeness& likeness) {
    // The old layout must go first, or other levels would clash with one that this level no longer
    // has. The scan is skipped for a number that is not yet present.
    if (byNumber.contains(number)) std::erase_if(byLayout, [&](const auto& entry) { return entry.second == number; });
    byNumber.insert_or_assign(number, likeness);
    byLayout.emplace(likeness.layout, number);
}

std::vector<std::string> LevelSet::Gallery::Clashes(int number, const Likeness& likeness) const {
    std::vector<std::string> clashes;
    // Shape and goals are compared only with the levels just before and after; a number that the
    // gallery lacks is passed over.
    for (const int other : {number - 1, number + 1}) {
        const auto neighbour = byNumber.find(other);
        if (neighbour == byNumber.end()) continue;
        if (neighbour->second.shape == likeness.shape) clashes.push_back(fmt::format("it has level {}'s shape", other));
        if (neighbour->second.goals == likeness.goals) clashes.push_back(fmt::format("it has level {}'s goals", other));
    }
    for (auto [twin, end] = byLayout.equal_range(likeness.layout); twin != end; ++twin) {
        // The gallery may already hold this very level, which is no clash.
        if (twin->second != number) clashes.push_back(fmt::format("it is laid out like level {}", twin->second));
    }
    return clashes;
}

LevelSet::LevelSet(std::string folder) : m_folder(std::move(folder)) {
    ReadSources();
    ReadTable();
    for (const auto& [number, draft] : m_handMade) {
        const MapData map = NamingLevel(number, [&] { return BuildMap(draft); });
        // emplace leaves an existing entry alone, so a thing stays tied to the first level visited
        // that contains it.
        for (const Thing* thing : Census(map).Kinds()) m_introductions.emplace(thing, number);
    }
}

std::string LevelSet::DefaultFolder() {
    return Files::ExecutableFolder() + "/../level-sources";
}

void LevelSet::ReadSources() {
    for (const std::string& name : Files::List(m_folder)) {
        if (!name.ends_with(".levels")) continue;
        for (const LevelDraft& draft : ParseDrafts(Files::Read(m_folder + "/" + name), name)) {
            if (draft.number < 1 || draft.number > kLevelCount) throw Error("{}: a level has no valid number", name);
            if (!m_handMade.emplace(draft.number, draft).second) throw Error("level {} is drawn twice", draft.number);
        }
    }
    if (m_handMade.empty()) throw Error("{} holds no level sources", m_folder);
}

void LevelSet::ReadTable() {
    const std::string path = m_folder + "/table.txt";
    // A missing table is no error: hand-made levels work without one, and Reseed can fill it.
    if (!Files::Exists(path)) return;
    for (const std::string& line : Split(Files::Read(path), '\n')) {
        const auto words = Words(line);
        if (words.empty() || line.starts_with(kTableHeading)) continue;
        if (words.size() != 3 || !std::ranges::all_of(words, [](auto word) { return ParseCount(word).has_value(); })) {
            throw Error("{}: \"{}\" is not a row of {}", path, line, kTableHeading);
        }
        m_table[ParseInt(words[0])] = {ParseInt(words[1]), ParseInt(words[2])};
    }
}

void LevelSet::SaveTable() const {
    std::string text = fmt::format("{}\n", kTableHeading);
    for (const auto& [number, row] : m_table) {
        // A hand-made level that states its moves needs no row, so any row it had disappears on
        // saving.
        if (IsHandMade(number) && m_handMade.at(number).moves) continue;
        text += fmt::format("{} {} {}\n", number, row.seed, row.moves);
    }
    Files::Write(m_folder + "/table.txt", text);
}

Level LevelSet::Make(int number) const {
    const auto row = m_table.find(number);
    std::optional<LevelDraft> draft;
    if (IsHandMade(number)) {
        // A drawing takes precedence over a row, whose seed is then ignored.
        draft = m_handMade.at(number);
    } else if (row != m_table.end()) {
        draft = GenerateLevel(number, row->second.seed, m_introductions);
    }
    if (!draft) throw Error("the table has no usable seed for it: run `vireo-levels seed {}`", number);
    Level level = FinishLevel(std::move(*draft));
    // Moves stated in the draft come first, then those in the table, then an estimate. The
    // estimate needs the finished map, so this cannot be done earlier.
    if (!level.draft.moves) level.draft.moves = row == m_table.end() ? EstimateBudget(level) : row->second.moves;
    level.map.move = *level.draft.moves;
    return level;
}

LevelSet::Gallery LevelSet::BuildGallery() const {
    // Each number has its own slot, with slot 0 unused, so the threads can write without a lock.
    // The gallery itself is filled afterwards by one thread.
    std::vector<std::optional<Likeness>> likenesses(kLevelCount + 1);
    ForEachLevel({}, [&](int number) {
        try {
            likenesses[number].emplace(Make(number).map);
        } catch (const Error&) {
            // Reported when that level is checked; until then it is like no other.
            likenesses[number].reset();
        }
    });
    Gallery gallery;
    for (int number = 1; number <= kLevelCount; ++number) {
        if (const auto& likeness = likenesses[number]) gallery.Put(number, *likeness);
    }
    return gallery;
}

std::vector<std::string> LevelSet::FaultsOf(const Level& level, const Gallery& gallery) const {
    const int number = level.draft.number;
    std::vector<std::string> faults = FindRuleFaults(level);
    if (!IsHandMade(number) && number <= kLastOpeningLevel) faults.push_back("it must be made by hand");
    if (!IsHandMade(number) && !IsWorthPlaying(level)) faults.push_back("its seed gives too little or too much");
    for (const Thing* thing : Census(level.map).Kinds()) {
        if (thing->Has(kBasic)) continue;
        const auto first = m_introductions.find(thing);
        // A thing introduced at level 40 needs a tutorial in level 40 and in any earlier level
        // that uses it, but not in level 41.
        const bool isNew = first == m_introductions.end() || first->second >= number;
        if (isNew && level.draft.steps.empty()) faults.push_back(fmt::format("no tutorial introduces {}", thing->name));
    }
    for (const Thing& thing : AllThings()) {
        // Only level 500 reports late introductions, so the fault is not repeated for each level
        // checked.
        if (number != kLastIntroduction || thing.Has(kBasic)) continue;
        const auto first = m_introductions.find(&thing);
        const bool isLate = first == m_introductions.end() || first->second > number;
        if (isLate) faults.push_back(fmt::format("{} should have been introduced by now", thing.name));
    }
    // The lessons repeat their goals on purpose.
    if (number <= kLastTutorialLevel) return faults;
    for (std::string& clash : gallery.Clashes(number, Likeness(level.map))) faults.push_back(std::move(clash));
    return faults;
}

std::vector<LevelFault> LevelSet::Check(LevelRange range) const {
    // The gallery covers the whole set even for a short range, since a neighbour or a twin may lie
    // outside it.
    const Gallery gallery = BuildGallery();
    std::vector<std::vector<std::string>> reasons(kLevelCount + 1);
    ForEachLevel(range, [&](int number) {
        try {
            reasons[number] = FaultsOf(Make(number), gallery);
        } catch (const Error& error) {
            // An error becomes that level's only reason, so one broken level does not stop the
            // check of the others.
            reasons[number] = {error.what()};
        }
    });
    std::vector<LevelFault> faults;
    for (int number = range.first; number <= range.last; ++number) {
        for (const std::string& reason : reasons[number]) faults.push_back({number, reason});
    }
    return faults;
}

void LevelSet::Reseed(int number) {
    // The gallery is built once and kept. `adopt` updates it, so later calls compare with the
    // levels just chosen.
    if (!m_gallery) m_gallery = BuildGallery();
    const auto adopt = [&](const Level& level, int seed) {
        m_table[number] = {seed, EstimateBudget(level)};
        m_gallery->Put(number, Likeness(level.map));
    };
    // A hand-made level has no seed to search for; its row gets seed 0 and a fresh estimate of the
    // moves.
    if (IsHandMade(number)) return adopt(NamingLevel(number, [&] { return Make(number); }), 0);

    // The search starts after the present seed, so that calling again gives a different level:
    // after seed 40 it tries 41 to 20040.
    const int last = m_table.contains(number) ? m_table.at(number).seed : 0;
    for (int seed = last + 1; seed <= last + kSeedsToTry; ++seed) {
        auto draft = GenerateLevel(number, seed, m_introductions);
        if (!draft) continue;
        const Level level = NamingLevel(number, [&] { return FinishLevel(std::move(*draft)); });
        if (IsWorthPlaying(level) && FaultsOf(level, *m_gallery).empty()) return adopt(level, seed);
    }
    throw Error("level {}: no seed gives a sound level", number);
}

void LevelSet::WriteFiles(const std::string& outFolder) const {
    const std::string maps = outFolder + "/maps", guides = outFolder + "/guide";
    Files::MakeFolders(maps);
    Files::MakeFolders(guides);
    ForEachLevel({}, [&](int number) {
        const Level level = NamingLevel(number, [&] { return Make(number); });
        Files::Write(fmt::format("{}/map{}.json", maps, number), ToJson(level.map), Durability::Cached);
        const std::string guide = fmt::format("{}/level{}.json", guides, number);
        // A guide left from an earlier run has to go, or the level would keep a tutorial that it
        // no longer has.
        if (level.guide.stepList.empty()) return Files::Remove(guide);
        Files::Write(guide, ToJson(level.guide), Durability::Cached);
    });
}

}  // namespace vireo::levels
