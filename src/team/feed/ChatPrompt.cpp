#include "team/feed/ChatPrompt.h"

namespace vireo {

DEFINE_COMPONENT(ChatPrompt)

void ChatPrompt::Start() {
    m_closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
    m_sendBtn->OnClick(this, &ChatPrompt::Finish);
    m_input->submitted.Add(this, &ChatPrompt::Finish);
    // A long message wraps, but Enter still sends it.
    m_input->label->wrap = true;
    m_input->BeginEditing();
}

void ChatPrompt::Finish() {
    if (IsClosing()) return;
    OnCloseEvent();
    done(m_input->text);
}

}  // namespace vireo
