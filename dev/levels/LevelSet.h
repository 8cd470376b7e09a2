#pragma once

#include <map>
#include <string>
#include <vector>

#include "levels/Level.h"
#include "levels/generate/Generator.h"

namespace vireo::levels {

struct LevelRange {
    int first = 1;
    int last = kLevelCount;

    /// Reads "12" or "12-40".
    static LevelRange Parse(std::string_view text);
};

struct LevelFault {
    int level = 0;
    std::string reason;
};

/// All the game's levels, as a source folder gives them: the hand-made ones in its "*.levels" files, and the seeds and
/// move budgets in "table.txt". Its const operations may be used from several threads.
class LevelSet {
public:
    explicit LevelSet(std::string folder);

    /// The sources that this build was made from.
    static std::string DefaultFolder();

    bool IsHandMade(int number) const { return m_handMade.contains(number); }

    /// Throws if the level's source is faulty or the table has no seed for it.
    Level Make(int number) const;

    /// The faults of the levels in `range`, by themselves and beside all the others.
    std::vector<LevelFault> Check(LevelRange range) const;

    /// Writes "maps/map<N>.json" and "guide/level<N>.json" under `outFolder`.
    void WriteFiles(const std::string& outFolder) const;

    /// Has no effect on a hand-made level whose source states its moves.
    void SetMoves(int number, int moves) { m_table[number].moves = moves; }

    /// Moves a generated level on to its next seed that passes every check, and gives any level an estimated budget.
    void Reseed(int number);

    void SaveTable() const;

private:
    struct Row {
        int seed = 0;
        int moves = kMinMoves;
    };

    /// What levels are compared by.
    struct Likeness {
        std::string shape;
        std::string goals;
        std::string layout;

        explicit Likeness(const MapData& map);
    };

    /// The likenesses of the levels that can be made.
    struct Gallery {
        std::map<int, Likeness> byNumber;
        std::multimap<std::string, int> byLayout;

        void Put(int number, const Likeness& likeness);
        std::vector<std::string> Clashes(int number, const Likeness& likeness) const;
    };

    void ReadSources();
    void ReadTable();
    Gallery BuildGallery() const;
    std::vector<std::string> FaultsOf(const Level& level, const Gallery& gallery) const;

    std::string m_folder;
    std::map<int, LevelDraft> m_handMade;
    std::map<int, Row> m_table;
    Introductions m_introductions;
    std::optional<Gallery> m_gallery;  ///< Kept from one `Reseed` to the next.
};

}  // namespace vireo::levels
