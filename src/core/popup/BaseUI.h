#pragma once

#include "core/base/Global.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"

namespace vireo {

/// Base of every popup. Its object is the dimmed backdrop, and the child "bg" is the panel.
/// A subclass that overrides `Awake` or `OnEnable` calls this one's first.
class BaseUI : public Component, public ClickHandler {
    COMPONENT(BaseUI, Component, enableUiAni, isPointer)

public:
    /// The popup that this one covers; it is shown again when this one closes.
    Ref<Object> preObj;
    bool enableUiAni = true;
    /// A tap on the backdrop closes the popup.
    bool isPointer = true;

    /// Closes the popup; further requests are ignored.
    virtual void OnCloseEvent();
    bool IsClosing() const { return isClosing; }

    /// Opens another popup in this one's place, by default under `UIRoot`; closing that brings this one back. One that
    /// is open already comes forward instead, and this one stays (`UIManager::OpenOver`). Gives the copy that shows.
    template <class T = BaseUI>
    Ref<T> OpenOver(std::string_view path, const Ref<Object>& parent = Global().UIRoot) {
        return RequireComponent<T>(OpenInPlace(path, parent));
    }

    /// Lets the screen take no taps for a moment, so that the second tap of a double tap that closed what lay above
    /// it does not reach a button beneath.
    static void IgnoreSecondTap(const Ref<Object>& screen);
    /// Lets nothing take a tap for `seconds`, neither the popups nor the map or board beneath them: for the moment
    /// between a screen that has gone and the one that it leads back to.
    static void HoldTaps(float seconds);
    /// Every popup that opens or comes back while `open` runs ignores the second tap.
    static void OpenInPlaceOfAClosedOne(const std::function<void()>& open);

    static void ShowUiAni(const Ref<Object>& node, float delay, float scale);
    /// Ends with the popup's destruction.
    void HideUiAni(const Ref<Object>& node, float delay, float scale);

    void OnPointerClick(const PointerEvent&) override;
    ACTIONS(BaseUI, &BaseUI::OnCloseEvent)

protected:
    void Awake() override;
    void OnEnable() override;
    /// Destroys the popup that this one covers, so that closing does not bring it back.
    void DropCovered();
    /// Shows the popup that this one covers again; it ignores the second tap.
    void RevealCovered();

    Ref<Object> bg;
    /// Below 1 on a narrow screen.
    float scale = 1;
    bool isClosing = false;

private:
    Ref<Object> OpenInPlace(std::string_view path, const Ref<Object>& parent);
    void CloseAtOnce();
};

/// Ends a click at its object, so that it reaches nothing above.
class SwallowTouch : public Component, public ClickHandler {
    COMPONENT(SwallowTouch, Component)

public:
    void OnPointerClick(const PointerEvent&) override {}
};

}  // namespace vireo
