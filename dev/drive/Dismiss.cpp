// The command that closes popups as a player would.

#include "drive/Dismiss.h"

#include "core/base/Global.h"
#include "core/popup/BaseUI.h"
#include "drive/Targets.h"
#include "engine/assets/Templates.h"
#include "engine/base/Strings.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Input.h"
#include "standins/platform/PlaceholderAd.h"

namespace vireo {
namespace {

constexpr double kLookSeconds = 0.5;
/// What has just come up is looked at this long before it is tapped: long enough for the guide that a popup shows a
/// moment after it, or after its buttons, came up.
constexpr double kFirstLookSeconds = 1;
/// Fly-ins and the popup queue leave gaps between one popup and the next.
constexpr int kQuietLooks = 4;
constexpr int kMostLooks = 360;
/// How often to try the polite ways out of one popup before pressing its other buttons.
constexpr int kPoliteTries = 6;
/// Of the name of an object made from a template.
constexpr std::string_view kCloneEnding = "(Clone)";

Vec2 ScreenFraction(float x, float y) {
    return Vec2(Screen::Width(), Screen::Height()) * Vec2(x, y);
}

bool IsWayOut(const Ref<Object>& button) {
    return std::ranges::any_of(std::array{"close", "Close", "skip"},
                               [&](const char* word) { return button->Name().find(word) != std::string::npos; });
}

List<Ref<Object>> ButtonsOf(const Ref<Object>& popup) {
    List<Ref<Object>> buttons = TappableObjects();
    std::erase_if(buttons, [&](const Ref<Object>& button) { return !button->IsWithin(popup); });
    return buttons;
}

Vec2 Backdrop() {
    return ScreenFraction(0.02f, 0.02f);
}

/// A popup that has been tapped, until it goes.
struct Tapped {
    Ref<Object> popup;
    std::string path;

    bool HasGone() const {
        if (!popup || popup->IsDoomed()) return true;
        const Ref<BaseUI> ui = popup->GetComponent<BaseUI>();
        return ui && ui->IsClosing();
    }
};

/// Says "closed TEMPLATE" for each tapped popup that has gone, so that a script sees what the player was shown.
void SayClosed(Driver& driver, List<Tapped>& tapped) {
    for (const Tapped& each : tapped)
        if (each.HasGone()) driver.print("closed " + each.path);
    std::erase_if(tapped, [](const Tapped& each) { return each.HasGone(); });
}

void Dismiss(Driver& driver, const Words&) {
    driver.GetApp();
    List<Tapped> tapped;
    Ref<Object> last;
    bool lastOffered = false;
    int quiet = 0, tries = 0;
    for (int look = 0; quiet < kQuietLooks; ++look) {
        if (look == kMostLooks) throw Error("{} does not go away", last ? last->Path() : "what covers the screen");
        driver.Wait(kLookSeconds);
        SayClosed(driver, tapped);
        const Ref<Object> popup = FrontPopup();
        const bool blocked = Global().touchPanel && Global().touchPanel->IsActive();
        quiet = popup || blocked ? 0 : quiet + 1;
        if (!popup) continue;
        // A player takes a look at what has just come up before tapping it: a popup that has come to the front, or
        // whose buttons have come up after its opening scene. What it shows a moment later, such as a guide, is then
        // seen whenever the popup came, at a launch or after another popup.
        const bool offers = !ButtonsOf(popup).empty();
        const bool fresh = popup != last || (offers && !lastOffered);
        last = popup;
        lastOffered = offers;
        if (fresh) {
            tries = 0;
            driver.Wait(kFirstLookSeconds - kLookSeconds);
            continue;
        }
        if (const Ref<InputField> field = EmptyFieldOf(popup); field && tries == kPoliteTries) {
            driver.Tap(TapPoint(Ref<Object>(field)).value_or(Backdrop()));
            Input::Post({.kind = InputEvent::Text, .text = kTypedName});
        }
        if (std::ranges::find(tapped, popup, &Tapped::popup) == tapped.end())
            tapped.push_back({popup, PopupTemplate(popup->Name())});
        driver.Tap(WhereToTap(popup, tries++));
    }
    SayClosed(driver, tapped);
}

const DriverCommand kDismiss{"dismiss", 0, 0, Dismiss};

}  // namespace

Ref<Object> FrontPopup() {
    for (Ref<Object> object = Input::HitTest(ScreenFraction(0.5f, 0.5f)); object; object = object->Parent()) {
        if (object->GetComponent<PlaceholderAd>()) return object;
        const Ref<Object> parent = object->Parent();
        if (parent && (parent == Global().UIRoot || parent == Global().UIRoot2)) return object;
    }
    return {};
}

/// Found by the name that its copy keeps: the first template of that name.
std::string PopupTemplate(std::string_view name) {
    static const List<std::string> templates = Templates::All();
    if (name.ends_with(kCloneEnding)) name.remove_suffix(kCloneEnding.size());
    const auto found = std::ranges::find_if(templates, [&](const std::string& path) {
        return path == name || (path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
    });
    return found == templates.end() ? std::string(name) : *found;
}

Ref<InputField> EmptyFieldOf(const Ref<Object>& popup) {
    for (const Ref<InputField>& field : popup->GetComponentsInChildren<InputField>()) {
        if (field->interactable && Trim(field->text).empty() && TapPoint(Ref<Object>(field))) return field;
    }
    return {};
}

Vec2 WhereToTap(const Ref<Object>& popup, int tries) {
    if (tries < kPoliteTries) return WayOutOf(popup);
    const List<Ref<Object>> buttons = ButtonsOf(popup);
    return buttons.empty() ? Backdrop() : TapPoint(buttons[tries % buttons.Count()]).value_or(Backdrop());
}

Vec2 WayOutOf(const Ref<Object>& popup) {
    List<Ref<Object>> buttons = ButtonsOf(popup);
    // Closing a question such as "Quit?" only leads back to what asked it.
    std::ranges::stable_partition(buttons,
                                  [](const Ref<Object>& button) { return button->Name().starts_with("skip"); });
    const auto wayOut = std::ranges::find_if(buttons, IsWayOut);
    return wayOut == buttons.end() ? Backdrop() : TapPoint(*wayOut).value_or(Backdrop());
}

}  // namespace vireo
