#pragma once

#include "engine/ui/Image.h"
#include "races/bingo/BingoRules.h"

namespace vireo {

/// A cell of the grid. Its first child is the roulette's light.
class BingoCard : public Component {
    COMPONENT(BingoCard, Component, cardSprs)

public:
    void ShowTurned();
    void Blink();
    void Flip();

private:
    /// Face down, then the turned face of a weekday period and of a weekend one.
    List<Sprite> cardSprs;
};

/// Shows the cells of the bingo grid, on the layout that places them.
class BingoGrid : public Component {
    COMPONENT(BingoGrid, Component, cardImage)

public:
    /// As the save has it.
    void InitBingo();
    Ref<BingoCard> Cell(int key) const { return bingoCardList[key - 1]; }
    Ref<Object> CreateCard(const Ref<Object>& parent) const;
    void Highlight(const BingoRules::Line& cells);
    /// Folds the cells away, and unfolds those of the save.
    Routine Rebuild();

private:
    /// From the top left to the bottom right. Gives the seconds that it takes.
    float Fold(float toWidth);

    Ref<Object> cardImage;
    int line = 0;
    List<Ref<BingoCard>> bingoCardList;
};

}  // namespace vireo
