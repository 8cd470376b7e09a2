#pragma once

#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace vireo {

/// Text that the player types; it shrinks to fit. Its tag also gives the object an `Image`.
class InputField : public Component, public PressHandler, public KeyHandler {
    COMPONENT(InputField, Component, text, limit, multiLine, interactable, label, placeholder, caret)

public:
    static constexpr bool kIsWidget = true;
    static constexpr const char* kCompanion = "Image";

    /// Setting the field tells nobody; `SetText` does.
    std::string text;
    /// In characters; 0 sets none.
    int limit = 0;
    /// Enter breaks the line instead of submitting.
    bool multiLine = false;
    bool interactable = true;
    Ref<Text> label;
    /// Shown while the text is empty.
    OptionalRef<Text> placeholder;
    /// A child of the label.
    Ref<Object> caret;

    /// After typing and after `SetText`, when the text is another than before.
    Signal<std::string> changed;
    /// Enter was pressed.
    Signal<std::string> submitted;
    /// The keyboard has left the field, in whatever way.
    Signal<std::string> editingEnded;

    /// Cuts the text to the limit and drops control characters.
    void SetText(std::string_view newText);
    /// Takes the keyboard, with the caret at the end.
    void BeginEditing();
    void EndEditing();
    bool IsEditing() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnText(std::string_view utf8) override;
    void OnKey(std::string_view name) override;
    void OnFocusLost() override { editingEnded(text); }

private:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    int Length() const;
    /// Puts as much of `typed` as is allowed in the place of a range of characters.
    void Splice(int first, int end, std::string_view typed);
    void MoveCaret(int index);
    /// The caret's place so many lines up, and `across` units to the right.
    int IndexBeside(float across, int linesUp) const;
    void Enter();

    int m_caretIndex = 0;
    double m_blinkStart = 0;
};

}  // namespace vireo
