#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/ui/Input.h"

namespace vireo {

/// Locks a cell's piece in place for one or two hits. It rattles when tapped.
class Cage : public Component, public ClickHandler {
    COMPONENT(Cage, Component, m_skeleton)

public:
    void Init(int level);
    /// Shows a hit that it has survived.
    void DoCage() { m_skeleton->Play("idle2"); }

    int m_level = 0;  ///< hits still needed

private:
    void OnPointerClick(const PointerEvent&) override { m_skeleton->Play(m_level > 1 ? "idle" : "idle2"); }

    Ref<Skeleton> m_skeleton;
};

}  // namespace vireo
