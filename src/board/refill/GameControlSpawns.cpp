/*
 * Prepares the colours that a level deals out: weighted lists to draw from, a digit string of
 * coming colours for each spawning cell, and a first colour grid whose chosen colours complete no
 * match. SetShowList must run first, since the later draws use its lists. The difficulty share
 * shapes the digit strings alone, making colours come in pairs or, when negative, with a different
 * one behind.
 */
#include "board/GameControl.h"
#include "board/pieces/Element.h"
#include "board/refill/DifficultyShare.h"
#include "core/difficulty/LevelRecordManager.h"
#include "core/save/SaveManager.h"
#include "engine/io/Prefs.h"

namespace vireo {
namespace {

constexpr int kEntriesPerWeight = 3;
constexpr int kSequenceSteps = 20;
constexpr int kUnsetDdaPercent = 30;

/// Colour `t` at `cell` would complete a line of three or a square.
bool MatchElement(const Grid<int>& colours, CellPos cell, int t) {
    const auto holds = [&](int dx, int dy) {
        return colours.Contains(cell.x + dx, cell.y + dy) && colours[cell.x + dx][cell.y + dy] == t;
    };
    for (const auto [dx, dy] : kSteps) {
        // For step (1, 0) the line needs (1, 0) with (2, 0) or (-1, 0); the square needs (1, 0),
        // (0, 1) and (1, 1).
        const bool line = holds(2 * dx, 2 * dy) || holds(-dx, -dy);
        const bool square = holds(-dy, dx) && holds(dx - dy, dy + dx);
        if (holds(dx, dy) && (line || square)) return true;
    }
    return false;
}

// Each rejected colour leaves the local copy, so the loop ends; -1 means that no colour fits.
int ChooseColour(const Grid<int>& colours, CellPos cell, List<int> elementSet) {
    while (!elementSet.empty()) {
        const int colour = Random::Pick(elementSet);
        if (!MatchElement(colours, cell, colour)) return colour;
        elementSet.Remove(colour);
    }
    return -1;
}

/// A negative setting from before the difficulty was retuned is forgotten, once.
void ResetDifficultyOnce() {
    if (Prefs::HasKey("dda_reset")) return;
    Prefs::SetInt("dda_reset", 1);
    // An unset key reads as 10 here and stays unset, so the default share still applies.
    if (Prefs::GetInt(kDdaPercentKey, 10) < 0) Prefs::SetInt(kDdaPercentKey, 0);
}

}  // namespace

void GameControl::SetShowList(const List<Creator>& creators) {
    for (const auto [code, weight] : creators) {
        if (weight <= 0) continue;
        // Weights 2 and 1 give 6 and 3 entries.
        m_showList.insert(m_showList.end(), weight * kEntriesPerWeight, code);
        if (code > kColourCount) continue;
        m_showList2.insert(m_showList2.end(), weight * kEntriesPerWeight, code);
        // Added once per creator whatever its weight, so GetBoxNotType2 ignores weights.
        m_colours.push_back(code);
    }
}

int GameControl::GetBoxType() const {
    return Random::Pick(m_showList);
}

int GameControl::GetBoxType2() const {
    return Random::Pick(m_showList2);
}

int GameControl::GetBoxNotType2(int type) const {
    List<int> others = m_colours;
    std::erase(others, type);
    return others.empty() ? type : Random::Pick(others);
}

/// The percentage of colours that come in pairs; when negative, of those that are followed by another colour.
int GameControl::PairChance() {
    ResetDifficultyOnce();
    createSpecialRate = SaveManager::GetSingleData().createSpecialRate;
    return DifficultyShare(kUnsetDdaPercent, m_difficulty > 0);
}

void GameControl::InitSpawnSequences() {
    const int chance = PairChance();
    for (const auto [r, c] : Cells()) {
        const bool spawns = c + 1 == Col_InMap ? IsPlayable(r, c) : CodeAt(r, c + 1) == CellCode::Masked;
        if (!spawns) continue;
        std::string digits;
        for (int step = 0; step < kSequenceSteps; ++step) {
            const int colour = GetBoxType2();
            digits += static_cast<char>('0' + colour);
            // With a chance of 30 and colour 2, a roll of 12 adds "22"; at -30 it adds 2 and then
            // another colour.
            if (Random::Range(0, 100) >= std::abs(chance)) continue;
            digits += static_cast<char>('0' + (chance >= 0 ? colour : GetBoxNotType2(colour)));
        }
        DynamicData_Arr[r][c].Init(std::move(digits));
    }
}

Grid<int> GameControl::InitElementObs() const {
    constexpr int kUnchosen = 0;
    Grid<int> ElementType_Arr(Row_InMap, Col_InMap, kUnchosen);
    for (const auto [r, c] : Cells()) {
        const Element* piece = PieceAt(r, c);
        if (!IsPlayable(r, c) || Obstacle_Arr[r][c]) {
            ElementType_Arr[r][c] = -1;
        } else if (piece) {
            ElementType_Arr[r][c] = piece->IsPlain() ? piece->m_type : -1;
        }
    }
    // A second pass, so that the colours already on the board are all known; each choice is
    // written back at once and limits the next ones.
    for (const auto [r, c] : Cells()) {
        int& colour = ElementType_Arr[r][c];
        if (colour == kUnchosen) colour = ChooseColour(ElementType_Arr, {r, c}, m_colours);
    }
    return ElementType_Arr;
}

}  // namespace vireo
