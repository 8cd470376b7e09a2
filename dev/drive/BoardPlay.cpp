/*
 * Turns script words into actions on a running level, and reads the board back as text or as its
 * first fault. The commands mostly forward to the functions near the end, which other code can
 * call as well. Those that need a board get it from OpenBoard, which throws outside a level, while
 * IsBoardSettled makes that test itself and can be polled as a scene loads. A swipe, tap or hit
 * does not wait for its consequences, so a settle belongs between it and any look at the board.
 */
#include "drive/BoardPlay.h"

#include "board/MapManager.h"
#include "core/base/Global.h"
#include "core/save/SaveManager.h"
#include "engine/base/Strings.h"
#include "engine/io/Resources.h"
#include "levels/LevelText.h"
#include "levels/Things.h"
#include "obstacles/AlgorithmDoObj.h"
#include "obstacles/Obstacle.h"
#include "rules/AlgorithmMatch.h"
#include "rules/AlgorithmSwap.h"
#include "rules/AlgorithmValidate.h"

namespace vireo {
namespace {

// The first number counts columns from the left and the second counts rows from the bottom, so on
// a board six cells high "2,5" is the third cell of the top row. The bounds come from the open
// board, so this throws outside a level too.
CellPos ParseCell(const Word& word) {
    const List<std::string> parts = Split(word.text, ',');
    if (parts.Count() != 2) throw Error("\"{}\" is no cell; write X,Y", word.text);
    const CellPos cell{ParseInt(parts[0]), ParseInt(parts[1])};
    if (!OpenBoard().CheckAvail(cell.x, cell.y)) throw Error("the cell {} is off the board", word.text);
    return cell;
}

// An obstacle hides whatever else its cell holds, so it is looked at first. A crate of type 0
// shows its level as a digit.
char SymbolAt(const GameControl& board, int r, int c) {
    if (const Ref<Obstacle>& obstacle = board.Obstacle_Arr[r][c]) {
        const bool isCrate = obstacle->Is(ObstacleKind::Crate) && obstacle->m_type == 0;
        return isCrate ? static_cast<char>('0' + obstacle->m_level) : 'O';
    }
    const Element* piece = board.PieceAt(r, c);
    // The code's distance from Solid picks the symbol. A code outside these four makes at() throw
    // rather than draw a wrong picture.
    if (!piece) return std::string_view("%^~_").at(board.ChessBoard_Arr[r][c] - Code(CellCode::Solid));
    if (piece->IsGoalPiece()) return 'G';
    return piece->IsPlain() ? std::string_view("?rybgp").at(piece->m_type)
                            : std::string_view("?-|*@+").at(Code(piece->m_specialType));
}

// Returns the end of a sentence that FindBoardFault begins, or null when the piece is in order.
// Only the first fault is told. The grid is asked first, as the checks after it take the piece's
// own cell for granted.
const char* FindPieceFault(const GameControl& board, const Element& piece) {
    const auto [r, c] = piece.Cell();
    if (board.PieceAt(r, c) != &piece) return "is not in the grid";
    if (board.Obstacle_Arr[r][c]) return "shares its cell with an obstacle";
    if (glm::distance(piece.LocalPosition(), board.GetPoint(r, c)) > 0.01f) return "is off its cell's centre";
    if (!piece.IsActiveSelf() || piece.Scale() != Vec2(1)) return "is hidden or out of shape";
    if (piece.m_kind == kSpecialKind && !piece.IsSpecial()) return "has fired but stays";
    if (piece.m_matching || piece.m_stoping || piece.m_swaping || piece.m_combining || piece.isNew)
        return "is still marked";
    return nullptr;
}

// The text is captured by value because the function runs again at later launches, long after the
// command has returned. The cache is dropped after the overrides, so that a map read earlier does
// not hide the new one.
void ServeText(Driver& driver, int level, std::string json) {
    driver.AtEveryLaunch([level, json = std::move(json)] {
        Resources::Override(fmt::format("maps/map{}", level), json);
        Resources::Override(fmt::format("guide/level{}", level), "{}");
        MapManager::DropCache();
    });
}

/// A JSON file is served as it is, valid or not.
void Level(Driver& driver, const Words& arguments) {
    const int level = ParseInt(arguments[0].text);
    const std::string& source = arguments[1].text;
    // A quoted argument is the level itself, with semicolons for line ends because a command has
    // to fit on one line: "moves 20;goals red:3" becomes two lines. An unquoted one is a file's
    // path.
    if (arguments[1].quoted) return ServeLevel(driver, level, ParseLevelText(Replace(source, ";", "\n")));
    const std::string text = Files::Read(source);
    source.ends_with(".levels") ? ServeLevel(driver, level, ParseLevelText(text)) : ServeText(driver, level, text);
}

// The flag is a negative one, so "off" sets it and "on" clears it. It is set again at each launch.
void SwitchGift(Driver& driver, const Words& words) {
    if (words[0].text != "on" && words[0].text != "off") throw Error("the gift is on or off");
    driver.AtEveryLaunch([off = words[0].text == "off"] { Global().noStreakGift = off; });
}

// Hits the cell directly, without the pointer. No frame is run here, so what the hit sets off
// shows only after later steps.
void Strike(Driver&, const Words& words) {
    const auto [r, c] = ParseCell(words[0]);
    OpenBoard().RequestSettleCheck();
    AlgorithmDoObj::Instance().ClearItem(r, c, kSpecialHit, 0, 0);
}

// Constructing such an object registers its address under its name, so it has to outlive the
// drivers. The two numbers are the fewest and most arguments; RunLine checks them, which lets the
// functions index their words freely.
const DriverCommand kLevel{"level", 2, 2, Level};
const DriverCommand kEnter{"enter", 1, 1,
                           [](Driver& driver, const Words& words) { EnterLevel(driver, ParseInt(words[0].text)); }};
const DriverCommand kSwap{"swap", 2, 2, [](Driver& driver, const Words& words) {
                              SwipeCells(driver, ParseCell(words[0]), ParseCell(words[1]));
                          }};
const DriverCommand kCell{"cell", 1, 1,
                          [](Driver& driver, const Words& words) { TapCell(driver, ParseCell(words[0])); }};
const DriverCommand kHit{"hit", 1, 1, Strike};
const DriverCommand kGift{"gift", 1, 1, SwitchGift};
const DriverCommand kSettle{"settle", 0, 0, [](Driver& driver, const Words&) { Settle(driver); }};
// Returns as soon as a win or a loss is flagged, even if pieces are still moving.
const DriverCommand kDecided{"decided", 0, 0, [](Driver& driver, const Words&) {
                                 driver.Until("the level's end to be booked", [] {
                                     const GameControl& board = OpenBoard();
                                     return board.m_isComplete || board.m_isLost;
                                 });
                             }};
const DriverCommand kBoard{"board", 0, 0, [](Driver& driver, const Words&) {
                               driver.print(DrawBoard());
                               driver.print(DescribeProgress());
                           }};

}  // namespace

void ServeLevel(Driver& driver, int level, const MapData& map) {
    ServeText(driver, level, ToJson(map));
}

void EnterLevel(Driver& driver, int level) {
    driver.LaunchBare();
    SaveManager::GetWalletData().curLevel = level;
    Scene::Load("GameScene");
    // Until tests its condition before running a frame, and OpenBoard throws without a board, so
    // the scene gets two frames to come up first.
    driver.Step(2);
    driver.Until("the level's opening", [] { return OpenBoard().m_touchEnble; });
}

GameControl& OpenBoard() {
    if (!GameControl::Current()) throw Error("no level is being played");
    return *GameControl::Current();
}

// GetPoint is in the space of the element root, the parent of the pieces, hence the step through
// world space.
Vec2 ScreenPointOf(CellPos cell) {
    const GameControl& board = OpenBoard();
    return Screen::FromWorld(board.m_elementRoot->LocalToWorld(board.GetPoint(cell.x, cell.y)));
}

// Two moves, halfway and at the target, come between press and release. Whether the cells are
// neighbours is not checked here.
void SwipeCells(Driver& driver, CellPos from, CellPos to) {
    driver.Drag(ScreenPointOf(from), ScreenPointOf(to), 2);
}

// The swap lifts the red at 2,4 into the top row, beside the two reds at 0,5 and 1,5. The text is
// a format string, so a literal brace in it would have to be doubled.
std::string WinOnTheFirstMove(int level) {
    return fmt::format(R"(launch
dismiss
tap MainScene/Canvas/bottomPanel/mainBtn
wait 1
tap "Level {}"
wait 1
tap "Play"
until scene GameScene
wait 1
settle
swap 2,5 2,4
decided)",
                       level);
}

void TapCell(Driver& driver, CellPos cell) {
    driver.Tap(ScreenPointOf(cell));
}

// The test for a board comes first, so the algorithms are not asked without one. Outside a level
// this is false, so Settle runs into its time limit there.
bool IsBoardSettled() {
    return GameControl::Current() && !AlgorithmSwap::Instance().movelock && AlgorithmValidate::Instance().IsAtRest();
}

void Settle(Driver& driver) {
    driver.GetApp();
    driver.Until("the board to settle", IsBoardSettled);
}

// Tells only the first fault. A busy board is reported before anything else, since pieces on the
// move would fail the later checks without being wrong.
std::string FindBoardFault() {
    const GameControl& board = OpenBoard();
    if (!AlgorithmValidate::Instance().IsAtRest() || board.m_changeCount != 0) return "the board is busy";
    // Goes through the pieces under the root and not through the grid, because a piece that the
    // grid has lost can be found only this way.
    for (const Ref<Element>& piece : board.m_elementRoot->GetComponentsInChildren<Element>(true)) {
        const char* fault = FindPieceFault(board, *piece);
        if (fault) return fmt::format("the piece at {},{} {}", piece->m_row, piece->m_col, fault);
    }
    for (const auto [r, c] : board.Cells()) {
        if (board.Jump_Arr[r][c] > 0) return fmt::format("the cell {},{} is still reserved", r, c);
    }
    return AlgorithmMatch::Instance().MatchAll() ? "a match is left" : "";
}

std::string DrawBoard() {
    const GameControl& board = OpenBoard();
    std::string picture;
    // Row 0 is the bottom one, so the count runs down to put the top row first.
    for (int c = board.Col_InMap - 1; c >= 0; --c) {
        for (int r = 0; r < board.Row_InMap; ++r)
            picture += {SymbolAt(board, r, c), r + 1 < board.Row_InMap ? ' ' : '\n'};
    }
    // Each row ends in a newline; the last one is dropped.
    picture.pop_back();
    return picture;
}

std::string DescribeProgress() {
    const GameControl& board = OpenBoard();
    std::string text = fmt::format("moves {}, goals", board.m_moveNum);
    for (int i = 0; i < board.m_targetNum; ++i) {
        const int goal = board.m_collectTargets[i].type;
        const std::string_view name = GoalName(static_cast<Goal>(goal));
        // A goal without a name is shown by its number: an unnamed type 40 with 3 left would read
        // 40:3.
        text += fmt::format(" {}:{}", name.empty() ? std::to_string(goal) : std::string(name), board.m_targetCounts[i]);
    }
    return text;
}

}  // namespace vireo
