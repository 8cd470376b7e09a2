#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vireo {

/// A group's scenery, icon and name, wherever the group is presented.
class PasterCover : public Component {
    COMPONENT(PasterCover, Component, topBgSprites, ribbonSprites, topBgImage, iconImage, ribbonImage, detailText)

public:
    void Show(int group);

private:
    List<Sprite> topBgSprites;
    List<Sprite> ribbonSprites;
    Ref<Image> topBgImage;
    Ref<Image> iconImage;
    Ref<Image> ribbonImage;
    Ref<Text> detailText;
};

}  // namespace vireo
