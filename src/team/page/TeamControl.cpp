#include "team/page/TeamControl.h"

#include "team/TeamRules.h"

namespace vireo {
namespace {

// The team toast: how it rises, and how far from what it is about.
constexpr float kTipDelay = 0.2f, kTipRise = 40, kTipGap = 12;
/// Of "team/Showtip".
constexpr float kTipHeight = 104;

struct PageState {
    Ref<TeamControl> page;
    /// The toast on screen, until it has faded.
    Ref<Object> shownTip;
};

void SyncGoldenPass() {
    const int owned = SaveManager::GetVireoData().buyGoldPass ? 1 : 0;
    if (UserManager::GetUserInfo().isGoldenPass != owned) TeamManager::UpdateGoldenPass(owned);
}

void IntroducePlayer() {
    UserManager::GetUserInfo().name = fmt::format("user{}", Random::Range(100000, 9999999));
    TeamManager::UpdateUserInfo();
    if (Global().curLevel <= Global().TeamMaxLevel) TeamManager::UpdateLevel(Global().curLevel);
}

void AdoptServerProfile(const MyTeam::UserInfo& server) {
    const bool isJoiningLate =
        (HasUnansweredFounding() || HasUnansweredJoin()) && UserManager::GetUserInfo().teamId == 0;
    SettleUnansweredFounding(server);
    ForgetUnansweredJoin();
    UserConfig& profile = UserManager::GetUserConfig();
    MyTeam::UserInfo& user = profile.userInfo;
    user.id = server.id;
    user.teamId = server.teamId;
    user.isLeader = server.isLeader;
    user.joinTeamTime = server.joinTeamTime;
    user.helps = server.helps;
    user.level = SaveManager::GetWalletData().curLevel;
    // Left, or taken out, while no reply could tell the profile: it names no team.
    if (user.teamId == 0) {
        profile.teamName.clear();
        profile.teamLogo.clear();
    }
    if (!std::exchange(profile.firstLogin, true)) IntroducePlayer();
    UserManager::SaveData();
    // The map that was entered since then opens now what it opens for members.
    if (isJoiningLate && user.teamId != 0) Trigger(Event::JoinedTeamLate);
}

/// The team's name and logo, which the page shows before its own request is answered.
void KeepTeamHeading(const std::string& body) {
    const Envelope reply(body);
    if (IsErrorBody(body) || !reply.HasData()) return;
    const auto team = reply.Record<MyTeam::TeamData>();
    UserConfig& profile = UserManager::GetUserConfig();
    profile.teamName = team.teamName;
    profile.teamLogo = team.image;
    UserManager::SaveData();
}

}  // namespace

void SettleCutOffRequests() {
    FinishPayingForHelp();
    if (!HasUnansweredFounding() && !HasUnansweredJoin() && !HasUnansweredHelps() && !HasCutOffLivesRequest()) return;
    TeamManager::GetUserInfo([](const std::string& body) {
        if (Global().isGaming) return;
        AdoptServerProfile(Envelope(body).Record<MyTeam::UserInfo>());
        const int teamId = UserManager::GetUserInfo().teamId;
        if (teamId == 0) return;
        SettleUnansweredHelps();
        SettleCutOffLivesRequest(teamId);
        TeamManager::GetTeamInfo(teamId, KeepTeamHeading);
    });
}

DEFINE_COMPONENT(TeamTopBar)
DEFINE_COMPONENT(TeamControl)

Ref<TeamControl> TeamControl::Instance() {
    return AppLocal<PageState>().page;
}

void TeamControl::Awake() {
    AppLocal<PageState>().page = this;
}

void TeamControl::Start() {
    if (Global().curLevel < TeamRules::kUnlockLevel) {
        m_workSoon->SetActive(true);
        return m_topBar->Hide();
    }
    SyncGoldenPass();
    m_loadPanel.Show(this);
    TeamManager::GetUserInfo(BindReply(this, &TeamControl::OnUserInfo), Bind(&TeamControl::OnUserInfoFailed));
}

void TeamControl::OnUserInfo(const std::string& body) {
    m_loadPanel.Hide();
    if (Global().isGaming) return;
    AdoptServerProfile(Envelope(body).Record<MyTeam::UserInfo>());
    if (UserManager::GetUserInfo().teamId != 0) return ShowMyTeamView();
    ShowCreateView();
}

void TeamControl::OnUserInfoFailed() {
    m_loadPanel.Hide();
    m_topBar->Hide();
    (TeamManager::IsRefused() ? m_loginRefused : m_connectionLost)->SetActive(true);
}

void TeamControl::ShowMyTeamView() {
    DropFeed();
    m_topBar->Hide();
    // A team joined from the leaderboard, or the unlock notice, shows that the server is back.
    m_connectionLost->SetActive(false);
    m_loginRefused->SetActive(false);
    m_myTeamView = Instantiate("team/Myteam", this);
}

void TeamControl::DestroyTeamView() {
    ShowJoinView();
}

void TeamControl::ShowCreateView() {
    DropFeed();
    m_topBar->ShowCreate();
}

void TeamControl::ShowJoinView() {
    DropFeed();
    m_topBar->Show();
}

void TeamControl::DropFeed() {
    if (m_myTeamView) m_myTeamView->Destroy();
}

void TeamControl::ShowTip(std::string txt, Vec2 pos) {
    // The newer text takes the place of the one still showing, so that no answer is lost behind a tip.
    Ref<Object>& shown = AppLocal<PageState>().shownTip;
    if (shown) shown->Destroy();
    const Ref<Object> tip = shown = Instantiate("team/Showtip", Global().UIRoot2);
    tip->GetComponentInChildren<Text>()->SetText(std::move(txt));
    tip->SetLocalPosition(pos);
    Utils::PopScale4(tip, 0.5f, 1, 0.2f);
    const float standing = Utils::ReadingSeconds(tip->GetComponentInChildren<Text>()->text);
    Tween(tip).Wait(kTipDelay).MoveBy({0, kTipRise}, 0.8f).Fade(0, 0.5f).Delay(standing).ThenDestroy();
}

void TeamControl::ShowTipUnder(std::string txt, const Ref<Object>& field) {
    // Low enough that its rise stops short of the field.
    const Vec2 bottom = Global().UIRoot2->WorldToLocal(field->LocalToWorld({0, field->LocalRect().min.y}));
    ShowTip(std::move(txt), {0, bottom.y - kTipGap - kTipRise - kTipHeight / 2});
}

void TeamControl::ShowTipOver(std::string txt, const Ref<Object>& area) {
    ShowTip(std::move(txt), {0, Global().UIRoot2->WorldToLocal(area->WorldPosition()).y - kTipRise / 2});
}

}  // namespace vireo
