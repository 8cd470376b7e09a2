#pragma once

#include "board/level/GuideConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vireo {

/// The overlay of every tutorial: a dark panel with lit holes, a speech frame, a pointing hand and an arrow.
/// Positions are local to the overlay unless said otherwise.
class GuideCtrl : public Component, public ClickHandler {
    COMPONENT(GuideCtrl, Component, m_maskRoot, m_ceil, m_tapHint, m_kuangBg, m_contentText, m_handObj, m_panel,
              m_jiantouObj, m_targetBtn, m_skipBtn)

public:
    /// A new "guide/GuideMaskPanel".
    static Ref<GuideCtrl> Create(const Ref<Object>& parent);

    /// `onClosed` runs when a tap, or the hole's button, has closed the overlay.
    void SetTxt(std::string text, Action onClosed = {});
    /// Pops the speech frame in. With `isTap`, a tap anywhere closes the overlay.
    void Show(bool isTap, Vec2 framePosition);
    /// Without the frame, blocking all but the hole of `AddCeilRectAndClick`.
    void ShowNoFrame(Action onClosed);
    /// Whether the panel blocks what lies below, holes included.
    void SetPanelRaycastTarget(bool blocks) { m_panel->raycast = blocks; }
    /// Neither frame nor darkness.
    void HidePanelBg();

    /// A hole of one board cell.
    void AddCeil(Vec2 position);
    void AddCeilRect(Vec2 position, Vec2 size);
    /// A hole that closes the overlay when tapped.
    void AddCeilRectAndClick(Vec2 position, Vec2 size);
    void ClearMask() { m_maskRoot->DestroyChildren(); }

    void SetHandPos(Vec2 position, HandDirection direction);
    /// Shows the arrow in place of the hand. Unturned, it points up.
    void SetJiantou(Vec2 worldPosition);
    void SetJiantouLocal(Vec2 position);
    void SetJiantouRotation(float degrees) { m_jiantouObj->SetRotation(degrees); }

    /// For a frame that waits for a tap with no hand or arrow to say so.
    void ShowTapHint(bool shown) { m_tapHint->SetActive(shown); }

    /// Shows the skip button.
    void SetSkipAction(Action onSkip);
    void OnSkipClick();
    void OnPointerClick(const PointerEvent&) override;

    Ref<Object> m_kuangBg;
    Ref<Object> m_handObj;
    Ref<Object> m_jiantouObj;

private:
    void Awake() override;
    void Start() override;
    Ref<Object> AddHole(Vec2 position);
    void Close();

    Ref<Object> m_maskRoot;
    Ref<Object> m_ceil;
    Ref<Object> m_tapHint;
    Ref<Text> m_contentText;
    Ref<Graphic> m_panel;
    Ref<Button> m_targetBtn;
    Ref<Button> m_skipBtn;
    Action m_callBack;
    Action m_skipBack;
    bool m_showTap = false;
};

}  // namespace vireo
