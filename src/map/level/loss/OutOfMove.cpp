#include "engine/Engine.h"

namespace vireo {

/// The banner that slides through when the moves have run out.
class OutOfMove : public Component {
    COMPONENT(OutOfMove, Component)

    void Start() override {
        constexpr float kOvershoot = 0.8f;
        Tween slide(this);
        slide.Wait(0.1f).MoveY(0, 0.4f).Eased(Ease::OutBack, kOvershoot).Wait(0.6f);
        slide.MoveY(-800, 0.4f).Eased(Ease::InBack, kOvershoot).ThenDestroy();
    }
};
DEFINE_COMPONENT(OutOfMove)

}  // namespace vireo
