#include "engine/base/Strings.h"
#include "engine/ui/controls/InputField.h"
#include "team/page/TeamControl.h"
#include "team/page/TeamForm.h"

namespace vireo {

/// Keeps the text input on its object to English letters, digits and blanks.
class CheckInput : public Component {
    COMPONENT(CheckInput, Component, form)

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
        constexpr std::string_view kTip = "This character is not supported!";
        form ? form->ShowTip(std::string(kTip)) : TeamControl::ShowTipUnder(std::string(kTip), Ref<Object>(this));
    }

    Ref<InputField> inputField;
    /// The form whose field this is, whose tips have their own place.
    OptionalRef<TeamForm> form;
};
DEFINE_COMPONENT(CheckInput)

}  // namespace vireo
