#pragma once

#include "engine/Engine.h"
#include "team/client/Records.h"

namespace vireo {

/// A gift that a member's purchase gave to the team. Each member claims it once on a device; the server is not told.
class OrderItem : public Component {
    COMPONENT(OrderItem, Component, claimBtn, nameText, goldObj, giftObj)

public:
    /// An order of an unknown kind gets no row.
    static Ref<OrderItem> Create(const MyTeam::OrderInfo& info, const Ref<Object>& parent);

private:
    void InitData(const MyTeam::OrderInfo& info);
    void ShowClaimed();
    void OnClaimEvent();
    void FlyLives(int minutes);

    Ref<Button> claimBtn;
    Ref<Text> nameText;
    /// The claimed mark.
    Ref<Object> goldObj;
    Ref<Object> giftObj;
    MyTeam::OrderInfo m_info;
};

}  // namespace vireo
