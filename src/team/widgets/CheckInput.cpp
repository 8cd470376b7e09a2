#include "engine/base/Strings.h"
#include "engine/ui/controls/InputField.h"
#include "team/page/TeamControl.h"

namespace vireo {

/// Keeps the text input on its object to English letters, digits and blanks.
class CheckInput : public Component {
    COMPONENT(CheckInput, Component)

    void Start() override {
        inputField = RequireComponent<InputField>(this);
        inputField->changed.Add(this, &CheckInput::OnChanged);
    }

    static bool IsAllowed(char32_t code) {
        return code == ' ' || (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
               (code >= 'a' && code <= 'z');
    }

    /// Everything from the first unsupported character on goes.
    void OnChanged() {
        const std::u32string typed = DecodeUtf8(inputField->text);
        const auto unsupported = std::ranges::find_if_not(typed, IsAllowed);
        if (unsupported == typed.end()) return;
        inputField->SetText(EncodeUtf8({typed.begin(), unsupported}));
        TeamControl::ShowTipUnder("This character is not supported!", Ref<Object>(this));
    }

    Ref<InputField> inputField;
};
DEFINE_COMPONENT(CheckInput)

}  // namespace vireo
