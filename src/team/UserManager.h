#pragma once

#include "core/base/Singleton.h"
#include "engine/time/DateTime.h"
#include "team/client/Records.h"

namespace vireo {

/// The player's team profile, as "UserConfig.save" stores it.
struct UserConfig {
    /// The team page has given the player a name.
    bool firstLogin = false;
    MyTeam::UserInfo userInfo;
    /// Always empty: the session's token stays in memory.
    std::string token;
    DateTime tokenDate;
    /// The requests for lives that the player has helped.
    List<int> helpList;
    std::string teamName;
    std::string teamLogo;
    /// The lives that the player has been given, in order of arrival.
    List<MyTeam::HelpInfo> helpInfoList;
    DateTime requestLivesTime;
    /// The team gifts that have been claimed.
    List<int> orderList;
    RECORD(UserConfig, firstLogin, userInfo, token, tokenDate, helpList, teamName, teamLogo, helpInfoList,
           requestLivesTime, orderList)
};

/// Owns the team profile. It is loaded at first use and keeps its address: change it in place, then call `SaveData`.
class UserManager : public BaseSingelton<UserManager> {
public:
    static UserConfig& GetUserConfig();
    static MyTeam::UserInfo& GetUserInfo() { return GetUserConfig().userInfo; }
    static void SaveData();
    /// The player is in no team: the profile's id, name and logo of the team go together, in one write.
    static void ForgetTeam();

    /// Lives received and not yet taken. This and the next give 0 until something has loaded the profile.
    static int GetTotalHelpCount();
    /// Lives received for one request.
    static int GetLivesIdHelpCount(int livesId);
    static bool IsHelpUser(int liveId) { return GetUserConfig().helpList.Contains(liveId); }
    static bool IsClaimOrderReward(int orderId) { return GetUserConfig().orderList.Contains(orderId); }

private:
    static const List<MyTeam::HelpInfo>& LoadedHelps();

    UserConfig* _userConfig = nullptr;
};

}  // namespace vireo
