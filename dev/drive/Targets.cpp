#include "drive/Targets.h"

#include <ranges>

#include <fnmatch.h>

#include "core/popup/UIManager.h"
#include "engine/base/Required.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Text.h"

namespace vireo {
namespace {

Vec2 CentreOf(const Ref<Object>& object) {
    return Screen::FromCanvas(object->ToCanvas() * object->LocalRect().Centre());
}

/// Scripts count y from the top, as pictures do.
Vec2 FlipY(Vec2 point) {
    return {point.x, static_cast<float>(Screen::Height()) - point.y};
}

std::optional<Vec2> AsPoint(const Word& word) {
    const auto numbers = Split(word.text, ',');
    if (word.quoted || numbers.Count() != 2) return std::nullopt;
    return FlipY({ParseFloat(numbers[0]), ParseFloat(numbers[1])});
}

bool IsSeen(const ShownGraphic& shown) {
    const Rect bounds = shown.pen.transform.Bounds(shown.graphic->LocalRect());
    return (shown.pen.tint.a > 0.01f || shown.takesTaps) && !bounds.Intersect(shown.pen.clip).IsEmpty();
}

std::string TextOf(const ShownGraphic& shown) {
    const auto* text = dynamic_cast<const Text*>(shown.graphic);
    return text ? text->PlainText() : "";
}

std::string ShortPath(const Ref<Object>& object) {
    return Replace(object->Path(), "(Clone)", "");
}

bool Matches(const std::string& pattern, const std::string& text) {
    return pattern == text || (pattern.find('*') != pattern.npos && fnmatch(pattern.c_str(), text.c_str(), 0) == 0);
}

Ref<Object> HandlerOf(const Ref<Object>& object) {
    // The innermost of the three families is what a player would say was touched.
    Ref<Object> nearest;
    for (const auto& handler :
         {FindHandler<ClickHandler>(object), FindHandler<PressHandler>(object), FindHandler<DragHandler>(object)}) {
        if (handler && (!nearest || handler->IsWithin(nearest))) nearest = handler;
    }
    return nearest;
}

List<Ref<Object>> FindShown(const Word& target, std::span<const ShownGraphic> graphics) {
    const std::string pathEnd = "/" + Replace(target.text, "(Clone)", "");
    const std::string name = pathEnd.substr(pathEnd.rfind('/') + 1);
    List<Ref<Object>> found;
    for (const ShownGraphic& shown : std::views::reverse(graphics)) {
        if (!IsSeen(shown)) continue;
        if (target.quoted) {
            const std::string text = TextOf(shown);
            if (!text.empty() && Matches(target.text, text)) found.push_back(shown.graphic);
            continue;
        }
        // An object is on screen when something in it is.
        for (Ref<Object> object = shown.graphic; object; object = object->Parent()) {
            if (!object->Name().starts_with(name) || found.Contains(object)) continue;
            if (("/" + ShortPath(object)).ends_with(pathEnd)) found.push_back(object);
        }
    }
    return found;
}

/// `TapPoint` among the graphics shown, which one walk of the scene lists for all the objects that a question asks of.
std::optional<Vec2> TapPoint(const Ref<Object>& object, std::span<const ShownGraphic> graphics) {
    const Ref<Object> handler = HandlerOf(object);
    // The middle first; a part that peeps out from under something else will also do.
    for (const Vec2& part :
         {Vec2(0.5f, 0.5f), {0.5f, 0.15f}, {0.5f, 0.85f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.03f, 0.03f}}) {
        const Rect rect = object->LocalRect();
        Vec2 point = Screen::FromCanvas(object->ToCanvas() * (rect.min + rect.Size() * part));
        const Ref<Object> hit = Input::HitTest(point, graphics);
        if (!hit) continue;
        const bool reachesHandler = handler && HandlerOf(hit) == handler;
        if (reachesHandler || (handler != object && hit->IsWithin(object))) return point;
    }
    return std::nullopt;
}

/// The popup that the object is part of, or none for the scene's own objects.
Ref<Object> ScreenOf(const Ref<Object>& object) {
    for (const Ref<Object>& screen : UIManager::OpenScreens()) {
        if (object->IsWithin(screen)) return screen;
    }
    return {};
}

}  // namespace

List<Ref<Object>> FindShown(const Word& target) {
    return FindShown(target, ListShownGraphics());
}

std::optional<Vec2> TapPoint(const Ref<Object>& object) {
    return TapPoint(object, ListShownGraphics());
}

std::optional<Vec2> TapPoint(const Word& target) {
    if (const auto point = AsPoint(target)) return point;
    const auto graphics = ListShownGraphics();
    // The frontmost popup's words first, as a player reads them, and then those of the screens behind it. Within one,
    // a button's label wins over the same words on a panel that merely swallows taps.
    List<Ref<Object>> objects = FindShown(target, graphics);
    List<Ref<Object>> screens;
    for (const Ref<Object>& object : objects) {
        if (const Ref<Object> screen = ScreenOf(object); !screens.Contains(screen)) screens.push_back(screen);
    }
    std::ranges::stable_sort(objects, {}, [&](const Ref<Object>& o) {
        return std::pair{screens.IndexOf(ScreenOf(o)), !o->GetComponentInParent<Button>()};
    });
    for (const Ref<Object>& object : objects) {
        if (const auto point = TapPoint(object, graphics)) return point;
    }
    return std::nullopt;
}

Vec2 ScreenPoint(const Word& target) {
    if (const auto point = TapPoint(target)) return *point;
    const auto objects = FindShown(target);
    if (objects.empty()) throw Error("{} is not on screen", target.text);
    return CentreOf(objects[0]);
}

List<Ref<Object>> TappableObjects() {
    const auto graphics = ListShownGraphics();
    List<Ref<Object>> handlers;
    for (const ShownGraphic& shown : graphics) {
        const Ref<Object> handler =
            shown.takesTaps && IsSeen(shown) ? FindHandler<ClickHandler>(shown.graphic) : nullptr;
        if (handler && !handlers.Contains(handler)) handlers.Insert(0, handler);
    }
    std::erase_if(handlers, [&](const Ref<Object>& handler) { return !TapPoint(handler, graphics); });
    return handlers;
}

List<std::string> DescribeScreen() {
    List<std::string> lines{"scene " + Scene::Name()};
    const auto describe = [&](std::string_view kind, std::string_view what, Vec2 point) {
        lines.push_back(fmt::format("{} {} at {:.0f},{:.0f}", kind, what, FlipY(point).x, FlipY(point).y));
    };
    for (const ShownGraphic& shown : ListShownGraphics()) {
        const std::string text = IsSeen(shown) ? Replace(TextOf(shown), "\n", "\\n") : "";
        if (!text.empty()) describe("text", '"' + text + '"', CentreOf(shown.graphic));
    }
    for (const Ref<Object>& object : TappableObjects())
        describe("tap", ShortPath(object), Required(TapPoint(object), "a tap point"));
    return lines;
}

}  // namespace vireo
