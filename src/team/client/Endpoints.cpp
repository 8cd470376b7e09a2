/*
 * Turns each call of the social client into a path, with a JSON body where the server wants a
 * record, and hands it with the caller's callbacks to Get or Post. Nothing is read from the
 * replies here; that is left to the callbacks. The profile updates draw on the stored user, so a
 * change has to be in the profile before it is sent.
 */
#include "engine/io/Json.h"
#include "engine/io/net/Http.h"
#include "team/TeamManager.h"
#include "team/UserManager.h"

namespace vireo {

void TeamManager::GetUserInfo(OnReply ok, Action fail) {
    Get("/app/user/info/me", ok, fail);
}

void TeamManager::GetUserListRequest(int limit, OnReply ok, Action fail) {
    Get(fmt::format("/app/user/list?pageNo=1&limit={}", limit), ok, fail);
}

void TeamManager::GetUserById(int id, OnReply ok, Action fail) {
    Get(fmt::format("/app/user/info/{}", id), ok, fail);
}

// The ids go into the query unescaped, so the caller has to pass text that is already fit for a
// URL.
void TeamManager::GetUsersByIds(std::string_view ids, OnReply ok, Action fail) {
    Get(fmt::format("/app/user/list/by_ids?userIds={}", ids), ok, fail);
}

void TeamManager::GetSkyRaceList(OnReply ok, Action fail) {
    // The activity type travels in the query even though this is a POST, and the body stays empty.
    Post("/app/activity/list?activityType=SKY_RACE", "", ok, fail);
}

void TeamManager::UpdateUserInfo(const MyTeam::UpdateUserInfo& info, OnReply ok) {
    Post("/app/user/update", ToJson(info), ok);
}

void TeamManager::UpdateUserInfo() {
    // Fills the whole form from the stored profile, because a field left out here would stay at
    // the form's default, an empty text or 0.
    const MyTeam::UserInfo& user = UserManager::GetUserInfo();
    UpdateUserInfo({.country = user.country, .name = user.name, .isGoldenPass = user.isGoldenPass});
}

void TeamManager::UpdateGoldenPass(int isGoldenPass) {
    // Written before UpdateUserInfo, which reads the flag back from the profile; the other way
    // round the old value would be sent. SaveData comes before the request too, so the purchase
    // state does not wait for the server.
    UserManager::GetUserInfo().isGoldenPass = isGoldenPass;
    UserManager::SaveData();
    UpdateUserInfo();
}

void TeamManager::UpdateLevel(int level) {
    // Takes no callbacks, so the caller does not learn how the request ended.
    PostWhenLoggedIn("/app/user/update/level", ToJson(MyTeam::UpdateLevel{level}));
}

void TeamManager::UpdateUserHelps(int helps, OnReply ok) {
    Post("/app/user/update/helps", ToJson(MyTeam::UserHelpsForm{helps}), ok);
}

void TeamManager::GetTeamListRequest(int limit, std::string_view name, OnReply ok, Action fail) {
    // The name is escaped because a raw "&" in it would end keyWord and start another parameter.
    Get(fmt::format("/app/team/list?pageNo=0&limit={}&keyWord={}", limit, Http::Escape(name)), ok, fail);
}

void TeamManager::GetLessFiftyRequest(OnReply ok, Action fail) {
    Get("/app/team/random/less/fifty", ok, fail);
}

void TeamManager::GetTeamInfo(int teamId, OnReply ok, Action fail) {
    Get(fmt::format("/app/team/info/{}", teamId), ok, fail);
}

void TeamManager::GetTeamUserList(int teamId, OnReply ok, Action fail) {
    // Asks for one page of up to 50 rows and for no second one, so TeamInfo lists members and sums
    // their helps from this page alone.
    Get(fmt::format("/app/user/teams/list?teamId={}&pageNo=1&limit=50", teamId), ok, fail);
}

void TeamManager::CreateTeamRequest(const MyTeam::TeamData& team, OnReply ok, Action fail) {
    Post("/app/team/save", ToJson(team), ok, fail);
}

void TeamManager::UpdateTeamInfo(int teamId, const MyTeam::UpdateTeamInfo& info, OnReply ok, Action fail) {
    Post(fmt::format("/app/team/update/{}", teamId), ToJson(info), ok, fail);
}

void TeamManager::UserJoinTeam(const MyTeam::JoinTeamInfo& info, OnReply ok, Action fail) {
    Post("/app/user/team/save", ToJson(info), ok, fail);
}

void TeamManager::LeaveTeam(OnReply ok, Action fail) {
    // No team id is sent, so a repeated request would apply to whichever team the player is in by
    // then.
    Post("/app/user/team/leave", "", ok, fail);
}

void TeamManager::KickOut(int userId, OnReply ok, Action fail) {
    Post("/app/team/kick_out", ToJson(MyTeam::KickOutUser{userId}), ok, fail);
}

void TeamManager::GetTeamChatList(int teamId, OnReply ok, Action fail) {
    Get(fmt::format("/app/chat/list/team/{}?pageNo=1&limit=30", teamId), ok, fail);
}

void TeamManager::GetTeamLivesList(int teamId, OnReply ok) {
    Get(fmt::format("/app/lives/list?pageNo=1&limit=30&teamId={}", teamId), ok);
}

void TeamManager::GetTeamOrderList(int teamId, OnReply ok) {
    Get(fmt::format("/app/order/list/teams/{}?pageNo=1&limit=30", teamId), ok);
}

void TeamManager::GetLivesHelps(int livesId, OnReply ok) {
    Get(fmt::format("/app/lives/{}/helps", livesId), ok);
}

void TeamManager::SaveChatInfo(const MyTeam::ChatInfo& info, OnReply ok, Action fail) {
    Post("/app/chat/save", ToJson(info), ok, fail);
}

void TeamManager::SaveLivesInfo(const MyTeam::LivesInfo& info, OnReply ok, Action fail) {
    Post("/app/lives/save", ToJson(info), ok, fail);
}

void TeamManager::SetLivesHelp(int livesId, OnReply ok, Action fail) {
    Post(fmt::format("/app/lives/{}/help", livesId), "", ok, fail);
}

void TeamManager::DeleteLives(int livesId, OnReply ok) {
    Post(fmt::format("/app/lives/delete/{}", livesId), "", ok);
}

void TeamManager::CreateOrderInfo(std::string remark, OnReply ok, Action fail) {
    // An order for one gift bag, where the remark says what was bought; id and createTime keep
    // their defaults of 0 and an empty text.
    CreateOrderInfo(MyTeam::OrderCreateData{.amount = 1, .orderType = "GIFT_BAG", .remark = std::move(remark)}, ok,
                    fail);
}

void TeamManager::CreateOrderInfo(const MyTeam::OrderCreateData& info, OnReply ok, Action fail) {
    Post("/app/order/save", ToJson(info), ok, fail);
}

}  // namespace vireo
