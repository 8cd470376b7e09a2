#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vireo {

/// One card of the album, "Prefabs/item": out of a pack, or in its place on its group's page.
class PasterItemCtrl : public Component {
    COMPONENT(PasterItemCtrl, Component, starColorSprites, starGreySprites, caidaiSprites, m_icon, m_starImage,
              m_caidai, m_detail, m_detail2, m_goldkuang, m_new)

public:
    void Init(int group, int index);
    /// The empty place of a card that has yet to be found.
    void InitMissing(int group, int index) { ShowOutline(group, index, starGreySprites); }
    void IsNew(bool isNew) { m_new->SetActive(isNew); }
    int GetStar() const { return m_star; }

private:
    /// What is known of a card whether it is owned or not: its name, stars and gold frame.
    void ShowOutline(int group, int index, const List<Sprite>& stars);

    List<Sprite> starColorSprites;
    List<Sprite> starGreySprites;
    List<Sprite> caidaiSprites;
    Ref<Image> m_icon;
    Ref<Image> m_starImage;
    Ref<Image> m_caidai;
    /// The name of a missing card, and the one on the ribbon.
    Ref<Text> m_detail, m_detail2;
    Ref<Object> m_goldkuang;
    Ref<Object> m_new;
    int m_star = 0;
};

}  // namespace vireo
