#pragma once

#include "team/client/Records.h"
#include "team/widgets/Rows.h"

namespace vireo {

/// Base of a leaderboard's row. A tap offers to look at its team.
class BoardRow : public RankedRow {
    COMPONENT(BoardRow, RankedRow, m_teamText, m_logoImage, m_scoreText)

protected:
    void Start() override;
    /// A row without a team cannot be tapped.
    void ShowTeam(int teamId, const std::string& name, std::string_view logo);

    Ref<Text> m_teamText;
    Ref<Image> m_logoImage;
    Ref<Text> m_scoreText;

private:
    void ShowBubble();

    int m_teamId = 0;
};

class PlayerItem : public BoardRow {
    COMPONENT(PlayerItem, BoardRow, m_nameText, m_nameText2, teamPos, noteamPos)

public:
    void Init(int index, const MyTeam::PlayerInfo& info);

private:
    Ref<Text> m_nameText, m_nameText2;
    /// Where the name stands above a team's name, and alone.
    Ref<Object> teamPos, noteamPos;
};

class BoardTeamItem : public BoardRow {
    COMPONENT(BoardTeamItem, BoardRow, m_capacityText, m_ownbgSpr, m_otherbgSpr)

public:
    void Init(int index, const MyTeam::TeamData& info);
    /// The background of the player's own team, and that of any other.
    void SetOwner() { RequireComponent<Image>(this)->SetSprite(m_ownbgSpr); }
    void NotOwner() { RequireComponent<Image>(this)->SetSprite(m_otherbgSpr); }

private:
    Ref<Text> m_capacityText;
    Sprite m_ownbgSpr, m_otherbgSpr;
};

}  // namespace vireo
