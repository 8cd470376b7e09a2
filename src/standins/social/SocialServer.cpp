#include "standins/social/SocialServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "standins/social/Service.h"

namespace vireo {
namespace {

using namespace social;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kMaxBodyBytes = 16 * 1024;

/// Workers serve only requests that have come whole, so a few are enough.
constexpr size_t kWorkerCount = 32;
/// Connections still sending their request. At the cap the one idle longest is closed for a new one.
constexpr size_t kMaxWaitingConnections = 256;
/// Whole requests waiting for a worker; beyond them a request is answered 503 at once.
constexpr size_t kMaxQueuedRequests = 256;
/// What the doorway reads ahead of a worker: a head as long as the library takes, with the largest body.
constexpr size_t kLongestHead = 8192;
/// The longest a peer may fall silent while it sends its request or takes the reply.
constexpr auto kLongestPause = 1s;
/// The time for the whole of a request to come, and for the whole of its reply to go.
constexpr auto kTransferTime = 3s;
constexpr const char* kRubbish = "<html>{\"code\":0,\"data\":[{\"id\":\xff\xfe";

/// A connection whose peer must keep pace: a pause or a transfer that takes too long ends it, so that a client that
/// crawls holds a worker for seconds at most, whatever its pace.
class PacedStream final : public httplib::Stream {
public:
    explicit PacedStream(socket_t socket) : m_socket(socket), m_readBy(Clock::now() + kTransferTime) {}

    bool is_readable() const override { return m_next < m_filled || Await(POLLIN, m_readBy); }
    bool is_writable() const override { return Await(POLLOUT, WriteBy()); }

    ssize_t read(char* bytes, size_t size) override {
        if (m_next == m_filled) {
            if (!Await(POLLIN, m_readBy)) return -1;
            const ssize_t received = recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
            if (received <= 0) return received;
            m_next = 0;
            m_filled = static_cast<size_t>(received);
        }
        const size_t taken = std::min(size, m_filled - m_next);
        std::memcpy(bytes, m_buffer.data() + m_next, taken);
        m_next += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override {
        return Await(POLLOUT, WriteBy()) ? send(m_socket, bytes, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

private:
    /// The reply's time starts with its first byte.
    Clock::time_point WriteBy() const {
        if (!m_writeBy) m_writeBy = Clock::now() + kTransferTime;
        return *m_writeBy;
    }

    /// False once the pause or the transfer has lasted too long.
    bool Await(short event, Clock::time_point deadline) const {
        const Clock::time_point limit = std::min(deadline, Clock::now() + kLongestPause);
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(limit - Clock::now()).count();
            if (left <= 0) return false;
            pollfd watched{m_socket, event, 0};
            const int ready = poll(&watched, 1, static_cast<int>(left));
            if (ready != -1 || errno != EINTR) return ready > 0;
        }
    }

    void Describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (name(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            !inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()))
            return;
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    socket_t m_socket;
    Clock::time_point m_readBy;
    mutable std::optional<Clock::time_point> m_writeBy;
    std::array<char, 4096> m_buffer{};
    size_t m_next = 0;
    size_t m_filled = 0;
};

/// Says whether the request at the start of `bytes` has come whole, or has come as far as it may: its head and as much
/// of its body as it announces. What is wrong with it is left for the library to answer.
bool IsWhole(std::string_view bytes) {
    const size_t headEnd = bytes.find("\r\n\r\n");
    if (headEnd == std::string_view::npos) return bytes.size() >= kLongestHead;
    std::string head(bytes.substr(0, headEnd + 2));
    std::ranges::transform(head, head.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const size_t field = head.find("\r\ncontent-length:");
    if (field == std::string::npos) return true;
    const size_t digits = head.find_first_not_of(" \t", field + sizeof "\r\ncontent-length:" - 1);
    size_t length = 0;
    const auto parsed = std::from_chars(head.data() + digits, head.data() + head.size(), length);
    if (parsed.ec != std::errc() || length > kMaxBodyBytes) return true;
    return bytes.size() >= headEnd + 4 + length;
}

/// Holds each new connection until its request has come whole, then hands it to a worker; so a silent or crawling
/// peer holds no worker at all, only a place among the waiting, and the one idle longest gives its place up first.
class Doorway {
public:
    using Serve = std::function<void(socket_t)>;

    explicit Doorway(Serve serve) : m_serve(std::move(serve)) {
        m_poller = std::thread([this] { Watch(); });
        for (size_t i = 0; i < kWorkerCount; ++i) m_workers.emplace_back([this] { Work(); });
    }

    ~Doorway() { Close(); }

    /// Takes the connection over; from any thread.
    void Admit(socket_t socket) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_closed) return Hangup(socket);
            m_arrived.push_back(socket);
        }
        Wake();
    }

    /// Closes every connection, those being served too, and waits for the workers.
    void Close() {
        {
            const std::lock_guard lock(m_mutex);
            if (m_closed) return;
            m_closed = true;
            for (const socket_t socket : m_serving) shutdown(socket, SHUT_RDWR);
        }
        Wake();
        m_readyOrClosed.notify_all();
        m_poller.join();
        for (std::thread& worker : m_workers) worker.join();
        close(m_wakeup);
    }

private:
    struct Waiting {
        socket_t socket;
        Clock::time_point arrival;
        Clock::time_point lastByte;
        size_t received = 0;
    };

    static void Hangup(socket_t socket) {
        shutdown(socket, SHUT_RDWR);
        close(socket);
    }

    /// A last word that fits in any socket's buffer, then the end.
    static void AnswerAndHangup(socket_t socket, Status status, std::string_view reason) {
        const Reply reply = ErrorReply(status, reason);
        const std::string text = fmt::format(
            "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close"
            "\r\n\r\n{}",
            static_cast<int>(status), reason, reply.body.size(), reply.body);
        send(socket, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        Hangup(socket);
    }

    void Wake() const {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(m_wakeup, &one, sizeof one);
    }

    void Watch() {
        std::vector<pollfd> watched;
        std::string peeked(kLongestHead + kMaxBodyBytes + 64, '\0');
        for (;;) {
            if (!TakeArrivals()) break;
            watched.assign(1, {m_wakeup, POLLIN, 0});
            Clock::time_point deadline = Clock::now() + kLongestPause;
            for (const Waiting& waiting : m_waiting) {
                watched.push_back({waiting.socket, POLLIN, 0});
                deadline = std::min(deadline, DeadlineOf(waiting));
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (poll(watched.data(), watched.size(), static_cast<int>(std::max<int64_t>(left, 0))) < 0 &&
                errno != EINTR)
                continue;
            if (watched[0].revents != 0) {
                uint64_t count = 0;
                [[maybe_unused]] const ssize_t read = ::read(m_wakeup, &count, sizeof count);
            }
            // The sockets polled are the waiting ones in their order, before anything was removed.
            std::vector<Waiting> kept;
            kept.reserve(m_waiting.size());
            for (size_t i = 0; i < m_waiting.size(); ++i) {
                Waiting& waiting = m_waiting[i];
                bool whole = false;
                if (watched[i + 1].revents != 0) {
                    if (!Peek(waiting, peeked)) continue;
                    whole = waiting.received != 0 && IsWhole(std::string_view(peeked.data(), waiting.received));
                }
                if (whole)
                    Queue(waiting.socket);
                else if (Clock::now() >= DeadlineOf(waiting))
                    AnswerAndHangup(waiting.socket, Status::BadRequest, "the request came too slowly");
                else
                    kept.push_back(waiting);
            }
            m_waiting = std::move(kept);
        }
        for (const Waiting& waiting : m_waiting) Hangup(waiting.socket);
        m_waiting.clear();
    }

    /// Moves new connections among the waiting, making room for each; false once closed.
    bool TakeArrivals() {
        std::vector<socket_t> arrived;
        {
            const std::lock_guard lock(m_mutex);
            if (m_closed) {
                for (const socket_t socket : m_arrived) Hangup(socket);
                m_arrived.clear();
                return false;
            }
            arrived.swap(m_arrived);
        }
        const Clock::time_point now = Clock::now();
        for (const socket_t socket : arrived) {
            if (m_waiting.size() >= kMaxWaitingConnections) {
                // Those that have sent nothing go first, then those that have been silent longest.
                const auto idlest = std::ranges::min_element(m_waiting, {}, [](const Waiting& waiting) {
                    return std::pair(waiting.received != 0, waiting.lastByte);
                });
                Hangup(idlest->socket);
                m_waiting.erase(idlest);
            }
            m_waiting.push_back({socket, now, now});
        }
        return true;
    }

    static Clock::time_point DeadlineOf(const Waiting& waiting) {
        return std::min(waiting.arrival + kTransferTime, waiting.lastByte + kLongestPause);
    }

    /// Reads what has come without taking it; false when the peer has gone, and the connection with it.
    static bool Peek(Waiting& waiting, std::string& peeked) {
        const ssize_t received = recv(waiting.socket, peeked.data(), peeked.size(), MSG_PEEK | MSG_DONTWAIT);
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
        if (received <= 0) {
            Hangup(waiting.socket);
            return false;
        }
        if (static_cast<size_t>(received) > waiting.received) waiting.lastByte = Clock::now();
        waiting.received = static_cast<size_t>(received);
        return true;
    }

    void Queue(socket_t socket) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_ready.size() < kMaxQueuedRequests) {
                m_ready.push_back(socket);
                m_readyOrClosed.notify_one();
                return;
            }
        }
        AnswerAndHangup(socket, Status::Unavailable, "too busy");
    }

    void Work() {
        for (;;) {
            socket_t socket = INVALID_SOCKET;
            {
                std::unique_lock lock(m_mutex);
                m_readyOrClosed.wait(lock, [this] { return m_closed || !m_ready.empty(); });
                if (m_closed) {
                    for (const socket_t ready : m_ready) Hangup(ready);
                    m_ready.clear();
                    return;
                }
                socket = m_ready.front();
                m_ready.pop_front();
                m_serving.insert(socket);
            }
            m_serve(socket);
            const std::lock_guard lock(m_mutex);
            m_serving.erase(socket);
            Hangup(socket);
        }
    }

    Serve m_serve;
    const int m_wakeup = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    std::mutex m_mutex;
    std::condition_variable m_readyOrClosed;
    bool m_closed = false;
    std::vector<socket_t> m_arrived;
    std::deque<socket_t> m_ready;
    std::set<socket_t> m_serving;
    /// The poller's own.
    std::vector<Waiting> m_waiting;
    std::thread m_poller;
    std::vector<std::thread> m_workers;
};

/// Runs the library's task on the accepting thread: the task only hands the connection to the doorway.
class AtOnce final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

/// An HTTP server that takes one request per connection and can hang up on all of them, so that stopping never waits
/// for a silent peer.
class Listener : public httplib::Server {
public:
    Listener() {
        new_task_queue = [] { return new AtOnce; };
        set_payload_max_length(kMaxBodyBytes);
        set_tcp_nodelay(true);
        // The library's default lets a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    /// Starts serving and returns the port.
    int Open(int port) {
        const int bound = port == 0 ? bind_to_any_port(kLoopback) : (bind_to_port(kLoopback, port) ? port : -1);
        if (bound <= 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, port));
        m_port = bound;
        // The library's backlog of 5 is less than one map load sends, and an overflow costs a second.
        ::listen(svr_sock_, SOMAXCONN);
        m_thread = std::thread([this] {
            listen_after_bind();
            m_ended = true;
        });
        // A stop that came before the accept loop would be missed.
        while (!is_running() && !m_ended) std::this_thread::yield();
        return bound;
    }

    /// The port, known before the first request comes.
    int Port() const { return m_port; }

    void Close() {
        if (!m_thread.joinable()) return;
        stop();
        m_thread.join();
        m_doorway.Close();
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        m_doorway.Admit(socket);
        return true;
    }

    void ServeOneRequest(socket_t socket) {
        PacedStream stream(socket);
        bool closedByPeer = false;
        process_request(stream, /*close_connection=*/true, closedByPeer, nullptr);
    }

    std::thread m_thread;
    std::atomic<bool> m_ended = false;
    std::atomic<int> m_port = 0;
    Doorway m_doorway{[this](socket_t socket) { ServeOneRequest(socket); }};
};

/// The delay and fault settings, shared between the owner's thread and the workers.
class Switches {
public:
    void SetDelay(std::chrono::milliseconds delay) {
        Change([&] { m_delay = delay; });
    }

    void SetFault(SocialFault fault, std::string pathPart) {
        Change([&] {
            m_fault = fault;
            m_pathPart = std::move(pathPart);
        });
    }

    void FailEverything() {
        Change([&] { m_stopping = true; });
    }

    /// Sits out the delay, then says what happens to a request for `path`.
    SocialFault Await(const std::string& path) {
        const auto arrival = Clock::now();
        std::unique_lock lock(m_mutex);
        while (!m_stopping && Clock::now() < arrival + m_delay) m_changed.wait_until(lock, arrival + m_delay);
        if (m_stopping) return SocialFault::HttpFailure;
        return path.find(m_pathPart) == std::string::npos ? SocialFault::None : m_fault;
    }

private:
    void Change(const std::function<void()>& change) {
        const std::lock_guard lock(m_mutex);
        change();
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::chrono::milliseconds m_delay{0};
    SocialFault m_fault = SocialFault::None;
    std::string m_pathPart;
    bool m_stopping = false;
};

/// The media type of a header such as "application/json; charset=utf-8", in lower case.
std::string MediaType(std::string_view header) {
    header = header.substr(0, header.find(';'));
    const size_t first = header.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    header = header.substr(first, header.find_last_not_of(" \t") + 1 - first);
    std::string type(header);
    std::ranges::transform(type, type.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return type;
}

/// Only the game may talk to the server. A web page in the player's browser can send to loopback too, but it names
/// its own host (so that a name rebound to loopback gains nothing), its browser adds where it comes from, and it cannot
/// send JSON without first asking leave, which nobody here gives.
std::optional<Reply> RefusalOfStranger(const httplib::Request& request, int port) {
    const std::string host = request.get_header_value("Host");
    if (host != fmt::format("{}:{}", kLoopback, port) && host != fmt::format("localhost:{}", port))
        return ErrorReply(Status::Forbidden, "unknown host");
    if (request.has_header("Origin") ||
        (request.has_header("Sec-Fetch-Site") && request.get_header_value("Sec-Fetch-Site") != "none"))
        return ErrorReply(Status::Forbidden, "requests from web pages are refused");
    if (request.method == "POST" && MediaType(request.get_header_value("Content-Type")) != "application/json")
        return ErrorReply(Status::UnsupportedMediaType, "send the body as application/json");
    return std::nullopt;
}

Request ToRequest(const httplib::Request& http) {
    return {
        http.method, http.path, {http.params.begin(), http.params.end()}, http.get_header_value("token"), http.body};
}

void Send(const Reply& reply, httplib::Response& http) {
    http.status = static_cast<int>(reply.status);
    http.set_content(reply.body, "application/json");
}

}  // namespace

class SocialServer::Impl {
public:
    explicit Impl(const SocialServerOptions& options) : m_service(options) {
        m_listener.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            using Outcome = httplib::Server::HandlerResponse;
            return AnswerWithoutBody(request, response) ? Outcome::Handled : Outcome::Unhandled;
        });
        m_listener.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Send(Answer(request), response);
        });
        m_listener.Open(options.port);
    }

    ~Impl() { Stop(); }

    void Stop() {
        m_switches.FailEverything();
        m_listener.Close();
    }

    int Port() const { return m_listener.Port(); }
    Switches& GetSwitches() { return m_switches; }

private:
    /// Answers every request but those whose body is safe to read; false leaves it to the library to read that.
    bool AnswerWithoutBody(const httplib::Request& request, httplib::Response& response) {
        if (const auto refusal = RefusalOfStranger(request, m_listener.Port())) {
            Send(*refusal, response);
            return true;
        }
        // Chunked and compressed bodies would slip past the size limit.
        if (request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding")) {
            Send(ErrorReply(Status::BadRequest, "send a plain body with its length"), response);
            return true;
        }
        if (request.method == "POST" && request.has_header("Content-Length")) return false;
        Send(Answer(request), response);
        return true;
    }

    Reply Answer(const httplib::Request& request) {
        switch (m_switches.Await(request.path)) {
            case SocialFault::Refuse: return Service::Refuse(ToRequest(request));
            case SocialFault::Rubbish: return {Status::Ok, kRubbish};
            case SocialFault::HttpFailure: return ErrorReply(Status::Unavailable, "unavailable");
            case SocialFault::None: break;
        }
        return m_service.Handle(ToRequest(request));
    }

    Service m_service;
    Switches m_switches;
    Listener m_listener;
};

std::optional<SocialFault> ParseSocialFault(std::string_view name) {
    static constexpr std::pair<std::string_view, SocialFault> kNames[] = {
        {"none", SocialFault::None},
        {"refuse", SocialFault::Refuse},
        {"rubbish", SocialFault::Rubbish},
        {"fail", SocialFault::HttpFailure},
    };
    for (const auto& [known, fault] : kNames)
        if (known == name) return fault;
    return std::nullopt;
}

SocialServer::SocialServer(SocialServerOptions options) : m_impl(std::make_unique<Impl>(options)) {}

SocialServer::~SocialServer() = default;

int SocialServer::Port() const {
    return m_impl->Port();
}

std::string SocialServer::Address() const {
    return fmt::format("http://{}:{}{}", kLoopback, Port(), kBasePath);
}

void SocialServer::Stop() {
    m_impl->Stop();
}

void SocialServer::SetDelay(std::chrono::milliseconds delay) {
    m_impl->GetSwitches().SetDelay(delay);
}

void SocialServer::SetFault(SocialFault fault, std::string pathPart) {
    m_impl->GetSwitches().SetFault(fault, std::move(pathPart));
}

}  // namespace vireo
