/*
 * Shows a team's record and members, and lets the player join, leave, switch to or edit it. Open
 * creates the panel and one of the two Init calls has to follow, since they send the two requests
 * whose replies fill the card and the rows. A join leaves a mark in storage before it is sent, so
 * that a later launch can tell that its reply never came. A successful join updates and saves the
 * profile, whose team id and leader flag also decide which buttons are shown.
 */
#include "team/details/TeamInfo.h"

#include "core/save/OwedRecord.h"
#include "engine/base/Strings.h"
#include "map/scene/MapPages.h"
#include "team/TeamLogo.h"
#include "team/TeamRules.h"
#include "team/details/LevelTeam.h"
#include "team/details/TeamEdit.h"
#include "team/details/UserItem.h"
#include "team/page/TeamControl.h"

namespace vireo {
namespace {

constexpr float kCardHeight = 386;
constexpr float kAppearDelay = 0.2f;

void ShowAction(const Ref<Button>& button, bool shown) {
    button->Parent()->SetActive(shown);
}

/// Why a team refuses the player: the Join button's short label, and the sentence that a tap on it shows.
struct JoinRefusal {
    std::string label, reason;
};

/// Empty when the player may ask to join.
std::optional<JoinRefusal> WhyNotJoin(const MyTeam::TeamData& team) {
    // The first reason that applies wins: a closed team that requires level 30 shows "Level 30" to
    // a player at level 20, and "Closed" once that level is reached.
    if (Global().curLevel < team.requiredLevel)
        return JoinRefusal{fmt::format("Level {}", team.requiredLevel),
                           fmt::format("Reach Level {} to join this team.", team.requiredLevel)};
    if (team.teamType == MyTeam::kClosedTeam) return JoinRefusal{"Closed", "The team is closed!"};
    if (team.capacity >= TeamRules::kMaxMembers) return JoinRefusal{"Full", "Team capacity is full."};
    return std::nullopt;
}

/// Kept from a request to join until its reply: a kill between them leaves the server's profile to be asked at launch.
constexpr std::string_view kJoiningOwner = "team_join";

/// Whether this launch has sent that request and waits for it.
struct Joining {
    bool isAsking = false;
};

void StopJoining() {
    // This flag lasts as long as the launch, while the owed entry outlives it; both have to go, or
    // the join would still look open.
    AppLocal<Joining>().isAsking = false;
    Owed::Take(kJoiningOwner);
}

void BecomeMember(const MyTeam::TeamData& team, const std::string& joinTeamTime) {
    TurnToPage(MapPage::Team);
    UserConfig& profile = UserManager::GetUserConfig();
    profile.userInfo.teamId = team.id;
    // A flag left over from an earlier team would show the Edit button and the kick bubbles in the
    // new one.
    profile.userInfo.isLeader = 0;
    profile.userInfo.joinTeamTime = joinTeamTime;
    profile.teamName = team.teamName;
    profile.teamLogo = team.image;
    UserManager::SaveData();
    if (const Ref<TeamControl> page = TeamControl::Instance()) page->ShowMyTeamView();
}

}  // namespace

bool HasUnansweredJoin() {
    // While this launch waits for its own reply, the entry exists but isAsking is true, so the
    // result is false. After a kill the entry remains and isAsking starts as false, which gives
    // true.
    return !AppLocal<Joining>().isAsking && !Owed::Of(kJoiningOwner).empty();
}

void ForgetUnansweredJoin() {
    // A join still in flight is left alone, since its own callbacks clear the marks.
    if (HasUnansweredJoin()) StopJoining();
}

/// Marks the card with the team's figures.
class TeamInfoView : public Component {
    COMPONENT(TeamInfoView, Component)
};
DEFINE_COMPONENT(TeamInfoView)
DEFINE_COMPONENT(TeamInfo)

Ref<TeamInfo> TeamInfo::Open() {
    return Instantiate<TeamInfo>("team/TeamInfo", Global().UIRoot2);
}

void TeamInfo::Awake() {
    // The template row, which AddMember clones and switches on for each member.
    m_item->SetActive(false);
    m_closeBtn->OnClick(this, &TeamInfo::Close);
    m_levelBtn->OnClick(this, &TeamInfo::AskToLeave);
    m_JoinBtn->OnClick(this, &TeamInfo::OnJoinClick);
    m_EditBtn->OnClick(this, &TeamInfo::Edit);
    FitNarrowScreen();
    for (const Ref<Object>& part : {Find("infoBg"), Ref<Object>(m_scrollRect)}) {
        part->SetActive(false);
        After(kAppearDelay, [part] { part->SetActive(true); });
    }
    // Under the close button, which must work while the panel loads.
    m_loadPanel.Show(this)->SetSiblingIndex(1);
    Listen(this, Event::ChangeTeamLogo, [this](const std::string& logo) { TeamLogo::Show(m_logoImage, logo); });
    Listen(this, Event::KickOutEvent, [this] { Destroy(); });
}

void TeamInfo::FitNarrowScreen() {
    const float factor = Screen::NarrowFactor();
    for (const Ref<Object>& part : {Find("titlebg"), Find("infoBg"), Ref<Object>(m_scrollRect)}) part->SetScale(factor);
    // The list follows the shrunken card up, and grows to end where it did.
    const float rise = (1 - factor) * kCardHeight;
    const Vec2 size = m_scrollRect->Size();
    m_scrollRect->SetAnchoredPosition(m_scrollRect->AnchoredPosition() + Vec2(0, rise));
    // The height is divided by the factor because the list is drawn scaled. With a factor of 0.8
    // the rise is 77.2, and a height of 500 becomes 577.2 / 0.8 = 721.5, which covers 577.2 on
    // screen: the old height plus the rise.
    m_scrollRect->SetSize({size.x, (size.y + rise) / factor});
}

void TeamInfo::InitMyTeamInfo() {
    const MyTeam::UserInfo& user = UserManager::GetUserInfo();
    Load(user.teamId);
    ShowAction(m_JoinBtn, false);
    ShowAction(m_EditBtn, user.isLeader == 1);
}

void TeamInfo::InitOtherTeamInfo(int teamId) {
    Load(teamId);
    // A teamId of 0 means no team, so two zeros must not count as a match.
    const bool isMine = teamId != 0 && teamId == UserManager::GetUserInfo().teamId;
    ShowAction(m_EditBtn, false);
    ShowAction(m_JoinBtn, !isMine);
    ShowAction(m_levelBtn, isMine);
}

void TeamInfo::Load(int teamId) {
    // Set before the requests, because the reply handlers read it.
    m_teamId = teamId;
    // The two replies may come in either order, so neither handler relies on the other. The
    // loading indicator follows the member list, not this record.
    TeamManager::GetTeamInfo(teamId, BindReply(this, &TeamInfo::OnRecord), Bind(&TeamInfo::HideActions));
    TeamManager::GetTeamUserList(teamId, BindReply(this, &TeamInfo::OnMembers), m_loadPanel.OnFailureHide());
}

void TeamInfo::OnRecord(const std::string& body) {
    // m_teamData stays empty on this path, which keeps Edit and OnJoinClick from acting on a team
    // that was not found.
    if (IsErrorBody(body) || !Envelope(body).HasData()) {
        Log::Info("Team {} was not found", m_teamId);
        m_teamDescriptText->SetText("This team could not be found.");
        return HideActions();
    }
    // The record is read before any label changes, so a BadReply leaves the card as it was. The
    // copy is kept for the Join and Edit buttons.
    const MyTeam::TeamData& team = m_teamData.emplace(Envelope(body).Record<MyTeam::TeamData>());
    m_teamNameText->SetText(team.teamName);
    m_teamDescriptText->SetText(team.teamDescribe);
    m_capacityText->SetText("{}/{}", team.capacity, TeamRules::kMaxMembers);
    m_requireLvText->SetText(team.requiredLevel);
    m_scoreText->SetText(FormatCount(team.score));
    m_typeText->SetText(MyTeam::ShownTeamType(team.teamType));
    TeamLogo::Show(m_logoImage, team.image);
    ShowJoinState(team);
}

void TeamInfo::ShowJoinState(const MyTeam::TeamData& team) {
    const std::optional<JoinRefusal> refusal = WhyNotJoin(team);
    m_joinText->SetActive(!refusal);
    m_refusedObj->SetActive(refusal.has_value());
    if (refusal) m_refusedText->SetText(refusal->label);
    // It still takes the tap, which says the whole reason.
    for (const Ref<Graphic>& part : m_JoinBtn->GetComponentsInChildren<Graphic>(true)) part->grey = refusal.has_value();
}

void TeamInfo::OnMembers(const std::string& body) {
    m_loadPanel.Hide();
    const auto members = Envelope(body).Page<MyTeam::UserInfo>();
    // Wider than the members' int counts, so that their sum cannot overflow.
    int64_t helps = 0;
    for (int index = 0; index < members.Count(); ++index) {
        AddMember(index, members[index]);
        helps += members[index].helps;
    }
    weekhelpText->SetText(FormatCount(helps));
}

void TeamInfo::AddMember(int index, const MyTeam::UserInfo& member) {
    const Ref<UserItem> row = Clone<UserItem>(m_item, m_scrollRect->content);
    row->SetActive(true);
    row->InitData(index, member);
    // A reference into the profile, so the leader flag set below is what SaveData stores.
    MyTeam::UserInfo& user = UserManager::GetUserInfo();
    if (member.id != user.id) {
        // Leading one team gives no right to kick from another, so the team shown has to be the
        // player's own.
        if (user.isLeader == 1 && user.teamId == m_teamId) row->SetSetAction([row] { row->ShowKickBubble(); });
        return;
    }
    row->SetOwner();
    if (member.isLeader != 1) return;
    // This is how a player learns of having succeeded a leader who left.
    ShowAction(m_EditBtn, true);
    user.isLeader = 1;
    UserManager::SaveData();
}

void TeamInfo::HideActions() {
    for (const Ref<Button>& button : {m_EditBtn, m_JoinBtn, m_levelBtn}) ShowAction(button, false);
}

void TeamInfo::Close() {
    AudioManger::PlaySound("button");
    Destroy();
}

void TeamInfo::AskToLeave() {
    AudioManger::PlaySound("button");
    // Runs once the team has been left; the panel may have been closed by then, hence the check.
    Instantiate<LevelTeam>("team/QuitTeam", Global().UIRoot2)->SetAction([panel = Ref<Object>(this)] {
        if (panel) panel->Destroy();
    });
}

void TeamInfo::Edit() {
    if (m_teamData) Instantiate<TeamEdit>("team/TeamEdit", Global().UIRoot2)->InitData(*m_teamData);
}

void TeamInfo::OnJoinClick() {
    AudioManger::PlaySound("button");
    if (!m_teamData) return;
    // Judged again at the tap, because the greyed button still takes taps and this is where the
    // full reason is shown.
    if (const auto refusal = WhyNotJoin(*m_teamData)) return Utils::ShowGuideTip(refusal->reason);
    const int currentTeam = UserManager::GetUserInfo().teamId;
    // A player of team 12 who taps Join on team 30 is asked first; one without a team, or already
    // in team 30, goes straight to Join.
    if (currentTeam != 0 && currentTeam != m_teamId) return AskToSwitch();
    Join(this, JoinedTeam());
}

void TeamInfo::AskToSwitch() {
    if (!m_teamData) return;
    const UserConfig& profile = UserManager::GetUserConfig();
    const Ref<LevelTeam> question = Instantiate<LevelTeam>("team/LevelTeam", Global().UIRoot2);
    question->InitName(profile.teamName, m_teamData->teamName, profile.teamLogo, m_teamData->image);
    // The team is copied now, because the panel that holds it may be gone when the old team has
    // been left.
    question->SetAction([panel = Ref<TeamInfo>(this), team = JoinedTeam()] {
        if (panel) panel->HideActions();
        Join(panel, team);
    });
}

MyTeam::TeamData TeamInfo::JoinedTeam() const {
    MyTeam::TeamData team = m_teamData.value_or(MyTeam::TeamData{});
    // The id is the one that was asked for, so it holds even where the record is the default one
    // with id 0.
    team.id = m_teamId;
    return team;
}

void TeamInfo::Join(const Ref<TeamInfo>& panel, MyTeam::TeamData team) {
    const auto onReply = [panel, team](const std::string& body) {
        // This and the Record call below can throw BadReply. Both run before BecomeMember changes
        // the profile, so an unreadable reply ends in onFailed with the profile untouched.
        const Envelope reply(body);
        if (!reply.IsSuccess()) {
            StopJoining();
            if (panel) panel->m_joining.Hide();
            return;
        }
        // Forgotten once the profile shows the team: a kill in between leaves the join to be settled again.
        BecomeMember(team, reply.Record<MyTeam::UserInfo>().joinTeamTime);
        StopJoining();
        if (panel) panel->Destroy();
    };
    if (panel) panel->m_joining.Show(panel);
    // Without a panel there is nobody to tell and the action is empty, but the join still has to
    // be closed.
    const auto onFailed = [tell = panel ? panel->m_joining.OnFailureHideAndTell() : Action()] {
        StopJoining();
        if (tell) tell();
    };
    // Kept before the request goes: sent first, a kill in between could leave the player in the
    // team on the server with no trace of it here.
    Owed::Keep(kJoiningOwner, {{"request", 1}});
    AppLocal<Joining>().isAsking = true;
    TeamManager::UserJoinTeam({team.id}, onReply, onFailed);
}

}  // namespace vireo
