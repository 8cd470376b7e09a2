#include "core/save/OwedRecord.h"
#include "engine/base/Strings.h"
#include "team/TeamLogo.h"
#include "team/details/TeamInfo.h"
#include "team/feed/ChatPrompt.h"
#include "team/feed/TeamFeed.h"
#include "team/lives/LivesTimeMgr.h"
#include "team/page/TeamControl.h"

namespace vireo {
namespace {

/// Kept from a request for lives until its reply: the newest request of the feed then, and when it was made. A request
/// that the server took on a reply that a kill cut off starts the wait for the next one all the same.
constexpr std::string_view kAskingOwner = "team_lives_request";
constexpr const char* kNewest = "newest";
/// As `Owed::AmountOf` gives it.
constexpr const char* kAskedAt = "asked_at";

/// Whether this launch has sent that request and waits for it.
struct AskingForLives {
    bool isAsking = false;
};

void Ask(int newestId) {
    AppLocal<AskingForLives>().isAsking = true;
    Owed::Keep(kAskingOwner, {{kNewest, newestId}, {kAskedAt, Owed::AmountOf(DateTime::Now())}});
}

/// Before the record is forgotten, so that a kill in between leaves the request to be settled again.
void StartWaiting(DateTime since) {
    UserManager::GetUserConfig().requestLivesTime = since;
    UserManager::SaveData();
}

void StopAsking() {
    AppLocal<AskingForLives>().isAsking = false;
    Owed::Take(kAskingOwner);
}

/// The cut-off request is in the list when it is the player's and newer than the feed was. True when it is.
bool SettleCutOffRequest(const List<MyTeam::LivesInfo>& requests) {
    if (AppLocal<AskingForLives>().isAsking) return false;
    Owed::Amounts asked = Owed::Of(kAskingOwner);
    if (asked.empty()) return false;
    const int me = UserManager::GetUserInfo().id;
    const bool isTaken = std::ranges::any_of(requests, [&](const MyTeam::LivesInfo& request) {
        return request.userId == me && request.id > asked[kNewest];
    });
    if (isTaken) StartWaiting(Owed::MomentOf(asked[kAskedAt]));
    StopAsking();
    return isTaken;
}

}  // namespace

bool HasCutOffLivesRequest() {
    return !AppLocal<AskingForLives>().isAsking && !Owed::Of(kAskingOwner).empty();
}

void SettleCutOffLivesRequest(int teamId) {
    TeamManager::GetTeamLivesList(
        teamId, [](const std::string& body) { SettleCutOffRequest(Envelope(body).Page<MyTeam::LivesInfo>()); });
}

/// The player's own team: it polls the server for the feed, and posts messages and requests for lives.
class MyTeamView : public Component {
    COMPONENT(MyTeamView, Component, m_infoBtn, m_teamNameText, m_logoImage, m_feed, m_messageBtn, m_requestBtn,
              m_livesTimeMgr)

    static constexpr float kPollSeconds = 120;
    static constexpr int kMostWaitingLives = 10;

    void Start() override {
        m_infoBtn->OnClick(this, &MyTeamView::ShowInfoView);
        m_messageBtn->OnClick(this, &MyTeamView::OnMessageEvent);
        m_requestBtn->OnClick(this, &MyTeamView::OnRequestLivesEvent);
        Listen(this, Event::ChangeTeamLogo, [this](const std::string& logo) { TeamLogo::Show(m_logoImage, logo); });
        teamId = UserManager::GetUserInfo().teamId;
        if (teamId == 0) return;
        ShowHeading();
        m_loadPanel.Show(this);
        TeamManager::GetTeamInfo(teamId, BindReply(this, &MyTeamView::TeamInfoAction), m_loadPanel.OnFailureHide());
    }

    void OnDestroy() override {
        if (m_keyboard) m_keyboard->Destroy();
    }

    void ShowHeading() {
        const UserConfig& profile = UserManager::GetUserConfig();
        m_teamNameText->SetText(profile.teamName);
        TeamLogo::Show(m_logoImage, profile.teamLogo);
    }

    void ShowInfoView() {
        AudioManger::PlaySound("button");
        TeamInfo::Open()->InitMyTeamInfo();
    }

    // Keeping in step with the server.

    void TeamInfoAction(const std::string& body) {
        if (IsErrorBody(body) || Global().isGaming) return m_loadPanel.Hide();
        const Envelope reply(body);
        UserConfig& profile = UserManager::GetUserConfig();
        if (!reply.HasData()) {
            profile.userInfo.isLeader = 0;
            UserManager::ForgetTeam();
            return TeamControl::Instance()->DestroyTeamView();
        }
        const auto team = reply.Record<MyTeam::TeamData>();
        profile.teamName = team.teamName;
        profile.teamLogo = team.image;
        UserManager::SaveData();
        ShowHeading();
        OnChatPoll();
        Every(kPollSeconds, kPollSeconds, &MyTeamView::OnChatPoll);
    }

    void OnChatPoll() {
        TeamManager::GetUserInfo(BindReply(this, &MyTeamView::GetUserInfoSuccess));
        TeamManager::GetTeamChatList(teamId, BindReply(this, &MyTeamView::OnTeamChatListSuccess),
                                     m_loadPanel.OnFailureHide());
        TeamManager::GetTeamLivesList(teamId, BindReply(this, &MyTeamView::OnTeamLivesListSuccess));
        TeamManager::GetTeamOrderList(teamId, BindReply(this, &MyTeamView::OnTeamOrderListSuccess));
    }

    void GetUserInfoSuccess(const std::string& body) {
        if (IsErrorBody(body) || Global().isGaming || Envelope(body).Record<MyTeam::UserInfo>().teamId != 0) return;
        m_outOfTeam = true;
        UserManager::ForgetTeam();
        TeamControl::Instance()->ShowCreateView();
    }

    void OnTeamChatListSuccess(const std::string& body) {
        if (Global().isGaming) return;
        m_messages = Envelope(body).Page<MyTeam::ChatInfo>();
        ShowChatView();
        m_loadPanel.Hide();
    }

    void OnTeamLivesListSuccess(const std::string& body) {
        m_requests = Envelope(body).Page<MyTeam::LivesInfo>();
        for (const MyTeam::LivesInfo& request : *m_requests) m_newestLivesId = std::max(m_newestLivesId, request.id);
        if (SettleCutOffRequest(*m_requests)) m_livesTimeMgr->Init();
        ShowChatView();
    }

    void OnTeamOrderListSuccess(const std::string& body) {
        m_orders = Envelope(body).Page<MyTeam::OrderInfo>();
        for (MyTeam::OrderInfo& order : *m_orders) order.time = order.createTime;
        ShowChatView();
    }

    /// Merges once all three lists are in.
    void ShowChatView() {
        if (!m_messages || !m_requests || !m_orders || m_outOfTeam) return;
        List<TeamFeed::Item> batch;
        const auto take = [&batch](auto& list) {
            batch.insert(batch.end(), list->begin(), list->end());
            list.reset();
        };
        take(m_messages);
        take(m_requests);
        take(m_orders);
        m_feed->Merge(std::move(batch));
        Trigger(Event::TeamMessageTip, m_feed->WaitingCount());
    }

    // Posting.

    /// An item of this team by the player.
    template <class Info>
    Info NewItem() const {
        Info item;
        item.teamId = teamId;
        item.userId = UserManager::GetUserInfo().id;
        return item;
    }

    /// Shows a post under the id and time that the server gave it.
    template <class Info>
    void ShowPosted(Info item, const MyTeam::ItemInfo& stored) {
        const MyTeam::UserInfo& user = UserManager::GetUserInfo();
        item.id = stored.id;
        item.time = stored.time;
        item.userName = user.name;
        item.isGoldenPass = user.isGoldenPass;
        m_feed->AddOwn(item);
    }

    static MyTeam::ItemInfo ReadStored(const std::string& body) {
        const auto stored = Envelope(body).Record<MyTeam::ItemInfo>();
        if (stored.id == 0) throw BadReply("the post has no id");
        return stored;
    }

    void OnMessageEvent() {
        AudioManger::PlaySound("button");
        m_keyboard = Instantiate<ChatPrompt>("team/ChatPrompt", Global().UIRoot2);
        m_keyboard->Prefill(std::exchange(m_unsent, {}));
        m_keyboard->done.Add(this, &MyTeamView::SendMessage);
    }

    void SendMessage(std::string text) {
        if (Trim(text).empty()) return;
        m_messageBtn->SetInteractable(false);
        m_curChatInfo = NewItem<MyTeam::ChatInfo>();
        m_curChatInfo.userName = UserManager::GetUserInfo().name;
        m_curChatInfo.descn = std::move(text);
        TeamManager::SaveChatInfo(m_curChatInfo, BindReply(this, &MyTeamView::OnTeamChatSuccess),
                                  Bind(&MyTeamView::OnTeamChatFailed));
    }

    void OnTeamChatSuccess(const std::string& body) {
        m_messageBtn->SetInteractable(true);
        // A refusal, of a message that holds a line break for one, says why.
        if (const std::string reason = ReasonOfRefusal(body); !reason.empty())
            return TeamControl::ShowTip(reason, TeamControl::kBelowCentre);
        ShowPosted(m_curChatInfo, ReadStored(body));
    }

    /// The line waits in the prompt for the next tap on the button.
    void OnTeamChatFailed() {
        m_messageBtn->SetInteractable(true);
        m_unsent = m_curChatInfo.descn;
        if (!IsTooMany()) return ShowNetworkFailure();
        TeamControl::ShowTip("Too many lines at once! Wait a minute and send yours again.", TeamControl::kBelowCentre);
    }

    void OnRequestLivesEvent() {
        AudioManger::PlaySound("button");
        if (LivesTimeMgr::SecondsLeft() > 0)
            return TeamControl::ShowTip("You have to wait to request lives again.", TeamControl::kBelowCentre);
        if (UserManager::GetTotalHelpCount() >= kMostWaitingLives)
            return TeamControl::ShowTip("You have 10 or more free lives!", TeamControl::kBelowCentre);

        auto request = NewItem<MyTeam::LivesInfo>();
        request.isGoldenPass = UserManager::GetUserInfo().isGoldenPass;
        const auto onSaved = [view = Ref<MyTeamView>(this), request](const std::string& body) {
            const MyTeam::ItemInfo stored = ReadStored(body);
            StartWaiting(DateTime::Now());
            StopAsking();
            if (view) view->OnSaveLivesSuccess(request, stored);
        };
        m_loadPanel.Show(this);
        const auto onFailed = [tell = m_loadPanel.OnFailureHideAndTell()] {
            StopAsking();
            tell();
        };
        Ask(m_newestLivesId);
        TeamManager::SaveLivesInfo(request, onSaved, onFailed);
    }

    void OnSaveLivesSuccess(const MyTeam::LivesInfo& request, const MyTeam::ItemInfo& stored) {
        ShowPosted(request, stored);
        m_livesTimeMgr->Init();
        m_loadPanel.Hide();
    }

    Ref<Button> m_infoBtn;
    Ref<Text> m_teamNameText;
    Ref<Image> m_logoImage;
    Ref<TeamFeed> m_feed;
    Ref<Button> m_messageBtn;
    Ref<Button> m_requestBtn;
    Ref<LivesTimeMgr> m_livesTimeMgr;
    int teamId = 0;
    Ref<ChatPrompt> m_keyboard;
    MyTeam::ChatInfo m_curChatInfo;
    /// A line that could not be sent, which the prompt offers again.
    std::string m_unsent;
    // The lists that have arrived since the last merge.
    std::optional<List<MyTeam::ChatInfo>> m_messages;
    std::optional<List<MyTeam::LivesInfo>> m_requests;
    std::optional<List<MyTeam::OrderInfo>> m_orders;
    bool m_outOfTeam = false;
    /// Of the requests for lives that the server has listed.
    int m_newestLivesId = 0;
    LoadIndicator m_loadPanel;
};
DEFINE_COMPONENT(MyTeamView)

}  // namespace vireo
