#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vireo {

inline constexpr int kSuperBallWins = 10;

/// Shows the wins counted towards the super ball, as "7/10", less those that have yet to fly in.
void ShowSuperBallCount(Image& loadBar, Text& numText);

/// The map's button of Varad Ezor.
class SuperBallBtn : public Component {
    COMPONENT(SuperBallBtn, Component, numText, loadBar, iconSpine)

public:
    void UpdateUI();

private:
    void Start() override;
    void OnShowLayer();

    Ref<Text> numText;
    Ref<Image> loadBar;
    Ref<Skeleton> iconSpine;
};

}  // namespace vireo
