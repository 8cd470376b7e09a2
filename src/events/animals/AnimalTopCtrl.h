#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vireo {

/// The toast that drops in when a rescue task reaches its need. It removes itself.
class AnimalTopCtrl : public Component {
    COMPONENT(AnimalTopCtrl, Component, avatorImage, iconImage, barImage, numText, detailText, gouObj, barBgObj,
              avatorSprites)

public:
    /// `curNum` is the amount just added.
    void Init(int type, int curNum, int need);
    void SetDetail(std::string detail) { detailText->SetText(std::move(detail)); }

private:
    void Start() override;
    Routine FillBar();

    Ref<Image> avatorImage;
    Ref<Image> iconImage;
    Ref<Image> barImage;
    Ref<Text> numText;
    Ref<Text> detailText;
    Ref<Object> gouObj;
    Ref<Object> barBgObj;
    List<Sprite> avatorSprites;
    int needCount = 1;
    int startCount = 0;
};

}  // namespace vireo
