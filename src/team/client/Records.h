#pragma once

#include "engine/io/Reflect.h"

/// The records of the social server's protocol. Names and order are on the wire, and `UserInfo` and `HelpInfo` are in
/// save files too. Times are the server's fixed-width texts: they are compared, never parsed.
namespace vireo::MyTeam {

inline constexpr const char* kOpenTeam = "Open";
inline constexpr const char* kClosedTeam = "Close";

/// What a player reads for a team's type: the type "Close" that the server keeps reads "Closed".
inline std::string ShownTeamType(const std::string& type) {
    return type == kClosedTeam ? "Closed" : type;
}

// Logging in.

struct Identity {
    std::string googleId{};
    /// The game's own, beside the id that the log shows; a server that knows no secrets reads the id alone.
    std::string secret{};
    RECORD_AS("MyTeam.Identity", googleId, secret)
};

struct TokenData {
    int expire = 0;
    std::string token{};
    RECORD(TokenData, expire, token)
};

// Players.

struct UserInfo {
    std::string country{};
    std::string googleId{};  ///< the whole login
    int id = 0;
    int isGoldenPass = 0;
    int isLeader = 0;
    int teamId = 0;  ///< 0 without a team
    int level = 0;
    std::string avatar{};
    std::string joinTeamTime{};
    int kingSCupLevel = 0;
    int lightingFlushLevel = 0;
    std::string name{};
    int skyRaceLevel = 0;
    int teamBattleLevel = 0;
    int teamTreasureLevel = 0;
    int helps = 0;  ///< lives given
    RECORD_AS("MyTeam.UserInfo", country, googleId, id, isGoldenPass, isLeader, teamId, level, avatar, joinTeamTime,
              kingSCupLevel, lightingFlushLevel, name, skyRaceLevel, teamBattleLevel, teamTreasureLevel, helps)
};

struct PlayerInfo : UserInfo {
    std::string teamName{};
    std::string teamImage{};
    DERIVED_RECORD_AS("MyTeam.PlayerInfo", UserInfo, teamName, teamImage)
};

struct UpdateUserInfo {
    std::string country{};
    std::string name{};
    int isGoldenPass = 0;
    RECORD_AS("MyTeam.UpdateUserInfo", country, name, isGoldenPass)
};

struct UpdateLevel {
    int level = 0;
    RECORD_AS("MyTeam.UpdateLevel", level)
};

struct UserHelpsForm {
    int helps = 0;
    RECORD_AS("MyTeam.UserHelpsForm", helps)
};

// Teams.

struct TeamData {
    int id = 0;
    std::string activity{};
    int capacity = 0;  ///< how many members it has now
    std::string country{};
    std::string image{};  ///< the logo's name
    int requiredLevel = 0;
    int score = 0;
    std::string teamDescribe{};
    std::string teamName{};
    std::string teamType{};
    RECORD_AS("MyTeam.TeamData", id, activity, capacity, country, image, requiredLevel, score, teamDescribe, teamName,
              teamType)
};

struct UpdateTeamInfo {
    std::string activity{};
    std::string country{};
    std::string image{};
    int requiredLevel = 0;
    std::string teamDescribe{};
    std::string teamType{};
    RECORD_AS("MyTeam.UpdateTeamInfo", activity, country, image, requiredLevel, teamDescribe, teamType)
};

struct JoinTeamInfo {
    int teamId = 0;
    RECORD_AS("MyTeam.JoinTeamInfo", teamId)
};

struct KickOutUser {
    int kickOutUserId = 0;
    RECORD_AS("MyTeam.KickOutUser", kickOutUserId)
};

// The feed.

struct ItemInfo {
    int id = 0;
    int teamId = 0;
    int userId = 0;
    std::string time{};
    std::string userName{};
    int isGoldenPass = 0;
    RECORD_AS("MyTeam.ItemInfo", id, teamId, userId, time, userName, isGoldenPass)

    bool operator<(const ItemInfo& other) const { return time < other.time; }
};

struct ChatInfo : ItemInfo {
    std::string descn{};  ///< the message
    DERIVED_RECORD_AS("MyTeam.ChatInfo", ItemInfo, descn)
};

/// A request for lives.
struct LivesInfo : ItemInfo {
    int isUsed = 0;
    int helpCount = 0;
    DERIVED_RECORD_AS("MyTeam.LivesInfo", ItemInfo, isUsed, helpCount)
};

/// A gift for the whole team.
struct OrderInfo : ItemInfo {
    std::string remark{};  ///< what was bought
    int amount = 0;
    std::string type{};
    std::string createTime{};
    std::string teamnName{};
    DERIVED_RECORD_AS("MyTeam.OrderInfo", ItemInfo, remark, amount, type, createTime, teamnName)
};

struct OrderCreateData {
    int id = 0;
    int amount = 0;
    std::string orderType{};
    std::string remark{};
    std::string createTime{};
    RECORD_AS("MyTeam.OrderCreateData", id, amount, orderType, remark, createTime)
};

/// One life that a team-mate gave.
struct HelpInfo {
    int id = 0;
    int livesId = 0;
    int helpUserId = 0;
    std::string createTime{};
    std::string userName{};  ///< the helper's
    bool isUse = false;      ///< taken on this device
    RECORD_AS("MyTeam.HelpInfo", id, livesId, helpUserId, createTime, userName, isUse)
};

// Part of the protocol, though replies are read through `Envelope`.

struct TokenResponse {
    std::string msg{};
    int code = 0;
    TokenData data{};
    RECORD(TokenResponse, msg, code, data)
};

struct TeamListData {
    List<TeamData> list{};
    RECORD_AS("MyTeam.TeamListData", list)
};

struct PageData {
    int totalCount = 0;
    int pageSize = 0;
    int totalPage = 0;
    int currPage = 0;
    List<TeamData> list{};
    RECORD_AS("MyTeam.PageData", totalCount, pageSize, totalPage, currPage, list)
};

struct RequestData {
    std::string msg{};
    int code = 0;
    PageData page{};
    RECORD_AS("MyTeam.RequestData", msg, code, page)
};

struct DeleteLives {
    int ids = 0;
    RECORD_AS("MyTeam.DeleteLives", ids)
};

struct UserData {
    int userIds = 0;
    std::string userName{};
    std::string level{};
    int crown = 0;
};

}  // namespace vireo::MyTeam
