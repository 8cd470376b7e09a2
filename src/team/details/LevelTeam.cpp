#include "team/details/LevelTeam.h"

#include "team/TeamLogo.h"
#include "team/page/TeamControl.h"

namespace vireo {
namespace {

void ForgetTeam() {
    UserConfig& profile = UserManager::GetUserConfig();
    profile.userInfo.teamId = 0;
    profile.userInfo.isLeader = 0;
    profile.userInfo.helps = 0;
    profile.teamName.clear();
    profile.teamLogo.clear();
    UserManager::SaveData();
}

}  // namespace

DEFINE_COMPONENT(LevelTeam)

void LevelTeam::InitName(const std::string& teamName1, const std::string& teamName2, std::string_view teamImage1,
                         std::string_view teamImage2) {
    m_teamNameText1->SetText(teamName1);
    m_teamNameText2->SetText(teamName2);
    TeamLogo::Show(m_logoImage1, teamImage1);
    TeamLogo::Show(m_logoImage2, teamImage2);
}

void LevelTeam::Start() {
    m_closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
    m_noBtn->OnClick(this, &BaseUI::OnCloseEvent);
    m_yesBtn->OnClick(this, &LevelTeam::Leave);
}

void LevelTeam::Leave() {
    AudioManger::PlayButtonSound();
    const auto onLeft = [popup = Ref<Object>(this), next = m_action](const std::string&) {
        ForgetTeam();
        if (popup) popup->Destroy();
        if (const Ref<TeamControl> page = TeamControl::Instance()) page->DestroyTeamView();
        if (next) next();
    };
    // The indicator blocks a second tap, whose request could take the player out of the next team too.
    m_loadPanel.Show(this);
    TeamManager::LeaveTeam(onLeft, m_loadPanel.OnFailureHide());
}

}  // namespace vireo
