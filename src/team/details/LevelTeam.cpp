#include "team/details/LevelTeam.h"

#include "team/TeamLogo.h"
#include "team/page/TeamControl.h"

namespace vireo {
namespace {

/// What the profile knew of the team that the player is leaving.
struct LeftTeam {
    int teamId = 0, isLeader = 0, helps = 0;
    std::string name, logo;

    static LeftTeam Forget() {
        UserConfig& profile = UserManager::GetUserConfig();
        const MyTeam::UserInfo& user = profile.userInfo;
        LeftTeam left{user.teamId, user.isLeader, user.helps, profile.teamName, profile.teamLogo};
        profile.userInfo.isLeader = profile.userInfo.helps = 0;
        UserManager::ForgetTeam();
        return left;
    }

    /// When the server did not take the request, unless the profile has learnt of another team since.
    void Restore() const {
        UserConfig& profile = UserManager::GetUserConfig();
        if (profile.userInfo.teamId != 0) return;
        profile.userInfo.teamId = teamId;
        profile.userInfo.isLeader = isLeader;
        profile.userInfo.helps = helps;
        profile.teamName = name;
        profile.teamLogo = logo;
        UserManager::SaveData();
    }
};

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
    // Forgotten at the tap, before the request goes: a kill or a quit may come before the reply, after the server has
    // taken the player out, and the next launch's map must not open the team's pack week for a team left.
    const LeftTeam left = LeftTeam::Forget();
    const auto onLeft = [popup = Ref<Object>(this), next = m_action](const std::string&) {
        if (popup) popup->Destroy();
        if (const Ref<TeamControl> page = TeamControl::Instance()) page->DestroyTeamView();
        if (next) next();
    };
    // The indicator blocks a second tap, whose request could take the player out of the next team too.
    m_loadPanel.Show(this);
    TeamManager::LeaveTeam(onLeft, [left, hide = m_loadPanel.OnFailureHide()] {
        left.Restore();
        hide();
    });
}

}  // namespace vireo
