/*
 * Fills the rows of the player and team leaderboards. Each Init hands its team to ShowTeam, which
 * keeps the id for a later tap; ShowBubble then passes it to a bubble that opens the team's
 * details.
 */
#include "team/boards/BoardRows.h"

#include "engine/base/Strings.h"
#include "team/TeamLogo.h"
#include "team/TeamRules.h"
#include "team/details/TeamInfo.h"

namespace vireo {

/// The bubble that leads from a row to its team's details.
class ViewTeam : public RowBubble {
    COMPONENT(ViewTeam, RowBubble)

    void OnView(int teamId, const std::string&) override { TeamInfo::Open()->InitOtherTeamInfo(teamId); }
};
DEFINE_COMPONENT(ViewTeam)
DEFINE_COMPONENT(BoardRow)
DEFINE_COMPONENT(PlayerItem)
DEFINE_COMPONENT(BoardTeamItem)

void BoardRow::Start() {
    RequireComponent<Button>(this)->OnClick(this, &BoardRow::ShowBubble);
}

void BoardRow::ShowTeam(int teamId, const std::string& name, std::string_view logo) {
    m_teamId = teamId;
    // Id 0 means no team. The button is switched off with it, so ShowBubble is not reached by a
    // tap with an id of 0.
    const bool hasTeam = teamId != 0;
    RequireComponent<Button>(this)->SetInteractable(hasTeam);
    m_teamText->SetActive(hasTeam);
    m_teamText->SetText(name);
    // Without a team the name is dropped whatever the caller passed, so the plain shield shows.
    TeamLogo::ShowOrBlank(m_logoImage, hasTeam ? logo : "");
}

void BoardRow::ShowBubble() {
    AudioManger::PlayButtonSound();
    const Ref<ViewTeam> bubble = Instantiate<ViewTeam>("team/ViewTeam", this);
    bubble->SetLocalPosition(m_logoImage->LocalPosition());
    bubble->ShowFor(this, m_teamId);
}

void PlayerItem::Init(int index, const MyTeam::PlayerInfo& info) {
    ShowPlayerName(m_nameText, m_nameText2, info.name, info.isGoldenPass);
    // Both name texts are moved, whichever of them ShowPlayerName has put to use.
    for (const Ref<Text>& name : {m_nameText, m_nameText2})
        name->SetWorldPosition((info.teamId != 0 ? teamPos : noteamPos)->WorldPosition());
    m_scoreText->SetText(info.level);
    ShowTeam(info.teamId, info.teamName, info.teamImage);
    ShowRank(index);
}

void BoardTeamItem::Init(int index, const MyTeam::TeamData& info) {
    m_capacityText->SetText("{}/{}", info.capacity, TeamRules::kMaxMembers);
    m_scoreText->SetText(FormatCount(info.score));
    ShowTeam(info.id, info.teamName, info.image);
    ShowRank(index);
    // A player in no team has teamId 0, which matches no row, as team ids start at 1. Both
    // outcomes set the background, so a row filled again does not keep the old one.
    if (info.id == UserManager::GetUserInfo().teamId) return SetOwner();
    NotOwner();
}

}  // namespace vireo
