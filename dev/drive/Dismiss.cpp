// The command that closes popups as a player would.

#include "core/base/Global.h"
#include "drive/Targets.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Input.h"
#include "standins/platform/PlaceholderAd.h"

namespace vireo {
namespace {

constexpr double kLookSeconds = 0.5;
/// Fly-ins and the popup queue leave gaps between one popup and the next.
constexpr int kQuietLooks = 4;
constexpr int kMostLooks = 360;
/// How often to try the polite ways out of one popup before pressing its other buttons.
constexpr int kPoliteTries = 6;

Vec2 ScreenFraction(float x, float y) {
    return Vec2(Screen::Width(), Screen::Height()) * Vec2(x, y);
}

/// The ad, or the child of a UI root, that covers the middle of the screen.
Ref<Object> FrontPopup() {
    for (Ref<Object> object = Input::HitTest(ScreenFraction(0.5f, 0.5f)); object; object = object->Parent()) {
        if (object->GetComponent<PlaceholderAd>()) return object;
        const Ref<Object> parent = object->Parent();
        if (parent && (parent == Global().UIRoot || parent == Global().UIRoot2)) return object;
    }
    return {};
}

bool IsWayOut(const Ref<Object>& button) {
    return std::ranges::any_of(std::array{"close", "Close", "skip"},
                               [&](const char* word) { return button->Name().find(word) != std::string::npos; });
}

/// A close button, else the backdrop; when those lead nowhere, each of the popup's buttons in turn.
Vec2 WhereToTap(const Ref<Object>& popup, int tries) {
    List<Ref<Object>> buttons = TappableObjects();
    std::erase_if(buttons, [&](const Ref<Object>& button) { return !button->IsWithin(popup); });
    const Vec2 backdrop = ScreenFraction(0.02f, 0.02f);
    if (tries >= kPoliteTries && !buttons.empty()) return TapPoint(buttons[tries % buttons.Count()]).value_or(backdrop);
    const auto wayOut = std::ranges::find_if(buttons, IsWayOut);
    return wayOut == buttons.end() ? backdrop : TapPoint(*wayOut).value_or(backdrop);
}

void Dismiss(Driver& driver, const Words&) {
    driver.GetApp();
    Ref<Object> last;
    int quiet = 0, tries = 0;
    for (int look = 0; quiet < kQuietLooks; ++look) {
        if (look == kMostLooks) throw Error("{} does not go away", last ? last->Path() : "what covers the screen");
        driver.Wait(kLookSeconds);
        const Ref<Object> popup = FrontPopup();
        const bool blocked = Global().touchPanel && Global().touchPanel->IsActive();
        quiet = popup || blocked ? 0 : quiet + 1;
        if (!popup) continue;
        tries = popup == last ? tries + 1 : 0;
        last = popup;
        driver.Tap(WhereToTap(popup, tries));
    }
}

const DriverCommand kDismiss{"dismiss", 0, 0, Dismiss};

}  // namespace
}  // namespace vireo
