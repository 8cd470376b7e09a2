#include "engine/io/Settings.h"
#include "standins/social/SocialServer.h"
#include "support/EngineTest.h"
#include "team/TeamManager.h"
#include "team/client/Envelope.h"

namespace vireo {
namespace {

/// The stand-in server refuses a request without a login, as a real one does; the driver fails on the error logged.
TEST(LevelReport, AWinBeforeTheFirstLoginReachesTheServerWithoutARefusal) {
    SocialServer server{{.databaseFile = "",
                         .clock = [] { return DateTime(2026, 3, 4, 10).Ticks(); },
                         .teamMatesAct = false,
                         .onError = {}}};
    Driver player;
    player.Run("setting server.address " + server.Address() +
               "\nset walletData.curLevel 15\nlaunch\ndismiss\nenter 15\nbot\nwait 1");

    std::string body;
    TeamManager::GetUserInfo([&](const std::string& reply) { body = reply; });
    player.Run("wait 1");
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(Envelope(body).Record<MyTeam::UserInfo>().level, 15);
}

}  // namespace
}  // namespace vireo
