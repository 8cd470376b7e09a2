#include "team/feed/ChatPrompt.h"

#include "engine/text/Fonts.h"
#include "team/page/TeamControl.h"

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
    // The prompt stays, with what was typed, for the player to mend.
    if (!AppLocal<Fonts>().DrawsAll(m_input->text)) {
        m_input->BeginEditing();
        return TeamControl::ShowTipUnder("This message holds characters that cannot be shown.", Ref<Object>(m_sendBtn));
    }
    OnCloseEvent();
    done(m_input->text);
}

}  // namespace vireo
