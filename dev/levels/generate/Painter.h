#pragma once

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "levels/LevelDraft.h"
#include "levels/generate/Patterns.h"
#include "levels/generate/Recipes.h"

namespace vireo::levels {

/// One of `items`, each as likely as `weightOf` says. Null if all weigh nothing.
template <class Item, class Weight>
const Item* PickWeighted(RandomSource& random, std::span<const Item> items, Weight weightOf) {
    int total = 0;
    for (const Item& item : items) total += weightOf(item);
    int left = random.Range(0, total);
    for (const Item& item : items) {
        left -= weightOf(item);
        if (left < 0) return &item;
    }
    return nullptr;
}

/// Draws kinds onto a draft that has its shape and its colours.
class Painter {
public:
    Painter(LevelDraft& draft, RandomSource& random);

    /// The number of cells or rectangles drawn; 0 if the board has no place for them. A window wants `wish`, if given.
    int Paint(const Recipe& recipe, std::string_view wish = {});

    /// Makes two mirrored columns drop `each` of a goal piece.
    void AddSpawners(std::string_view drop, int each);

    /// Removes the layers that stayed empty.
    void Finish();

private:
    enum Layer { kStanding, kFloor, kCover, kSpawners, kLayerCount };

    struct Slot {
        CellPos topLeft;
        Footprint size;
    };

    int PaintPattern(const Recipe& recipe);
    std::vector<CellPos> ChoosePattern(const Recipe& recipe);
    std::vector<CellPos> Trace(const Recipe& recipe, const Pattern& pattern, int size,
                               const std::vector<Spot>& spots) const;
    std::vector<Spot> Spots() const;
    int PaintPerch(const Recipe& recipe);
    int PaintBlocks(const Recipe& recipe, std::string_view wish);
    std::vector<Slot> ArrangeBlocks(const Recipe& recipe);
    bool Fits(const Recipe& recipe, Slot slot) const;
    bool Accepts(Layout layout, CellPos cell) const;
    std::string BlockSettings(const Recipe& recipe, Slot slot, std::string_view wish, int amount);
    std::string_view ColourName(int index) const;
    char SymbolFor(const std::string& meaning, bool fresh);
    Slot Mirror(Slot slot) const;

    LevelDraft& m_draft;
    RandomSource& m_random;
    Picture m_shape;
    std::vector<CellPos> m_cells;  ///< The playable ones.
    std::string m_palette;         ///< The level's colours, shuffled.
    List<CellPos> m_blockCells;    ///< What patterns may surround, and no curtain may hide.
    List<CellPos> m_permanentCells;
};

}  // namespace vireo::levels
