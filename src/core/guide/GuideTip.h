#pragma once

#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace vireo {

/// A notice in a bubble, which a tap anywhere closes. `Utils::ShowGuideTip` opens it.
class GuideTip : public Component, public ClickHandler {
    COMPONENT(GuideTip, Component, kuangObj, detailText)

public:
    void SetText(std::string text) { detailText->SetText(std::move(text)); }
    void OnPointerClick(const PointerEvent&) override;

private:
    void Start() override;

    Ref<Object> kuangObj;
    Ref<Text> detailText;
    bool isPoint = false;
};

/// A toast, which stands as long as its text takes to read, then rises, fades and removes itself.
/// `Utils::ShowGuideTip2` opens it.
class ShowTextCtrl : public Component {
    COMPONENT(ShowTextCtrl, Component, detailText)

public:
    void SetText(std::string text) { detailText->SetText(std::move(text)); }

private:
    void Start() override;

    Ref<Text> detailText;
};

}  // namespace vireo
