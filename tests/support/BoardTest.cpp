/*
 * Turns a board drawn as text into a running level, plays commands on it and draws the result back
 * in the same notation, so that a test compares two strings. `Load` or `LoadSealed` comes first,
 * as `Picture` and `Play` read the board that it opens.
 */
#include "support/BoardTest.h"

#include "engine/base/Strings.h"
#include "levels/LevelText.h"

namespace vireo {

BoardTest::BoardTest() {
    driver.LaunchBare();
}

void BoardTest::Load(std::string_view text, int level) {
    m_sealed = false;
    ServeLevel(driver, level, ParseLevelText(Replace(text, ";", "\n")));
    EnterLevel(driver, level);
}

void BoardTest::LoadSealed(std::string_view picture, std::string_view header, int level) {
    const std::string cells = Replace(picture, " ", "");
    // A picture five cells wide gets the rows `%%%%-` and `%%%%%` on top, the two that `Picture`
    // cuts off.
    const std::string lid(Split(cells, ';')[0].size() - 1, '%');
    Load(fmt::format("{};{}-;{}%;{}", header, lid, lid, cells), level);
    // Set last, since `Load` clears it.
    m_sealed = true;
}

std::string BoardTest::Picture() const {
    List<std::string> rows = Split(Replace(DrawBoard(), " ", ""), '\n');
    if (m_sealed) rows.erase(rows.begin(), rows.begin() + 2);
    return Join(rows, ";");
}

std::string BoardTest::SpecialsOnBoard() const {
    std::string symbols = Picture();
    std::erase_if(symbols, [](char symbol) { return std::string_view("-|*@+").find(symbol) == std::string::npos; });
    std::ranges::sort(symbols);
    return symbols;
}

void BoardTest::Play(std::string_view script) {
    Run(script);
    // The last piece bounces for a moment after the move has settled.
    Run("settle\nwait 0.4\nsettle");
    EXPECT_EQ(FindBoardFault(), "") << DrawBoard();
}

}  // namespace vireo
