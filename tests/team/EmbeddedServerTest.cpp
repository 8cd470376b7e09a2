#include <sys/stat.h>
#include <sys/wait.h>

#include "support/EngineTest.h"
#include "support/LocalSockets.h"

namespace vireo {
namespace {

/// The game reaches the server that it embeds on a socket in its data folder, and on no port that other accounts
/// could reach.
TEST(EmbeddedServer, IsReachedOnASocketThatOnlyThePlayerMayEnter) {
    Driver player;
    player.Run(R"(set walletData.curLevel 23
        launch
        dismiss
        tap teamBtn
        wait 1
        tap topBar/searchBtn
        wait 0.1
        tap nameInput
        type sunny
        key enter
        until tappable "View")");
    const std::string socket = player.DataFolderPath() + "/social.sock";
    struct stat status {};
    ASSERT_EQ(lstat(socket.c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_uid, geteuid());
    EXPECT_EQ(status.st_mode & 07777, S_IRUSR | S_IWUSR);
    EXPECT_EQ(ListeningPorts(), std::set<int>());

    // Without an administrator's rights no other account can be acted as: what keeps one out is then the folder, the
    // player's alone, around a socket that only its owner may write.
    ASSERT_EQ(lstat(player.DataFolderPath().c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, geteuid());
    EXPECT_EQ(status.st_mode & 07777, S_IRWXU);
    if (geteuid() != 0) return;
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
        _exit(ConnectToSocket(socket) < 0 && errno == EACCES ? 0 : 1);
    }
    int outcome = 0;
    waitpid(child, &outcome, 0);
    EXPECT_TRUE(WIFEXITED(outcome) && WEXITSTATUS(outcome) == 0) << "another account reached the socket";
}

}  // namespace
}  // namespace vireo
