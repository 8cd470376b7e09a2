/*
 * Shows a text with a yes and an optional no; yes closes the box, then runs its callback once.
 */
#include "M3Editer/MessageBox.h"

namespace vireo {

DEFINE_COMPONENT(MessageBox)

void MessageBox::Init(Callback cb, std::string txt) {
    _callback = std::move(cb);
    text->SetText(std::move(txt));
    m_noBtn->SetActive(_callback != nullptr);
}

void MessageBox::onYesEvent() {
    Destroy();
    if (const Callback callback = std::exchange(_callback, nullptr)) callback();
}

}  // namespace vireo
