#pragma once

#include "core/Core.h"
#include "engine/ui/controls/InputField.h"

namespace vireo {

/// Takes a chat message from the keyboard.
class ChatPrompt : public BaseUI {
    COMPONENT(ChatPrompt, BaseUI, m_input, m_sendBtn, m_closeBtn)

public:
    /// The text as typed, on Enter or the send button.
    Signal<std::string> done;

    /// Starts with `text` typed, such as a line that could not be sent.
    void Prefill(std::string_view text) { m_input->SetText(text); }

private:
    void Start() override;
    void Finish();

    Ref<InputField> m_input;
    Ref<Button> m_sendBtn;
    Ref<Button> m_closeBtn;
};

}  // namespace vireo
