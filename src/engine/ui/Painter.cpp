#include "engine/ui/Painter.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace vireo {
namespace {

/// What an object hands down to its children.
struct Inherited {
    Pen pen;
    Affine hitTransform;
    int order = 0;
    bool takesTaps = true;
};

class Walk {
public:
    std::vector<ShownGraphic> Run() {
        m_shown.reserve(512);
        Visit(*Scene::Root(), {.pen = {.clip = m_screen}});
        const auto byOrder = [](const ShownGraphic& a, const ShownGraphic& b) { return a.order < b.order; };
        if (!std::is_sorted(m_shown.begin(), m_shown.end(), byOrder))
            std::stable_sort(m_shown.begin(), m_shown.end(), byOrder);
        return std::move(m_shown);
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
            auto* graphic = component->IsEnabled() ? dynamic_cast<Graphic*>(component.get()) : nullptr;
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
    std::vector<ShownGraphic> m_shown;
};

/// The picture that a disabled button shows in place of its image's.
Sprite StandIn(const Graphic& graphic) {
    if (!graphic.raycast) return {};
    const Ref<Button> button = graphic.GetComponent<Button>();
    return button && !button->interactable ? button->disabledSprite : Sprite();
}

}  // namespace

std::vector<ShownGraphic> ListShownGraphics() {
    return Walk().Run();
}

void PaintScene(DrawList& list) {
    for (const ShownGraphic& shown : ListShownGraphics()) {
        if (shown.pen.tint.a <= 0) continue;
        if (const Sprite standIn = StandIn(*shown.graphic)) {
            list.AddSprite(shown.pen, standIn, shown.graphic->LocalRect());
        } else {
            Guarded([&] { shown.graphic->Draw(list, shown.pen); });
        }
    }
}

}  // namespace vireo
