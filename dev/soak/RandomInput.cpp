// The player's aimless input.

#include "board/boosters/GameToolCtrl.h"
#include "bot/Moves.h"
#include "drive/BoardPlay.h"
#include "drive/Dismiss.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/Painter.h"
#include "soak/Player.h"

namespace vireo::soak {
namespace {

/// Of this many things that can be tapped, the one tapped least so far is taken: that leads into the rare screens.
constexpr int kCandidates = 3;
constexpr std::array kPauseFrames{0, 0, 0, 1, 3, 6, 12, 20, 30, 45};
constexpr std::array kSteps{CellPos{1, 0}, CellPos{-1, 0}, CellPos{0, 1}, CellPos{0, -1}};
constexpr std::array kTexts{
    "a", "Robin", "  ", "<b>", "\"';%s\\", "小鸟", "a very long line of text that goes on and on"};
constexpr std::array kKeys{"enter", "escape", "backspace", "delete", "left", "right", "home", "end", "tab"};

}  // namespace

void Player::ActAtRandom() {
    if (Input::Focus() && Chance(0.6f)) TypeAtRandom();
    if (Chance(0.003f)) LookAway();

    ++m_figures.counts["random taps and drags"];
    if (GameControl::Current() && !FrontPopup() && Chance(0.8f)) {
        TouchBoard();
    } else if (Chance(0.15f)) {
        DragAtRandom();
    } else {
        const Vec2 point = Chance(0.1f) ? AnyPoint() : PointWorthTapping();
        Tap(point);
        for (; Chance(0.15f); ++m_figures.counts["random taps and drags"]) Tap(point);
    }
    Pass(m_dice.Pick(kPauseFrames));
}

Vec2 Player::AnyPoint() {
    return Vec2{m_dice.Value(), m_dice.Value()} * Vec2(Screen::Width() - 1, Screen::Height() - 1);
}

Vec2 Player::PointWorthTapping() {
    auto graphics = ListShownGraphics();
    std::erase_if(graphics, [](const ShownGraphic& shown) { return !shown.takesTaps; });
    m_dice.Shuffle(graphics);
    Vec2 best = AnyPoint();
    int* fewestTaps = nullptr;
    for (int found = 0; const ShownGraphic& shown : graphics) {
        const Rect area = shown.pen.transform.Bounds(shown.graphic->LocalRect()).Intersect(shown.pen.clip);
        if (area.IsEmpty()) continue;
        const Vec2 part{m_dice.Range(0.2f, 0.8f), m_dice.Range(0.2f, 0.8f)};
        const Vec2 point = Screen::FromCanvas(area.min + area.Size() * part);
        if (Input::HitTest(point) != Ref<Object>(shown.graphic)) continue;
        int& taps = m_tapsByPath[shown.graphic->Path()];
        if (!fewestTaps || taps < *fewestTaps) {
            best = point;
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
    if (board.Row_InMap <= 0) return Tap(AnyPoint());
    if (Chance(0.06f) && TapIfThere(m_dice.Pick(board.m_toolCtrl->m_toolBtns))) return;
    if (const auto moves = Chance(0.4f) ? bot::RankMoves(bot::Sight(board)) : List<bot::Move>(); !moves.empty()) {
        const Vec2 from = ScreenPointOf(moves[0].from), to = ScreenPointOf(moves[0].to);
        return from == to ? Tap(from) : Drag(from, to, 2);
    }
    const CellPos cell{m_dice.Range(0, board.Row_InMap), m_dice.Range(0, board.Col_InMap)};
    if (Chance(0.25f)) return Tap(ScreenPointOf(cell));
    const CellPos step = m_dice.Pick(kSteps);
    Drag(ScreenPointOf(cell), ScreenPointOf({cell.x + step.x, cell.y + step.y}), 2);
}

void Player::TypeAtRandom() {
    const bool isKey = Chance(0.4f);
    const std::string text = isKey ? m_dice.Pick(kKeys) : m_dice.Pick(kTexts);
    Note((isKey ? "key " : "type ") + text);
    Input::Post({.kind = isKey ? InputEvent::Key : InputEvent::Text, .text = text});
    Pass(1);
}

void Player::LookAway() {
    Note("focus off and on");
    Input::Post({InputEvent::FocusLost});
    Pass(m_dice.Range(1, 30));
    Input::Post({InputEvent::FocusGained});
    Pass(1);
}

}  // namespace vireo::soak
