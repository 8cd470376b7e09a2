#include "core/popup/BaseUI.h"
#include "engine/ui/Button.h"

namespace vireo {

/// A popup that only explains: all it does is close.
class InstructionsLayer : public BaseUI {
    COMPONENT(InstructionsLayer, BaseUI, closeBtn)

    void Start() override { closeBtn->OnClick(this, &InstructionsLayer::OnCloseEvent); }

    Ref<Button> closeBtn;
};
DEFINE_COMPONENT(InstructionsLayer)

}  // namespace vireo
