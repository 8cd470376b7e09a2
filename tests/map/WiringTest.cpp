// What a feature must list besides writing its code: a gate that no list runs, or a button, popup or fly-in's icon
// without its template, fails here by name, before any test of the feature's own could.

#include <regex>

#include "core/popup/UIPopManager.h"
#include "engine/assets/Templates.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

/// The first capture of each match.
List<std::string> Captures(const std::string& text, const char* pattern) {
    // Keeps the matches in text order with repeats. A pattern without a group would yield empty
    // strings, so each caller's pattern has one.
    List<std::string> found;
    // Needs a name of its own: the iterator keeps a pointer to the expression, which must outlive
    // the loop.
    const std::regex expression(pattern);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), expression); match != std::sregex_iterator();
         ++match)
        found.push_back((*match)[1]);
    return found;
}

/// Whether `word` stands in `text` other than where `unless` follows it.
bool HasWord(std::string_view text, std::string_view word, std::string_view unless = {}) {
    // The cast is needed because `isalnum` is undefined for a negative `char`.
    const auto isNamePart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
        const std::string_view rest = text.substr(at + word.size());
        // Only whole words count, and a rejected hit lets the search go on. Looking for `Gate` in
        // `GateTwo, Gate`, the hit at 0 fails on the `T` after it, and the one at 9 is accepted.
        if ((at > 0 && isNamePart(text[at - 1])) || (!rest.empty() && isNamePart(rest[0]))) continue;
        // Any text starts with an empty string, so without the `empty()` test the default `unless`
        // would reject every hit.
        if (unless.empty() || !rest.starts_with(unless)) return true;
    }
    return false;
}

std::string Source(std::string_view path) {
    return Files::Read(TestFile(fmt::format("../src/{}", path)));
}

using Wiring = EngineTest;

TEST_F(Wiring, EveryDeclaredGateRunsAndEveryFlyInIsCalled) {
    const std::string declared = Source("map/gates/Gates.h");
    // The slice between the two headings holds the gates that must be listed; those declared below
    // the second are exempt. Without the first heading `substr` throws, and without the second the
    // slice runs to the header's end.
    const size_t events = declared.find("// Events.");
    const std::string inUse = declared.substr(events, declared.find("// Gates that are out of use") - events);
    const List<std::string> gates = Captures(inUse, R"(void (\w+)\(MapEntry& entry\);)");
    const std::string listing = Source("map/gates/Gates.cpp");
    const size_t start = listing.find("kGates[] = {");
    // Cut down to the table's initializer, so that a gate's definition elsewhere in Gates.cpp does
    // not pass for a listing.
    const std::string kGates = listing.substr(start, listing.find("};", start) - start);
    // With nothing captured, the loop below would pass without checking a gate; hence the floor.
    EXPECT_GT(gates.Count(), 15) << "the gates' declarations have changed their form: mend this test";
    for (const std::string& gate : gates)
        EXPECT_TRUE(HasWord(kGates, gate)) << gate << " is declared in map/gates/Gates.h, but kGates (Gates.cpp) "
                                           << "does not list it, so it never runs";

    std::string code;
    for (const auto& [path, text] : ReadFolder(TestFile("../src"))) {
        if (path.ends_with(".cpp")) code += text;
    }
    // A definition is the name followed by its parameter list, which `HasWord` is told to skip.
    // Any other whole-word mention in a .cpp file counts as use, even one in a comment.
    const List<std::string> flyIns = Captures(Source("map/gates/FlyIns.h"), R"(void (\w+)\(const WonLevel& won\);)");
    EXPECT_GT(flyIns.Count(), 5) << "the fly-ins' declarations have changed their form: mend this test";
    for (const std::string& flyIn : flyIns)
        EXPECT_TRUE(HasWord(code, flyIn, "(const WonLevel& won)"))
            << flyIn << " is declared in map/gates/FlyIns.h, but nothing calls it: list it in kFlyIns (FlyIns.cpp)";
}

TEST_F(Wiring, EveryButtonOfAGateAndEveryAutomaticPopupHasItsTemplate) {
    int buttons = 0;
    for (const auto& [path, text] : ReadFolder(TestFile("../src/map/gates"))) {
        // The `re` delimiter is needed because the pattern itself contains `)"`, which would end a
        // plain raw string. Only names written as literals are seen.
        for (const std::string& button : Captures(text, R"re(AddButton\(entry\.\w+, "([^"]+)")re")) {
            EXPECT_TRUE(Templates::Exists(button))
                << path << " places the button \"" << button << "\", which no template defines";
            ++buttons;
        }
    }
    EXPECT_GT(buttons, 15);

    const List<std::string> popups =
        Captures(Source("core/popup/UIPopManager.cpp"), R"re(\{Pop::\w+, When::\w+, "([^"]+)")re");
    EXPECT_GT(popups.Count(), 30);
    for (const std::string& popup : popups) {
        // The daily task's is followed by the task's type.
        EXPECT_TRUE(Templates::Exists(popup) || Templates::Exists(popup + "1"))
            << "kPopups (UIPopManager.cpp) opens \"" << popup << "\", which no template defines";
    }
}

/// The queue's rows name their templates; what needs a feature's code is registered beside it, so that a new popup
/// rebuilds no more of core than its name's header.
TEST_F(Wiring, ThePopupQueueIncludesNoFeatureAndEachRowHasTheChecksItNeeds) {
    // Takes the first folder of each quoted include, so `"core/popup/X.h"` gives `core`. Includes
    // in angle brackets are not matched.
    const List<std::string> included = Captures(Source("core/popup/UIPopManager.cpp"), R"re(#include "(\w+)/)re");
    EXPECT_GT(included.Count(), 2) << "UIPopManager.cpp's includes have changed their form: mend this test";
    for (const std::string& folder : included) {
        EXPECT_TRUE(folder == "core" || folder == "engine")
            << "core/popup/UIPopManager.cpp includes a header of " << folder << "/: give what its row needs with "
            << "POPUP_CHECKS beside the feature's gate instead";
    }
    // Each fault becomes a non-fatal failure of its own, so one run reports them all.
    for (const std::string& fault : UIPopManager::RowFaults()) ADD_FAILURE() << fault;
}

TEST_F(Wiring, EveryIconThatAFlyInSendsHasItsTemplateAndATextForItsLabel) {
    int icons = 0;
    for (const auto& [path, text] : ReadFolder(TestFile("../src/map/gates"))) {
        // `[^;]+?` stays within one statement and stops at the first literal after a comma:
        // `DriftOnto(a, b, "X", "Y")` gives `X`.
        for (const char* pattern : {R"re(\.icon = "([^"]+)")re", R"re(DriftOnto\([^;]+?, "([^"]+)")re"}) {
            for (const std::string& icon : Captures(text, pattern)) {
                EXPECT_TRUE(Templates::Exists(icon))
                    << path << " sends the icon \"" << icon << "\", which no template defines";
                ++icons;
            }
        }
    }
    EXPECT_GT(icons, 8) << "the fly-ins' calls have changed their form: mend this test";

    // `HopOnto` writes a label into the icon's text.
    int labelled = 0;
    for (const auto& [path, text] : ReadFolder(TestFile("../src/map/gates"))) {
        // The label must come before the next semicolon, so an icon sent without one is not paired
        // with a later statement's label.
        for (const std::string& icon : Captures(text, R"re(\.icon = "([^"]+)"[^;]*?\.label = )re")) {
            // The loop above has already failed for this icon, and there is no template to build
            // it from.
            if (!Templates::Exists(icon)) continue;
            EXPECT_TRUE(Make(fmt::format(R"(<Include template="{}"/>)", icon))->GetComponentInChildren<Text>())
                << path << " labels the icon \"" << icon << "\", which has no Text";
            ++labelled;
        }
    }
    EXPECT_GT(labelled, 1);
}

}  // namespace
}  // namespace vireo
