/*
 * Drives the HTTP client against small servers in the same process. A Listener holds a listening
 * socket, and Echo starts a thread that sends the request back as the reply's body, so a test can
 * check what went over the wire. The fixture's Send stores each reply through its callback, which
 * runs while the test is in Http::Poll or Http::Finish, not during the sending.
 */
#include "engine/io/net/Http.h"

#include <arpa/inet.h>
#include <sys/un.h>
#include <unistd.h>

#include <thread>

#include "engine/io/IoTest.h"

namespace vireo {
namespace {

/// Listens on a free loopback port, and stays silent unless told to answer.
class Listener {
public:
    Listener() {
        m_address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        auto* address = reinterpret_cast<sockaddr*>(&m_address);
        socklen_t size = sizeof m_address;
        // The port is left at 0, so bind picks a free one; getsockname then writes it into
        // m_address, where Url reads it.
        if (bind(m_socket, address, size) || listen(m_socket, 4) || getsockname(m_socket, address, &size))
            throw Error("no port to listen on");
    }
    /// Listens on the Unix socket `file` instead.
    explicit Listener(const std::string& file) : m_socket(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        // Leaves the last byte of the zeroed sun_path alone, so the name stays terminated even
        // when a long path is cut.
        file.copy(address.sun_path, sizeof address.sun_path - 1);
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) || listen(m_socket, 4))
            throw Error("no socket to listen on");
    }
    ~Listener() {
        // Shutting the socket down first wakes a thread still blocked in accept; otherwise join
        // could wait forever. The close comes last because that thread uses the descriptor.
        shutdown(m_socket, SHUT_RDWR);
        if (m_thread.joinable()) m_thread.join();
        close(m_socket);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/path", ntohs(m_address.sin_port)); }

    /// Answers one request once it has read up to `requestEnd`; the reply's body is the request and the padding.
    void Echo(int status, const std::string& requestEnd = "\r\n\r\n", size_t padding = 0) {
        m_thread = std::thread([=, this] {
            const int peer = accept(m_socket, nullptr, nullptr);
            std::string request;
            // Single bytes let the loop stop right at requestEnd; one more read would block, as
            // the client now waits for its reply. A closed connection ends the loop too.
            for (char byte; !request.ends_with(requestEnd) && read(peer, &byte, 1) == 1;) request += byte;
            const std::string reply =
                fmt::format("HTTP/1.0 {} X\r\n\r\n{}{}", status, request, std::string(padding, ' '));
            // MSG_NOSIGNAL turns a client that has hung up, as one may on an overlong reply, into
            // a failed send; SIGPIPE would end the test process.
            send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(peer);
        });
    }

private:
    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in m_address{.sin_family = AF_INET};
    std::thread m_thread;
};

class HttpClient : public IoTest {
protected:
    HttpHandle Send(const HttpRequest& request) {
        return Http::Send(request, [this](const HttpReply& reply) { m_replies.push_back(reply); });
    }

    List<HttpReply> m_replies;
};

TEST_F(HttpClient, PostsAndDeliversFromPoll) {
    Listener server;
    server.Echo(200, "{}");
    const HttpHandle handle = Send({"POST", server.Url(), {{"token", "t1"}, {"blank", ""}}, "{}"});
    EXPECT_TRUE(m_replies.empty());
    while (handle.IsPending()) Http::Poll();
    ASSERT_EQ(m_replies.Count(), 1);
    EXPECT_TRUE(m_replies[0].Ok());
    for (const char* part : {"POST /path ", "\r\ntoken: t1\r\n", "\r\nblank:\r\n", "\r\n\r\n{}"})
        EXPECT_TRUE(Mentions(m_replies[0].body, part));
}

TEST_F(HttpClient, ReachesAServerOnAUnixSocketThatTheUrlOnlyNames) {
    const TempFolder folder;
    Listener server(folder.Path("server.sock"));
    server.Echo(200);
    Send({.url = "http://localhost/path", .unixSocket = folder.Path("server.sock")});
    Http::Finish();
    ASSERT_EQ(m_replies.Count(), 1);
    EXPECT_TRUE(m_replies[0].Ok()) << m_replies[0].error;
    EXPECT_TRUE(Mentions(m_replies[0].body, "GET /path HTTP/1.1\r\nHost: localhost\r\n"));
}

TEST_F(HttpClient, FailuresArriveInTheOrderSent) {
    // `silent` never accepts, yet the kernel completes connections from its backlog, so the first
    // request connects and then runs into its 0.05 second timeout.
    Listener silent, refusing, endless;
    refusing.Echo(404);
    endless.Echo(200, "\r\n\r\n", 5 << 20);
    Send({.url = silent.Url(), .timeout = 0.05f});
    Send({.url = refusing.Url()});
    Send({.url = endless.Url()});
    Send({.url = "file:///etc/passwd"});
    Send({.url = silent.Url(), .headers = {{"token", "a\r\nadmin: 1"}}});
    Http::Finish();

    const Array<const char*, 5> reasons{"Timeout", "404", "too long", "protocol", "line break"};
    ASSERT_EQ(m_replies.Count(), reasons.Count());
    for (int i = 0; i < reasons.Count(); ++i) {
        EXPECT_FALSE(m_replies[i].Ok());
        EXPECT_TRUE(Mentions(m_replies[i].error, reasons[i]));
    }
}

TEST_F(HttpClient, CallbacksMayCancelSendAndThrow) {
    HttpHandle second;
    Http::Send({.url = "nothing:"}, [&](const HttpReply&) {
        second.Cancel();
        Send({.url = "nothing:"});
        throw Error("a faulty handler");
    });
    second = Send({.url = "nothing:"});
    Http::Finish();
    EXPECT_TRUE(Mentions(TakeErrors(), "a faulty handler"));
    // `second` was cancelled, and the request sent inside the callback waits for the next Finish,
    // which brings the count to 1.
    EXPECT_EQ(m_replies.Count(), 0);
    Http::Finish();
    EXPECT_EQ(m_replies.Count(), 1);
}

}  // namespace
}  // namespace vireo
