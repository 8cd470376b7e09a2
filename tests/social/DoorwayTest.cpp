#include "standins/social/Doorway.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace vireo::social {
namespace {

/// A whole request that the doorway is handed once it has closed is closed, not left queued for workers that have
/// gone: the door's thread and the accepting one may still hold such a request while it closes.
TEST(Doorway, ARequestThatComesWholeAsItClosesIsClosedNotKept) {
    Doorway doorway([](int, const std::string&) { ADD_FAILURE() << "served after the doorway closed"; });
    doorway.Close();

    std::array<int, 2> ends{};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()), 0);
    const std::string request = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
    ASSERT_EQ(write(ends[1], request.data(), request.size()), std::ssize(request));
    doorway.Admit(ends[0]);

    // The doorway's end is closed: its peer reads the end at once rather than finding nothing yet.
    char byte = 0;
    EXPECT_EQ(recv(ends[1], &byte, 1, MSG_DONTWAIT), 0);
    close(ends[1]);
}

/// Opens a doorway with no descriptor left for its own: leaves 0 when that is an error, else 1.
[[noreturn]] void OpenWithoutDescriptors() {
    // The lowest free descriptor is the limit.
    const int free = dup(0);
    close(free);
    const rlimit none{static_cast<rlim_t>(free), static_cast<rlim_t>(free)};
    setrlimit(RLIMIT_NOFILE, &none);
    try {
        const Doorway doorway([](int, const std::string&) {});
    } catch (const std::runtime_error&) {
        std::_Exit(0);
    }
    std::_Exit(1);
}

/// A doorway that cannot watch its connections says so, rather than opening with a loop that can never wait.
TEST(Doorway, ADoorwayWithoutItsDescriptorsIsAnError) {
    EXPECT_EXIT(OpenWithoutDescriptors(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vireo::social
