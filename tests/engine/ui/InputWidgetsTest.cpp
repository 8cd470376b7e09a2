/*
 * Works the input controls through scripts of taps, keys and typed text, then checks what they
 * report to listeners and what is on the screen. Show builds a control from XML and runs two
 * frames before a script touches it.
 */
#include "engine/base/Strings.h"
#include "engine/ui/controls/DebugGui.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

class InputWidgets : public EngineTest {
protected:
    template <class Widget>
    Ref<Widget> Show(std::string xml) {
        // Searches the root and what lies below it, so a control may be wrapped in other nodes, as
        // the first dropdown is.
        const Ref<Widget> widget = Make(std::move(xml))->GetComponentInChildren<Widget>();
        Step(2);
        return widget;
    }
};

TEST_F(InputWidgets, AToggleReportsChangesOnly) {
    const auto toggle = Show<Toggle>(R"(<Switch name="sound"/>)");
    List<bool> heard;
    toggle->changed.Add(toggle, [&](bool on) { heard.push_back(on); });
    Run("tap sound\nwait 0.5");
    EXPECT_GT(toggle->knob->LocalPosition().x, 0);
    // The tap has already turned it on, so this call reports nothing. The next one reports false,
    // and the tap after that is ignored.
    toggle->SetOn(true);
    toggle->SetOn(false);
    toggle->interactable = false;
    driver.Tap({360, 720});
    EXPECT_EQ(heard, (List<bool>{true, false}));
}

TEST_F(InputWidgets, AFieldEditsByCharactersWithinItsLimit) {
    const auto field = Show<InputField>(R"(<TextBox name="box" limit="4" hint="Name"/>)");
    std::string submitted;
    field->submitted.Add(field, [&](std::string text) { submitted = text; });
    // Text typed before the field is tapped goes nowhere, so the hint stays. The limit of 4 counts
    // characters and not bytes, which leaves room for one letter after the first three.
    Run("type ignored\nexpect \"Name\"\ntap box\ntype é显示abc\nexpect no \"Name\"");
    EXPECT_EQ(field->text, "é显示a");
    // Backspace removes 示 and leaves é显a. X fills the field to 4, so Y is dropped. Backspace at
    // the start does nothing, delete takes é, and the exclamation mark fits again at the end.
    Run("key left\nkey backspace\ntype XY\nkey home\nkey backspace\nkey delete\nkey end\ntype !\nkey enter");
    EXPECT_EQ(submitted, "显Xa!");
    EXPECT_FALSE(field->IsEditing());
}

TEST_F(InputWidgets, AListenerMayCorrectWhatWasTyped) {
    const auto field = Show<InputField>(R"(<TextArea name="box"/>)");
    // Sets the text from within its own change event. This settles because a text without an x
    // comes out of the replacement unchanged.
    field->changed.Add(field, [&](std::string text) { field->SetText(Replace(text, "x", "")); });
    Run("tap box\ntype axb\nkey enter\ntype <size=9>");
    EXPECT_EQ(field->label->PlainText(), "ab\n<size=9>");
    // A text set by code reaches the listener too, so its x goes as well.
    field->SetText("box");
    EXPECT_EQ(field->text, "bo");
}

TEST_F(InputWidgets, AMenuEscapesMasksAndStaysOnScreen) {
    // The node covers -700 to -620 on a canvas that ends at -720, which leaves no room for a menu
    // below it. The mask would clip the menu, and the sibling that follows would lie over it.
    const auto dropdown = Show<Dropdown>(R"(<Node at="0,-660" size="320,80"><Mask/>
                                              <Select name="size" options="a b c"/><Node/></Node>)");
    List<int> heard;
    dropdown->changed.Add(dropdown, [&](int index) { heard.push_back(index); });
    Run("tap size\ntap \"c\"\nexpect no \"b\"\nexpect \"c\"\ntap size\ntap 20,20");
    EXPECT_FALSE(dropdown->IsOpen());
    dropdown->SetValue(1);
    // An index past the end becomes the last one, 2. Clearing the options then puts the value back
    // to 0 without a report.
    dropdown->SetValue(99);
    dropdown->ClearOptions();
    EXPECT_EQ(heard, (List<int>{2, 1, 2}));
    EXPECT_EQ(dropdown->value, 0);
}

TEST_F(InputWidgets, AMenuGoesWithItsDropdown) {
    const auto dropdown = Show<Dropdown>(R"(<Select name="size" options="a b c"/>)");
    Run("tap size\nexpect \"b\"");
    dropdown->Destroy();
    Run("wait 0.1\nexpect no \"b\"");
}

TEST_F(InputWidgets, DebugControlsLastOneFrame) {
    const auto gui = CreateObject("overlay")->AddComponent<DebugGui>();
    const List<std::string> lines{"first", "second", "third", "last"};
    bool open = false;
    // Runs anew for the frames to come, and what it does not ask for in a run is gone. The second
    // tap turns open off, and the lines vanish with it.
    gui->drawing.Add(gui, [&](DebugGui& controls) {
        if (controls.Button({0, 0, 200, 60}, "Log")) open = !open;
        // A scroll position far past the end shows the end of the list.
        if (open) controls.Lines({0, 60, 720, 100}, lines, 1e9f);
    });
    Run("wait 0.1\ntap 100,30\nexpect \"last\"\nexpect no \"first\"\ntap 100,30\nwait 0.1\nexpect no \"last\"");
}

}  // namespace
}  // namespace vireo
