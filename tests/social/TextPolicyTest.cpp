// What the team server lets players write for others to read, and which team names it takes for one.
#include <gtest/gtest.h>

#include "standins/social/endpoints/Names.h"

namespace vireo::social {
namespace {

constexpr const char* kFine = "";
constexpr const char* kInvisible = "A message cannot hold control, invisible or direction-changing characters.";
constexpr const char* kMeaningless = "A message cannot hold characters that have no meaning everywhere.";
constexpr const char* kPile = "A message cannot hold a letter under a pile of marks.";
constexpr const char* kBlank = "A message cannot be blank.";

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

TEST(TextPolicy, ATextIsRefusedForWhatItHidesOrPilesUpAndTakenInEveryScriptAndListedEmoji) {
    const struct {
        std::string text;
        const char* fault;
    } cases[] = {
        // Scripts, accents and the emoji that Unicode lists, each drawn as one picture.
        {"Team 7", kFine},
        {"Ti\u1EBFng Vi\u1EC7t", kFine},
        {"\u05E9\u05B8\u05C1\u05DC\u05D5\u05B9\u05DD", kFine},
        {"\u0928\u092E\u0938\u094D\u0924\u0947", kFine},
        {"a\u0301\u0302\u0303\u0304\u0305", kFine},
        {"\u2764\uFE0F \u2764\uFE0E", kFine},
        {"1\uFE0F\u20E3 #\uFE0F\u20E3", kFine},
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", kFine},
        {"\U0001F937\U0001F3FD\u200D\u2642\uFE0F", kFine},
        {"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F \U0001F1EB\U0001F1F7", kFine},
        // Style selectors and joiners outside a listed sequence.
        {"Team 7\uFE0F", kInvisible},
        {"#\uFE0F *\uFE0F", kInvisible},
        {Repeated("1\uFE0F", 500), kInvisible},
        {"Sun\uFE0Fny", kInvisible},
        {"\U0001F44D\u200D\U0001F44D", kInvisible},
        {"\U0001F44D\U0001F3FD\u200D\u2642\uFE0F", kInvisible},
        {"\u200D", kInvisible},
        {"tag\U000E0067", kInvisible},
        // A letter under more marks than any script puts on one.
        {"e" + Repeated("\u0301", 999), kPile},
        {"a\u0300\u0301\u0302\u0303\u0304\u0305", kPile},
        // Characters that mean nothing, or something private.
        {"Hi \uE000", kMeaningless},
        {"\U000F0041", kMeaningless},
        {"\u0378", kMeaningless},
        {"\uFDD0", kMeaningless},
        {"ok\uFFFF", kMeaningless},
        {"\U0002FFFE", kMeaningless},
        // Nothing but blanks.
        {" ", kBlank},
        {"\u3000\u00A0\u2003", kBlank},
        {"\u2800\u2800", kBlank},
        {"", kFine},
    };
    for (const auto& [text, fault] : cases)
        EXPECT_EQ(FaultOfText(Composed(text), "A message").value_or(""), fault) << text;
}

TEST(TextPolicy, NamesThatLookAlikeHaveOneKeyAndOthersStayApart) {
    const std::string sunny = NameKey("Sunny Meadow");
    const std::string alike[] = {
        "sunny meadow",
        "  SUNNY   MEADOW ",
        "\uFF33\uFF55\uFF4E\uFF4E\uFF59 \uFF2D\uFF45\uFF41\uFF44\uFF4F\uFF57",
        "\uA731\u1D1C\u0274\u0274\u028F \u1D0D\u1D07\u1D00\u1D05\u1D0F\u1D21",
        "\u24C8\u24E4\u24DD\u24DD\u24E8 \u24C2\u24D4\u24D0\u24D3\u24DE\u24E6",
        "\u02E2\u1D58\u207F\u207F\u02B8 \u1D39\u1D49\u1D43\u1D48\u1D52\u02B7",
        "\U0001D412\U0001D42E\U0001D427\U0001D427\U0001D432 Meadow",
        "Sunny Meadovv",
        "5unny Meadow",
        "\u0405unny \u041C\u0435\u0430d\u043Ew",
        "Sunny\u00A0Meadow",
        // Blanks of every width, inside a word too.
        "Sun\u200Any Meadow",
        "Sunny Mea\u2009dow",
        "SunnyMeadow",
        "Sunny\u3000\u202F Meadow",
        // Cyrillic and Greek small letters that are their capitals drawn small.
        "Sunny \u043Ceadow",
        "\u0405unny \u043C\u0435\u0430d\u043Ew",
    };
    for (const std::string& name : alike) EXPECT_EQ(NameKey(name), sunny) << name;
    const std::string rocket = NameKey("Rocket Club");
    for (const std::string name : {"Roc\u043Aet Club", "Roc\u03BAet Club", "Rocke\u0442 Club", "Rocke\u03C4 Club",
                                   "Ro\u0441ket \u0421lub", "Rocket \u0421\u04C0ub"})
        EXPECT_EQ(NameKey(name), rocket) << name;
    EXPECT_EQ(NameKey("Caf\u00E9"), NameKey("CAFE\u0301"));
    EXPECT_EQ(NameKey("Owls"), NameKey("0wls"));
    EXPECT_EQ(NameKey("Team 7"), NameKey("Team 7\uFE0F"));
    for (const std::string name : {"Sunny Meadows", "Sunny Mead", "Funny Meadow", "Sunny Meadow 5"})
        EXPECT_NE(NameKey(name), sunny) << name;
    // Cyrillic and Greek letters that look like no Latin one keep names apart.
    EXPECT_NE(NameKey("\u0448\u043A\u043E\u043B\u0430"), NameKey("\u0449\u043A\u043E\u043B\u0430"));
    EXPECT_NE(NameKey("\u03C0\u03B1\u03B9\u03B4\u03B9\u03AC"), NameKey("\u03C8\u03B1\u03B9\u03B4\u03B9\u03AC"));
}

TEST(TextPolicy, ANameIsKeptWithEachRunOfBlanksAsOnePlainSpace) {
    const struct {
        std::string typed, kept;
    } cases[] = {
        {"Rocket Club", "Rocket Club"},
        {"Roc\u200Aket Club", "Roc ket Club"},
        {"  Rocket\u2009\u00A0\u3000Club\u2003", "Rocket Club"},
        {"\u2800Rocket\u3164Club", "Rocket Club"},
        {"\u0420\u0430\u043A\u0435\u0442\u0430", "\u0420\u0430\u043A\u0435\u0442\u0430"},
        {"\u2003", ""},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(Spaced(typed), kept) << typed;
}

}  // namespace
}  // namespace vireo::social
