#pragma once

#include "core/popup/BaseUI.h"

namespace vireo {

/// Base of the two popups on which a level can be given up. When that would cost a win streak or book points, their
/// first panel gives way to a warning.
class GiveUpLayer : public BaseUI {
    COMPONENT(GiveUpLayer, BaseUI, m_pane11, m_panel2)

protected:
    /// True when it has shown the warning, so that giving up takes another tap.
    bool WarnOnce();

private:
    Ref<Object> m_pane11, m_panel2;
};

}  // namespace vireo
