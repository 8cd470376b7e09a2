#pragma once

#include "core/reward/Reward.h"
#include "engine/ui/Text.h"

namespace vireo {

/// A tooltip, which the end of any touch closes: "UI/vireopass/showTextObj" and the smaller "showTextObj2".
/// Create it under the tapped control, place and fill it, and call one placement.
class ShowTextObj : public Component {
    COMPONENT(ShowTextObj, Component, jiantou1, jiantou2, m_text, Xpoint)

public:
    /// How far a left or right arrow stands from the middle.
    float Xpoint = 90;

    void ShowText(std::string text);
    void SetPoint(float distance) { Xpoint = distance; }

    // Placements, named for where the arrow is: `Up` is for a bubble below what it explains. All but `LeftDown(x)` pop
    // the bubble in. `raise` lifts the upper arrow clear of the frame.
    void LeftUp(bool popIn = true, bool raise = false);
    void MiddleUp(bool raise = false);
    void RightUp(bool raise = false);
    void LeftDown();
    void LeftDown(float x);
    void MiddleDown();
    void RightDown();

private:
    void Update() override;
    void PointUp(float x, bool raise);
    void PointDown(float x);
    void PopIn();

    Ref<Object> jiantou1;  ///< the upper arrow
    Ref<Object> jiantou2;
    OptionalRef<Text> m_text;
};

/// A tooltip that lists rewards: "UI/vireopass/showBoxes" for `SetReward`, "showBoxes2" for `SetReward2`.
class ShowBoxes : public ShowTextObj {
    COMPONENT(ShowBoxes, ShowTextObj, m_item, m_kuang)

public:
    /// A filled bubble that has yet to be placed; a wide one takes two rows when it must.
    static Ref<ShowBoxes> Create(const List<RewardStep>& rewards, const Ref<Object>& parent, bool isWide = false);

    /// In one row.
    void SetReward(const List<RewardStep>& rewards);
    /// In two rows from five rewards on.
    void SetReward2(const List<RewardStep>& rewards);
    /// Makes room for an avatar after the last entry.
    void AddAvator();
    void RetSetKuangSize();

private:
    void AddEntry(const RewardStep& step, bool alwaysTimes);
    void LayOut(float width, int columns);
    void ShowSeparator(int entry, bool shown) { itemList[entry]->Child(1)->SetActive(shown); }

    /// The model of an entry: an image whose children are the count and the separator that follows it.
    Ref<Object> m_item;
    Ref<Object> m_kuang;
    List<Ref<Object>> itemList;
};

}  // namespace vireo
