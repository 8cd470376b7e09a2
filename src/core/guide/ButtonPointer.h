#pragma once

#include "core/guide/GuideCtrl.h"

namespace vireo {

/// A tutorial overlay with an arrow at one button, which it lifts above its darkness so that nothing else can be
/// tapped.
class ButtonPointer {
public:
    /// With `onTapElsewhere`, a tap beside the button runs it, and it must call `Hide`.
    /// A button that is out of sight gets no pointer: the player could never get past it.
    void Show(const Ref<Object>& button, std::string text, Action onTapElsewhere = {});
    /// Gives the button back; harmless when nothing is shown.
    void Hide();

private:
    Ref<GuideCtrl> gradeTip;
    Ref<Object> m_button;
    Ref<Object> parentTran;
    int m_siblingIndex = 0;
};

/// Ends `seconds` after the last popup has closed.
Routine AfterPopups(float seconds);

}  // namespace vireo
