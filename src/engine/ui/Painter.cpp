#include "engine/ui/Painter.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/base/AppLocal.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace vireo {
namespace {

/// What the walks keep from one frame to the next.
struct WalkMemory {
    /// How many graphics the last walk found, for the next list to be made once at its size.
    size_t lastCount = 512;
    /// Whether each class of component draws, known the first time: a dynamic cast of every component that every walk
    /// met cost more than the rest of its work on that component.
    std::unordered_map<const std::type_info*, bool> draws;
    /// The drawing's own list, kept with its room from frame to frame.
    std::vector<ShownGraphic> painted;
};

Graphic* AsGraphic(Component& component, WalkMemory& memory) {
    const auto [known, isNew] = memory.draws.try_emplace(&typeid(component), false);
    if (isNew) known->second = dynamic_cast<Graphic*>(&component) != nullptr;
    return known->second ? static_cast<Graphic*>(&component) : nullptr;
}

/// What an object hands down to its children.
struct Inherited {
    Pen pen;
    Affine hitTransform;
    int order = 0;
    bool takesTaps = true;
};

class Walk {
public:
    /// Fills `shown`, which it empties first.
    explicit Walk(std::vector<ShownGraphic>& shown) : m_shown(shown) {}

    void Run() {
        m_shown.clear();
        m_shown.reserve(m_memory.lastCount);
        Visit(*Scene::Root(), {.pen = {.clip = m_screen}});
        const auto byOrder = [](const ShownGraphic& a, const ShownGraphic& b) { return a.order < b.order; };
        if (!std::is_sorted(m_shown.begin(), m_shown.end(), byOrder))
            std::stable_sort(m_shown.begin(), m_shown.end(), byOrder);
        m_memory.lastCount = m_shown.size();
    }

private:
    void Visit(const Object& object, Inherited state) {
        if (!object.IsActiveSelf() || object.IsAwaitingStart()) return;
        const Affine toParent = object.ToParent();
        state.pen.transform = state.pen.transform * toParent;
        state.hitTransform = state.hitTransform * toParent;
        if (std::abs(state.hitTransform.Determinant()) < 1e-8f) return;
        if (const auto order = object.SortingOrder()) {
            // What is lifted out of the drawing order is lifted out of the masks too.
            state.order = *order;
            state.pen.clip = m_screen;
        }

        bool masks = false;
        for (const auto& component : object.ComponentList()) {
            if (component->IsEnabled()) masks |= Apply(*component, state);
        }
        for (const auto& component : object.ComponentList()) {
            Graphic* graphic = component->IsEnabled() ? AsGraphic(*component, m_memory) : nullptr;
            if (graphic) Add(*graphic, state);
        }
        if (masks) state.pen.clip = state.pen.clip.Intersect(state.pen.transform.Bounds(object.LocalRect()));
        if (state.pen.clip.IsEmpty()) return;
        for (const auto& child : object.ChildList()) Visit(*child, state);
    }

    /// True for a mask.
    static bool Apply(const Component& component, Inherited& state) {
        const ComponentClass* componentClass = &component.GetClass();
        if (componentClass == &CanvasGroup::Class()) {
            const auto& group = static_cast<const CanvasGroup&>(component);
            state.pen.tint.a *= Clamp01(group.alpha);
            state.takesTaps &= group.blocksRaycasts;
        } else if (componentClass == &Button::Class()) {
            const auto& button = static_cast<const Button&>(component);
            state.pen.transform = state.pen.transform * Affine::From({}, 0, Vec2(button.DrawnScale()));
            state.pen.grey |= !button.interactable && button.greyWhenDisabled && !button.disabledSprite;
        }
        return componentClass == &Mask::Class();
    }

    void Add(Graphic& graphic, const Inherited& state) {
        Pen pen = state.pen;
        pen.tint = pen.tint * graphic.color;
        pen.grey |= graphic.grey;
        pen.additive = graphic.additive;
        if (graphic.clipTo)
            pen.clip = pen.clip.Intersect(graphic.clipTo->ToCanvas().Bounds(graphic.clipTo->LocalRect()));
        m_shown.push_back({&graphic, pen, state.hitTransform, state.order, state.takesTaps && graphic.raycast});
    }

    const Rect m_screen = Scene::Root()->LocalRect();
    WalkMemory& m_memory = AppLocal<WalkMemory>();
    std::vector<ShownGraphic>& m_shown;
};

/// The picture that a disabled button shows in place of its image's.
Sprite StandIn(const Graphic& graphic) {
    if (!graphic.raycast) return {};
    const Ref<Button> button = graphic.GetComponent<Button>();
    return button && !button->interactable ? button->disabledSprite : Sprite();
}

}  // namespace

std::vector<ShownGraphic> ListShownGraphics() {
    std::vector<ShownGraphic> shown;
    Walk(shown).Run();
    return shown;
}

void PaintScene(DrawList& list) {
    std::vector<ShownGraphic>& painted = AppLocal<WalkMemory>().painted;
    Walk(painted).Run();
    for (const ShownGraphic& shown : painted) {
        if (shown.pen.tint.a <= 0) continue;
        if (const Sprite standIn = StandIn(*shown.graphic)) {
            list.AddSprite(shown.pen, standIn, shown.graphic->LocalRect());
        } else {
            Guarded([&] { shown.graphic->Draw(list, shown.pen); });
        }
    }
}

}  // namespace vireo
