// The commands for the app's life, time, input and looking at the screen.

#include "drive/Targets.h"
#include "engine/base/Strings.h"
#include "engine/io/Prefs.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"

namespace vireo {
namespace {

// Tells a preference from a member of the save: "pref.music" is the preference "music", and a path
// without the prefix is looked up as a saved member.
constexpr std::string_view kPrefPrefix = "pref.";

// GetApp throws before anything is posted when no app runs. The frames let the event take effect
// before the next command looks.
void Post(Driver& driver, InputEvent event) {
    driver.GetApp();
    Input::Post(std::move(event));
    driver.Step(2);
}

/// "2026-03-04 10:00:00", or a step such as "+90m" or "-2d".
void MoveClock(Driver& driver, const Words& words) {
    const std::string& text = words[0].text;
    // A full date contains a space and so arrives quoted, which is what sets it apart from a step.
    if (words[0].quoted) return driver.SetClock(DateTime::Parse(text));
    const std::map<char, double> secondsPerUnit{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    // The last letter is the unit and the rest the signed amount: "+90m" is 90 times 60, or 5400
    // seconds forward, and "-2d" is 172800 seconds back. An unquoted word has at least one
    // character, so back() has something to read.
    if (!secondsPerUnit.contains(text.back())) throw Error("a step ends in s, m, h or d");
    driver.SetClock(
        driver.Now().AddSeconds(ParseDouble(text.substr(0, text.size() - 1)) * secondsPerUnit.at(text.back())));
}

// Something covered still counts as shown; whether it can be tapped is for TapPoint and IsTappable
// to tell.
bool IsShown(Driver& driver, const Word& target) {
    driver.GetApp();
    return !FindShown(target).empty();
}

void TapTarget(Driver& driver, const Words& words) {
    driver.GetApp();
    const auto point = TapPoint(words[0]);
    if (!point) throw Error("it is {}", IsShown(driver, words[0]) ? "covered, or takes no taps" : "not on screen");
    driver.Tap(*point);
}

/// A tap on it now would be taken, by the router's own rule.
bool IsTappable(const Word& target) {
    const auto point = TapPoint(target);
    return point && Input::TakesTaps(Input::HitTest(*point));
}

// With one word, that word is the target; with two, the first is the mode. "until no X" waits for
// X to go, "until tappable X" for a tap to reach it, and "until scene X" for the scene of that
// name.
void WaitUntil(Driver& driver, const Words& words) {
    const Word& target = words.back();
    const std::string mode = words.Count() == 2 ? words[0].text : "";
    // The name can change before the scene has run, so two more frames follow.
    if (mode == "scene") return driver.Until("it", [&] { return Scene::Name() == target.text; }), driver.Step(2);
    if (mode == "tappable") return driver.Until("it", [&] { return IsTappable(target); });
    if (!mode.empty() && mode != "no") throw Error("\"{}\" is not one of: no tappable scene", mode);
    // With no mode, mode.empty() is true and the wait is for the target to show; with "no" it is
    // false and the wait is for it to be gone.
    driver.Until("it", [&] { return IsShown(driver, target) == mode.empty(); });
}

// Works without a running app too, through the short-lived one of WithApp. The value is therefore
// copied out as text before that app ends. An absent preference reads as "null".
std::string Get(Driver& driver, const std::string& path) {
    std::string value;
    driver.WithApp([&] {
        const bool isPref = path.starts_with(kPrefPrefix);
        value =
            isPref ? Prefs::GetString(path.substr(kPrefPrefix.size()), "null") : SavedMember::Find(path).value.ToText();
    });
    return value;
}

void Set(Driver& driver, const Words& words) {
    const std::string &path = words[0].text, &value = words[1].text;
    driver.WithApp([&] {
        if (!path.starts_with(kPrefPrefix)) {
            // The member parses the text itself, unlike a preference, whose type is chosen by how
            // the text looks.
            SavedMember::ToWrite(path).value.Parse(value);
        } else if (const std::string key = path.substr(kPrefPrefix.size()); const auto number = TryParseInt(value)) {
            // Text that parses as a whole number is stored as one: 12 becomes an integer, 12a a
            // string.
            Prefs::SetInt(key, *number);
        } else {
            // The same word that Get returns for an absent key removes it, so the text "null"
            // itself cannot be stored this way.
            value == "null" ? Prefs::DeleteKey(key) : Prefs::SetString(key, value);
        }
        // Between frames: a commit of its own.
        AnySaveFile::Commit();
    });
}

// One word expects the target on screen, "no" and a target expects it absent, and any other pair
// compares a stored value with the exact text that Get returns.
void Expect(Driver& driver, const Words& words) {
    if (words.Count() == 1 || words[0].text == "no") {
        const bool wanted = words.Count() == 1;
        if (IsShown(driver, words.back()) != wanted) throw Error("it is {}on screen", wanted ? "not " : "");
    } else if (const std::string value = Get(driver, words[0].text); value != words[1].text) {
        throw Error("it is {}", value);
    }
}

// Needs no boot: without a running app a bare one is launched. In a scene that has no UI root the
// object goes under the scene's root.
void Open(Driver& driver, const Words& words) {
    driver.LaunchBare();
    const Ref<Object> root = Scene::Find("Canvas/UIRoot");
    Instantiate(words[0].text, root ? root : Scene::Root());
    driver.Step(2);
}

void SetSetting(Driver& driver, const Words& words) {
    // Captured by value, since the words of this line are gone by the next launch.
    driver.AtEveryLaunch([words] { Settings::Set(words[0].text, words[1].text); });
}

void DragTarget(Driver& driver, const Words& words) {
    driver.GetApp();
    // Both points are worked out before the press, so a target that moves during the drag is not
    // followed.
    driver.Drag(ScreenPoint(words[0]), ScreenPoint(words[1]));
}

void SetFocus(Driver& driver, const Words& words) {
    if (words[0].text != "on" && words[0].text != "off") throw Error("focus is on or off");
    Post(driver, {words[0].text == "on" ? InputEvent::FocusGained : InputEvent::FocusLost});
}

// The line was split at blanks, so the words are joined again with single spaces. Several spaces
// in a row survive only inside quotes.
void Type(Driver& driver, const Words& words) {
    List<std::string> texts;
    for (const Word& word : words) texts.push_back(word.text);
    Post(driver, {.kind = InputEvent::Text, .text = Join(texts, " ")});
}

void PrintScreen(Driver& driver, const Words&) {
    driver.GetApp();
    for (const std::string& line : DescribeScreen()) driver.print(line);
}

// Each entry registers its own address as it is constructed, so the table has to stay where it is.
const DriverCommand kCommands[] = {
    {"launch", 0, 0, [](Driver& driver, const Words&) { driver.Launch(); }},
    {"quit", 0, 0, [](Driver& driver, const Words&) { driver.Quit(); }},
    {"kill", 0, 0, [](Driver& driver, const Words&) { driver.Kill(); }},
    {"wait", 1, 1, [](Driver& driver, const Words& words) { driver.Wait(ParseDouble(words[0].text)); }},
    {"until", 1, 2, WaitUntil},
    {"clock", 1, 1, MoveClock},
    {"tap", 1, 1, TapTarget},
    {"drag", 2, 2, DragTarget},
    {"type", 1, 1000, Type},
    {"key", 1, 1,
     [](Driver& driver, const Words& words) { Post(driver, {.kind = InputEvent::Key, .text = words[0].text}); }},
    {"focus", 1, 1, SetFocus},
    {"setting", 2, 2, SetSetting},
    {"get", 1, 1, [](Driver& driver, const Words& words) { driver.print(Get(driver, words[0].text)); }},
    {"set", 2, 2, Set},
    {"expect", 1, 2, Expect},
    {"allow", 1, 1, [](Driver& driver, const Words& words) { driver.Errors().Allow(words[0].text); }},
    {"ui", 0, 0, PrintScreen},
    {"shot", 1, 1, [](Driver& driver, const Words& words) { driver.GetApp().SavePicture(words[0].text); }},
    {"open", 1, 1, Open},
    {"window", 0, 0, [](Driver& driver, const Words&) { driver.GetApp().RunWindow("Vireo", {}); }},
};

}  // namespace
}  // namespace vireo
