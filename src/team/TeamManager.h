#pragma once

#include "core/base/Singleton.h"
#include "team/client/Records.h"

namespace vireo {

struct HttpRequest;

/// The client of the social server. Requests belong to it and outlive the screens that start them; none is retried.
class TeamManager : public SingletonMonoBase<TeamManager> {
    COMPONENT(TeamManager, Component)

public:
    /// Takes the raw body of a 2xx reply, whatever its envelope says. It may throw `BadReply` (client/Envelope.h).
    using OnReply = std::function<void(const std::string& body)>;

    /// Below this level the game logs in only to report a won level.
    static constexpr int kFirstLoginLevel = 21;

    /// Logs in anew, unless a login is under way. GETs wait for its token; POSTs go out without.
    static void Init() { Instance().GetTokenRequest(); }
    /// The same at the launch and at each return to the map.
    static void ContinueNet();
    /// This device's login.
    static std::string GetDeviceId();
    /// The profile's login id and the game's own secret beside it, which the first login makes. Both are empty until
    /// the secret is on disk: neither leaves the game before.
    static MyTeam::Identity DeviceIdentity();
    /// The server has refused the last login, or no secret could be kept for it: GETs fail instead of waiting, until
    /// the next login.
    static bool IsRefused() { return Instance().isRefused; }
    /// Needs no login.
    static void GetNetDate(OnReply ok, Action fail = {});
    /// The HTTP status of the reply whose failure is being reported, for a failure's callback: 429 when the server
    /// has had too much of the player for the moment. 0 when no reply came, and outside a failure's callback.
    static int FailedStatus() { return Instance().failedStatus; }
    /// Calls `fail` with `status` as `FailedStatus` meanwhile; for the transport.
    static void Fail(const Action& fail, int status);

    // Players.
    static void GetUserInfo(OnReply ok, Action fail = {});
    static void GetUserListRequest(int limit, OnReply ok, Action fail = {});
    static void GetUserById(int id, OnReply ok, Action fail = {});
    /// `ids` are joined by "%2C".
    static void GetUsersByIds(std::string_view ids, OnReply ok, Action fail = {});
    static void GetSkyRaceList(OnReply ok, Action fail = {});
    static void UpdateUserInfo(const MyTeam::UpdateUserInfo& info, OnReply ok = {});
    /// Sends the profile's name, country and pass flag.
    static void UpdateUserInfo();
    /// Also stores the flag in the profile.
    static void UpdateGoldenPass(int isGoldenPass);
    /// Waits for the login, which it starts when there is none.
    static void UpdateLevel(int level);
    /// The server adds `helps` to its count.
    static void UpdateUserHelps(int helps, OnReply ok = {});

    // Teams.
    static void GetTeamListRequest(int limit, std::string_view name, OnReply ok, Action fail = {});
    static void GetLessFiftyRequest(OnReply ok, Action fail = {});
    static void GetTeamInfo(int teamId, OnReply ok, Action fail = {});
    static void GetTeamUserList(int teamId, OnReply ok, Action fail = {});
    static void CreateTeamRequest(const MyTeam::TeamData& team, OnReply ok, Action fail = {});
    static void UpdateTeamInfo(int teamId, const MyTeam::UpdateTeamInfo& info, OnReply ok, Action fail = {});
    static void UserJoinTeam(const MyTeam::JoinTeamInfo& info, OnReply ok, Action fail = {});
    static void LeaveTeam(OnReply ok, Action fail = {});
    static void KickOut(int userId, OnReply ok, Action fail = {});

    // The feed.
    static void GetTeamChatList(int teamId, OnReply ok, Action fail = {});
    static void GetTeamLivesList(int teamId, OnReply ok);
    static void GetTeamOrderList(int teamId, OnReply ok);
    static void GetLivesHelps(int livesId, OnReply ok);
    static void SaveChatInfo(const MyTeam::ChatInfo& info, OnReply ok, Action fail = {});
    static void SaveLivesInfo(const MyTeam::LivesInfo& info, OnReply ok, Action fail = {});
    static void SetLivesHelp(int livesId, OnReply ok, Action fail = {});
    static void DeleteLives(int livesId, OnReply ok = {});
    /// Posts a gift for the player's team: "vireo_pass", "super_pack", "vireo_pack" or "star_pack".
    static void CreateOrderInfo(std::string remark, OnReply ok = {}, Action fail = {});
    static void CreateOrderInfo(const MyTeam::OrderCreateData& info, OnReply ok = {}, Action fail = {});

private:
    static void Get(std::string path, OnReply ok, Action fail = {});
    static void Post(std::string_view path, std::string data, OnReply ok = {}, Action fail = {});
    /// For a POST that the server refuses without a login: logs in when no login has been made or is under way.
    static void PostWhenLoggedIn(std::string path, std::string data);
    Routine SendWhenLoggedIn(std::string method, std::string path, std::string data, OnReply ok, Action fail);
    HttpRequest SignedRequest(std::string method, std::string_view path, std::string data = {}) const;

    void Awake() override;
    /// Sends the login once its secret is on disk, or refuses it when the secret cannot be kept.
    void GetTokenRequest();
    Routine LogInOnceTheSecretIsKept();
    void SendLogin();
    static std::string& LoginId();
    void TokenAction(const std::string& body);

    /// Never saved or logged.
    std::string token;
    /// A login is under way.
    bool isConnect = false;
    bool isRefused = false;
    int failedStatus = 0;
};

}  // namespace vireo
