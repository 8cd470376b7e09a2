#pragma once

#include "engine/scene/Component.h"

namespace vireo {

class Skeleton;

/// The animated face of a special piece: it pops in, fidgets while the piece rests and leans into its falls.
class ElementSpecialCtrl : public Component {
    COMPONENT(ElementSpecialCtrl, Component, spineAni, type)

public:
    void SetCreation();
    void SetIdle();
    /// The TNT and the light ball fall as they are.
    void SetFall();

private:
    void Awake() override;

    Ref<Skeleton> spineAni;
    int type = 0;  ///< a `SpecialType`
};

}  // namespace vireo
