#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vireo {

/// One task's row on the rescue board. A tap claims it, or says what is missing.
class AnimalTaskItem : public Component {
    COMPONENT(AnimalTaskItem, Component, iconImage, detailText, needText, barImage, lockPanel, claimObj, scoreText,
              gouObj, kuangSprs)

public:
    /// Shows task `index` of the week as it stands on that page.
    void Init(int page, int index);

private:
    enum class State { Locked, InProgress, Claimable, Claimed };

    void Awake() override;
    State StateOn(int page) const;
    void Show(State state);
    void OnClickEvent();
    void Claim();
    void ShowTip();

    Ref<Image> iconImage;
    Ref<Text> detailText;
    Ref<Text> needText;
    /// Its parent is the bar's frame.
    Ref<Image> barImage;
    Ref<Object> lockPanel;
    Ref<Object> claimObj;
    /// Its parent is the score's badge.
    Ref<Text> scoreText;
    Ref<Object> gouObj;
    /// The usual frame, and that of a row to claim.
    List<Sprite> kuangSprs;

    int curIndex = 0;
    int cur_type = 0;
    State m_state = State::Locked;
};

}  // namespace vireo
