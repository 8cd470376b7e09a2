// Components that templates carry to fit themselves to the screen.

#include "core/base/GameConfig.h"
#include "engine/scene/Component.h"
#include "engine/scene/Screen.h"

namespace vireo {
namespace {

/// How far, in design units, something with this much room of its own above it must come down to clear a notch.
float DropBelowNotch(float ownMargin) {
    const float pixels = static_cast<float>(Screen::Height()) - Screen::SafeArea().max.y;
    const float safeInsetTop = ConfigData::designWidth / static_cast<float>(Screen::Width()) * pixels;
    return safeInsetTop > 0 ? safeInsetTop - ownMargin : 0;
}

void LowerTopEdge(const Node& panel, float drop) {
    panel.SetOffsets(panel.OffsetMin(), panel.OffsetMax() - Vec2(0, drop));
}

}  // namespace

/// Keeps a panel's top edge below the notch, and shrinks its children on a narrow screen.
class DisplayHelper2 : public Component {
    COMPONENT(DisplayHelper2, Component)

    void Start() override {
        LowerTopEdge(*this, DropBelowNotch(10));
        for (const Ref<Object>& child : Children()) child->SetScale(child->Scale() * Screen::NarrowFactor());
    }
};
DEFINE_COMPONENT(DisplayHelper2)

/// Keeps a panel's top edge below the notch.
class DisplayHelper3 : public Component {
    COMPONENT(DisplayHelper3, Component)

    void Start() override { LowerTopEdge(*this, DropBelowNotch(20)); }
};
DEFINE_COMPONENT(DisplayHelper3)

/// Moves its object below the notch.
class DisplayItem : public Component {
    COMPONENT(DisplayItem, Component)

    void Start() override { SetAnchoredPosition(AnchoredPosition() - Vec2(0, DropBelowNotch(10))); }
};
DEFINE_COMPONENT(DisplayItem)

/// Shrinks the level's bars and board on a narrow screen.
class UIAdaptor : public Component {
    COMPONENT(UIAdaptor, Component, topBg, gameRoot, toolBg)

    void Start() override {
        const float factor = Screen::NarrowFactor();
        if (factor >= 1) return;
        topBg->SetScale(factor);
        toolBg->SetScale(factor);
        gameRoot->SetScale(0.98f * factor);
    }

    Ref<Object> topBg;
    Ref<Object> gameRoot;
    Ref<Object> toolBg;
};
DEFINE_COMPONENT(UIAdaptor)

}  // namespace vireo
