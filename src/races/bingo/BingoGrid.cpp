/*
 * Builds the bingo cards from the save and animates them. InitBingo replaces the cards and sets
 * `line`, the side that Fold counts by; Rebuild changes grids by folding, calling InitBingo and
 * unfolding. Cards are held in key order, row by row, so key k sits at index k - 1.
 */
#include "races/bingo/BingoGrid.h"

#include "core/Core.h"

namespace vireo {
namespace {

constexpr float kCellSize = 100;
constexpr float kFoldSeconds = 0.15f;
constexpr float kCellGap = 0.1f;
constexpr float kBlinkSeconds = 0.12f;

}  // namespace

DEFINE_COMPONENT(BingoCard)
DEFINE_COMPONENT(BingoGrid)

void BingoCard::ShowTurned() {
    GetComponent<Image>()->SetSprite(cardSprs[SaveManager::GetGameProgress().bingo_type + 1]);
}

void BingoCard::Blink() {
    Tween(Child(0)->GetComponent<Image>()).Fade(0.9f, kBlinkSeconds).Then().Fade(0, kBlinkSeconds);
}

void BingoCard::Flip() {
    AudioManger::PlaySound("collect2");
    // The face changes at zero width, where the swap cannot be seen.
    Tween(this).ScaleX(0, kFoldSeconds).Call([this] { ShowTurned(); }).ScaleX(1, kFoldSeconds);
}

Ref<Object> BingoGrid::CreateCard(const Ref<Object>& parent) const {
    const Ref<Object> card = Clone(cardImage, parent);
    card->SetActive(true);
    return card;
}

void BingoGrid::InitBingo() {
    for (const Ref<BingoCard>& old : std::exchange(bingoCardList, {})) {
        old->SetActive(false);
        old->Destroy();
    }
    line = BingoRules::Side();
    // The size must be set before the scale, which divides by it: in a frame 600 wide, 4 cells
    // make 400 and scale by 1.5, while 5 make 500 and scale by 1.2.
    SetSize(Vec2(kCellSize * static_cast<float>(line)));
    // Both sizes of grid fill the same frame.
    SetScale(Parent()->Size().x / Size().x);
    for (int key = 1; key <= line * line; ++key) {
        bingoCardList.push_back(CreateCard(this)->GetComponent<BingoCard>());
        if (BingoRules::IsTurned(key)) Cell(key)->ShowTurned();
    }
}

void BingoGrid::Highlight(const BingoRules::Line& cells) {
    for (int i = 0; i < cells.Count(); ++i)
        Tween(Cell(cells[i])).Wait(kCellGap * static_cast<float>(i)).Scale(1.2f, 0.2f).Then().Scale(1, 0.2f);
}

float BingoGrid::Fold(float toWidth) {
    float delay = 0;
    for (int i = 0; i < bingoCardList.Count(); ++i) {
        const int diagonal = i / line + i % line;
        delay = kCellGap * static_cast<float>(diagonal);
        Tween(bingoCardList[i]).Wait(delay).ScaleX(toWidth, kFoldSeconds);
    }
    // The last cell lies on the farthest diagonal, so its delay is the longest: 6 * 0.1 + 0.15 =
    // 0.75 seconds for a side of 4.
    return delay + kFoldSeconds;
}

Routine BingoGrid::Rebuild() {
    // The save may already describe the next grid, so this fold goes by the old `line`.
    co_await Wait(Fold(0));
    InitBingo();
    // The new cards start at zero width, or the second fold would have nothing to open.
    for (const Ref<BingoCard>& cell : bingoCardList) cell->SetScale({0, 1});
    co_await Wait(Fold(1) + kFoldSeconds);
}

}  // namespace vireo
