#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "team/widgets/Requests.h"

namespace vireo {

/// A team's details and members, with the buttons to join, leave or edit it. It fills the screen.
class TeamInfo : public Component {
    COMPONENT(TeamInfo, Component, m_scrollRect, m_item, m_closeBtn, m_teamNameText, m_teamDescriptText,
              m_requireLvText, m_capacityText, m_scoreText, m_typeText, weekhelpText, m_levelBtn, m_JoinBtn, m_EditBtn,
              m_logoImage, m_joinText, m_refusedObj, m_refusedText)

public:
    /// Follow it with one of the next two.
    static Ref<TeamInfo> Open();
    void InitMyTeamInfo();
    void InitOtherTeamInfo(int teamId);

private:
    void Awake() override;
    void FitNarrowScreen();
    void Load(int teamId);
    void OnRecord(const std::string& body);
    void OnMembers(const std::string& body);
    void AddMember(int index, const MyTeam::UserInfo& member);
    void HideActions();
    /// Greys the Join button with its short reason when the team would refuse the player.
    void ShowJoinState(const MyTeam::TeamData& team);

    void Close();
    void AskToLeave();
    void Edit();
    void OnJoinClick();
    void AskToSwitch();
    /// The team shown, to join.
    MyTeam::TeamData JoinedTeam() const;
    /// The panel may be gone, now or by the reply; the player joins all the same.
    static void Join(const Ref<TeamInfo>& panel, MyTeam::TeamData team);

    Ref<ScrollView> m_scrollRect;
    Ref<Object> m_item;
    Ref<Button> m_closeBtn;
    Ref<Text> m_teamNameText, m_teamDescriptText, m_requireLvText, m_capacityText, m_scoreText, m_typeText;
    Ref<Text> weekhelpText;
    /// Leave, join and edit; each is shown and hidden by its parent.
    Ref<Button> m_levelBtn, m_JoinBtn, m_EditBtn;
    Ref<Image> m_logoImage;
    /// Join's label, and what stands in its place on a team that the player cannot join.
    Ref<Text> m_joinText;
    Ref<Object> m_refusedObj;
    Ref<Text> m_refusedText;
    int m_teamId = 0;
    std::optional<MyTeam::TeamData> m_teamData;
    LoadIndicator m_loadPanel;
    LoadIndicator m_joining;
};

}  // namespace vireo
