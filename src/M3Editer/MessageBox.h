#pragma once

#include "engine/ui/Text.h"

namespace vireo {

/// The editor's question or notice.
class MessageBox : public Component {
    COMPONENT(MessageBox, Component, text, m_noBtn)

public:
    using Callback = Action;

    /// Without a callback it is a notice, which has nothing to refuse.
    void Init(Callback cb, std::string txt);
    void onYesEvent();
    void onNoEvent() { Destroy(); }

private:
    ACTIONS(MessageBox, &MessageBox::onYesEvent, &MessageBox::onNoEvent)

    Ref<Text> text;
    Ref<Object> m_noBtn;
    Callback _callback;
};

}  // namespace vireo
