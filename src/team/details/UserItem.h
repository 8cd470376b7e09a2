#pragma once

#include "team/client/Records.h"
#include "team/widgets/Rows.h"

namespace vireo {

/// A member's row in the team details. The rows slide in one after another.
class UserItem : public RankedRow {
    COMPONENT(UserItem, RankedRow, m_nameText, m_nameText2, m_levelText, m_leader, m_ownbgSpr, m_bgImage, helpText)

public:
    void InitData(int index, const MyTeam::UserInfo& member);
    /// This is the player.
    void SetOwner() { m_bgImage->SetSprite(m_ownbgSpr); }
    /// Makes the row tappable.
    void SetSetAction(Action action);
    /// Offers to kick the member out.
    void ShowKickBubble();

private:
    void Start() override;

    Ref<Text> m_nameText, m_nameText2;
    Ref<Text> m_levelText;
    Ref<Object> m_leader;
    Sprite m_ownbgSpr;
    Ref<Image> m_bgImage;
    Ref<Text> helpText;
    int m_index = 0;
    int m_userId = 0;
};

}  // namespace vireo
