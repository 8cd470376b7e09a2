#pragma once

#include "engine/scene/Component.h"

namespace vireo {

/// The curtain over every change between the map and a level. It takes all taps from its creation.
class LoadingLayer : public Component {
    COMPONENT(LoadingLayer, Component)

public:
    /// A new "UI/layer/LoadingLayer".
    static Ref<LoadingLayer> Create(const Ref<Object>& parent);

    /// These two fade in and load the scene, which ends the curtain.
    void EnterGame();
    void EnterMain();
    /// For the scene that has just started: fades out, goes, and then runs `action`, which may be empty.
    void Hide(Action action);

private:
    void Awake() override;
    void Leave(std::string scene, float fadeSeconds, float loadDelay);
};

}  // namespace vireo
