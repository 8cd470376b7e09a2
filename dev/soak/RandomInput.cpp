// The player's aimless input.

#include "board/boosters/GameToolCtrl.h"
#include "bot/Moves.h"
#include "drive/BoardPlay.h"
#include "drive/Dismiss.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/Painter.h"
#include "minigames/shared/BoardItem.h"
#include "soak/Player.h"

namespace vireo::soak {
namespace {

/// Of this many things that can be tapped, the one tapped least so far is taken: that leads into the rare screens.
constexpr int kCandidates = 3;
// Three draws in ten give no pause, so the next input follows at once.
constexpr std::array kPauseFrames{0, 0, 0, 1, 3, 6, 12, 20, 30, 45};
constexpr std::array kSteps{CellPos{1, 0}, CellPos{-1, 0}, CellPos{0, 1}, CellPos{0, -1}};
// Among these are blanks, markup, quotes with a percent sign, Chinese and an overlong line.
constexpr std::array kTexts{
    "a", "Robin", "  ", "<b>", "\"';%s\\", "小鸟", "a very long line of text that goes on and on"};
constexpr std::array kKeys{"enter", "escape", "backspace", "delete", "left", "right", "home", "end", "tab"};
constexpr std::array kSupplyButtons{"completetBtn", "boxBtn", "seedBtn"};

List<Ref<BoardItem>> MinigameItems() {
    const Ref<Object> popup = FrontPopup();
    return popup ? popup->GetComponentsInChildren<BoardItem>() : List<Ref<BoardItem>>();
}

bool LookAlike(const Ref<BoardItem>& a, const Ref<BoardItem>& b) {
    const auto picture = [](const Ref<BoardItem>& item) { return item->Fields().Find("iconImage").As<Ref<Image>>(); };
    // Items match when they show the same sprite. The first test keeps an item from being its own
    // twin, since TouchMinigame searches the same list that the item comes from.
    return a != b && picture(a)->sprite == picture(b)->sprite;
}

}  // namespace

void Player::ActAtRandom() {
    // Typing does not replace the tap or drag below; one call can do both.
    if (Input::Focus() && Chance(0.6f)) TypeAtRandom();
    if (Chance(0.003f)) LookAway();

    ++m_figures.counts["random taps and drags"];
    // With a board and no popup, 80% of the calls go to TouchBoard. The other 20% find no minigame
    // items and split into 3% random drags and 17% taps.
    if (GameControl::Current() && !FrontPopup() && Chance(0.8f)) {
        TouchBoard();
    } else if (const auto items = MinigameItems(); !items.empty() && Chance(0.9f)) {
        TouchMinigame(items);
    } else if (Chance(0.15f)) {
        DragAtRandom();
    } else {
        const Vec2 point = Chance(0.1f) ? AnyPoint() : PointWorthTapping();
        Tap(point);
        // Repeats hit the same point even if the first tap has changed what lies there, and each
        // one is counted.
        for (; Chance(0.15f); ++m_figures.counts["random taps and drags"]) Tap(point);
    }
    Pass(m_dice.Pick(kPauseFrames));
}

Vec2 Player::AnyPoint() {
    // Scaling by the size less one keeps even a value of 1 on the last pixel.
    return Vec2{m_dice.Value(), m_dice.Value()} * Vec2(Screen::Width() - 1, Screen::Height() - 1);
}

// Takes reachable graphics in random order until there are three, then picks the one whose path
// has the fewest taps. With counts of 4, 0 and 2 the second wins and goes up to 1. The counts last
// for the player's whole life, across screens and launches.
Vec2 Player::PointWorthTapping() {
    const auto everyShown = ListShownGraphics();
    // Only the copy is filtered and shuffled, as the hit test below needs the full list in its own
    // order.
    auto graphics = everyShown;
    std::erase_if(graphics, [](const ShownGraphic& shown) { return !shown.takesTaps; });
    m_dice.Shuffle(graphics);
    // Stands if no graphic can be reached.
    Vec2 best = AnyPoint();
    int* fewestTaps = nullptr;
    for (int found = 0; const ShownGraphic& shown : graphics) {
        const Rect area = shown.pen.transform.Bounds(shown.graphic->LocalRect()).Intersect(shown.pen.clip);
        if (area.IsEmpty()) continue;
        // Stays off the edges: in an area from 50 to 150, the point falls between 70 and 130.
        const Vec2 part{m_dice.Range(0.2f, 0.8f), m_dice.Range(0.2f, 0.8f)};
        const Vec2 point = Screen::FromCanvas(area.min + area.Size() * part);
        // A graphic covered at this point by another is passed over and does not use up one of the
        // three places.
        if (Input::HitTest(point, everyShown) != Ref<Object>(shown.graphic)) continue;
        int& taps = m_tapsByPath[shown.graphic->Path()];
        if (!fewestTaps || taps < *fewestTaps) {
            best = point;
            // The pointer stays good while further paths are added, because a map does not move
            // its entries.
            fewestTaps = &taps;
        }
        if (++found == kCandidates) break;
    }
    if (fewestTaps) ++*fewestTaps;
    return best;
}

void Player::DragAtRandom() {
    const Vec2 from = Chance(0.5f) ? AnyPoint() : PointWorthTapping();
    const Vec2 to = Chance(0.5f) ? AnyPoint() : PointWorthTapping();
    Drag(from, to, m_dice.Range(1, 8));
}

/// Without waiting for the board to rest, unlike the bot.
void Player::TouchBoard() {
    const GameControl& board = OpenBoard();
    // Without rows there is no cell to choose.
    if (board.Row_InMap <= 0) return Tap(AnyPoint());
    // A button that cannot be tapped does not end the turn; a move follows instead.
    if (Chance(0.06f) && TapIfThere(m_dice.Pick(board.m_toolCtrl->m_toolBtns))) return;
    // In 40% of the cases the first of the bot's ranked moves is played. An empty list, by chance
    // or for lack of moves, leads on to a random cell.
    if (const auto moves = Chance(0.4f) ? bot::RankMoves(bot::Sight(board)) : List<bot::Move>(); !moves.empty()) {
        const Vec2 from = ScreenPointOf(moves[0].from), to = ScreenPointOf(moves[0].to);
        return from == to ? Tap(from) : Drag(from, to, 2);
    }
    const CellPos cell{m_dice.Range(0, board.Row_InMap), m_dice.Range(0, board.Col_InMap)};
    if (Chance(0.25f)) return Tap(ScreenPointOf(cell));
    const CellPos step = m_dice.Pick(kSteps);
    // The neighbour is not held to the board, so a drag from an edge cell can lead off it.
    Drag(ScreenPointOf(cell), ScreenPointOf({cell.x + step.x, cell.y + step.y}), 2);
}

/// Blind drags would hardly ever merge anything, and the later screens would stay out of reach.
void Player::TouchMinigame(const List<Ref<BoardItem>>& items) {
    // The search stops at the first button that could be tapped, so at most one is used in a turn.
    if (Chance(0.3f) && std::ranges::any_of(kSupplyButtons, [this](const char* name) { return TapIfThere(name); }))
        return;
    List<Ref<BoardItem>> shuffled = items;
    m_dice.Shuffle(shuffled);
    const auto placeOf = [](const Ref<BoardItem>& item) { return Screen::FromWorld(item->WorldPosition()); };
    // There is a first item, because ActAtRandom comes here only with a list that is not empty.
    if (Chance(0.25f)) return Tap(placeOf(shuffled[0]));
    for (const Ref<BoardItem>& item : shuffled) {
        const auto twin = std::ranges::find_if(shuffled, [&](const auto& other) { return LookAlike(item, other); });
        if (twin != shuffled.end()) return Drag(placeOf(item), placeOf(*twin), m_dice.Range(2, 6));
    }
    // Reached only when no two items look alike.
    Drag(placeOf(shuffled[0]), AnyPoint(), 3);
}

void Player::TypeAtRandom() {
    const bool isKey = Chance(0.4f);
    const std::string text = isKey ? m_dice.Pick(kKeys) : m_dice.Pick(kTexts);
    Note((isKey ? "key " : "type ") + text);
    Input::Post({.kind = isKey ? InputEvent::Key : InputEvent::Text, .text = text});
    // The frame lets the game take the event in. The invariants are not checked here but by the
    // tap or drag that follows in ActAtRandom.
    Pass(1);
}

void Player::LookAway() {
    Note("focus off and on");
    Input::Post({InputEvent::FocusLost});
    // The game runs these frames without the focus.
    Pass(m_dice.Range(1, 30));
    Input::Post({InputEvent::FocusGained});
    Pass(1);
}

}  // namespace vireo::soak
