#include "engine/anim/Skeleton.h"

namespace vireo {

/// Lets the character at or below its object stand for a second, and then idle.
class RoleAniCtrl : public Component {
    COMPONENT(RoleAniCtrl, Component)

    void Start() override {
        After(1, [this] { GetComponentInChildren<Skeleton>(true)->Play("normal", true); });
    }
};
DEFINE_COMPONENT(RoleAniCtrl)

}  // namespace vireo
