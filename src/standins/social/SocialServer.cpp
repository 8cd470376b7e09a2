#include "standins/social/SocialServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "standins/social/Doorway.h"
#include "standins/social/Service.h"

namespace vireo {
namespace {

using namespace social;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kLoopback = "127.0.0.1";
/// The longest a peer may fall silent while it takes the reply, and the time for the whole of the reply to go.
constexpr auto kLongestPause = 1s;
constexpr auto kTransferTime = 3s;
constexpr const char* kRubbish = "<html>{\"code\":0,\"data\":[{\"id\":\xff\xfe";

/// A connection whose request the door has read whole: the library reads it from memory, and writes the reply to a
/// peer that must keep pace. A pause or a transfer that takes too long ends it, so that a client that crawls holds a
/// worker for seconds at most, whatever its pace.
class HeldRequestStream final : public httplib::Stream {
public:
    HeldRequestStream(socket_t socket, const std::string& request) : m_socket(socket), m_request(request) {}

    bool is_readable() const override { return m_next < m_request.size(); }
    bool is_writable() const override { return AwaitRoom(); }

    ssize_t read(char* bytes, size_t size) override {
        const size_t taken = std::min(size, m_request.size() - m_next);
        std::memcpy(bytes, m_request.data() + m_next, taken);
        m_next += taken;
        return static_cast<ssize_t>(taken);
    }

    /// As much as the socket takes without waiting: a peer that takes a byte at a time still meets the time limits.
    ssize_t write(const char* bytes, size_t size) override {
        while (AwaitRoom()) {
            const ssize_t sent = send(m_socket, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return sent;
        }
        return -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

private:
    /// False once the pause or the transfer has lasted too long. The reply's time starts with its first byte.
    bool AwaitRoom() const {
        if (!m_writeBy) m_writeBy = Clock::now() + kTransferTime;
        const Clock::time_point limit = std::min(*m_writeBy, Clock::now() + kLongestPause);
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(limit - Clock::now()).count();
            if (left <= 0) return false;
            pollfd watched{m_socket, POLLOUT, 0};
            const int ready = poll(&watched, 1, static_cast<int>(left));
            if (ready != -1 || errno != EINTR) return ready > 0;
        }
    }

    /// Nothing for a Unix socket, which has no address of this kind.
    void Describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage stored{};
        socklen_t length = sizeof stored;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (name(m_socket, reinterpret_cast<sockaddr*>(&stored), &length) != 0 || stored.ss_family != AF_INET) return;
        sockaddr_in address{};
        std::memcpy(&address, &stored, sizeof address);
        if (!inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) return;
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    socket_t m_socket;
    const std::string& m_request;
    size_t m_next = 0;
    mutable std::optional<Clock::time_point> m_writeBy;
};

/// Where a Unix socket lives, as `bind` and `connect` name it. A name too long for the system is reached through a
/// descriptor of its folder that this process holds, so that it is good in this process alone: the game that embeds
/// the server is the one client that it has.
class SocketPlace {
public:
    explicit SocketPlace(std::string file) : m_file(std::move(file)) {
        const size_t room = sizeof(sockaddr_un::sun_path);
        if (m_file.size() < room) {
            m_name = m_file;
            return;
        }
        const size_t slash = m_file.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : m_file.substr(0, std::max<size_t>(slash, 1));
        m_folder = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (m_folder < 0) throw std::runtime_error(fmt::format("cannot open {}: {}", folder, std::strerror(errno)));
        m_name = fmt::format("/proc/self/fd/{}/{}", m_folder, m_file.substr(slash + 1));
        if (m_name.size() >= room) throw std::runtime_error(fmt::format("the name of {} is too long", m_file));
    }
    ~SocketPlace() {
        if (m_folder >= 0) close(m_folder);
    }
    SocketPlace(const SocketPlace&) = delete;
    SocketPlace& operator=(const SocketPlace&) = delete;

    /// The name as given, for messages.
    const std::string& File() const { return m_file; }
    /// The name that this process binds, connects to and removes.
    const std::string& Name() const { return m_name; }

    sockaddr_un Address() const {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, m_name.c_str(), m_name.size() + 1);
        return address;
    }

    /// True when a server takes a connection there; `errno` says why not.
    bool Answers() const {
        const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un address = Address();
        const bool answered = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        const int reason = errno;
        close(probe);
        errno = reason;
        return answered;
    }

private:
    std::string m_file;
    std::string m_name;
    int m_folder = -1;
};

/// Frees the place of the socket: a socket of this account that no server answers on, which a run that was killed
/// leaves behind, is removed. Anything else is refused with the reason and left as it is.
void ClearStaleSocket(const SocketPlace& place) {
    struct stat status {};
    if (lstat(place.Name().c_str(), &status) != 0) {
        if (errno == ENOENT) return;
        throw std::runtime_error(fmt::format("cannot look at {}: {}", place.File(), std::strerror(errno)));
    }
    const char* fault = !S_ISSOCK(status.st_mode)    ? "it is not a socket"
                        : status.st_uid != geteuid() ? "it belongs to another account"
                        : place.Answers()            ? "a server answers on it"
                        : errno != ECONNREFUSED      ? "it cannot be tried"
                                                     : nullptr;
    if (fault) throw std::runtime_error(fmt::format("refused {}: {}", place.File(), fault));
    if (unlink(place.Name().c_str()) != 0 && errno != ENOENT)
        throw std::runtime_error(fmt::format("cannot remove {}: {}", place.File(), std::strerror(errno)));
}

/// True when the peer of a Unix socket runs as this process's account.
bool IsOwnAccount(int socket) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && length == sizeof peer &&
           peer.uid == geteuid();
}

/// An HTTP server that takes one request per connection and can hang up on all of them, so that stopping never waits
/// for a silent peer.
class Listener : public httplib::Server {
public:
    Listener() {
        set_payload_max_length(kMaxBodyBytes);
        set_tcp_nodelay(true);
        // The library's default lets a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    /// Starts serving on loopback and returns the port.
    int Open(int port) {
        const int bound = port == 0 ? bind_to_any_port(kLoopback) : (bind_to_port(kLoopback, port) ? port : -1);
        if (bound <= 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, port));
        m_port = bound;
        // The library's backlog of 5 is less than one map load sends, and an overflow costs a second.
        ::listen(svr_sock_, SOMAXCONN);
        m_thread = std::thread([this] { Accept(); });
        return bound;
    }

    /// Starts serving on a Unix socket that is its owner's alone, from the moment it has a name.
    void OpenSocket(const std::string& file) {
        m_place = std::make_unique<SocketPlace>(file);
        ClearStaleSocket(*m_place);
        const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un address = m_place->Address();
        // The file that binding makes takes the socket's mode, less the umask.
        if (listening < 0 || fchmod(listening, S_IRUSR | S_IWUSR) != 0 ||
            bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            const std::string reason = std::strerror(errno);
            if (listening >= 0) close(listening);
            throw std::runtime_error(fmt::format("cannot listen on {}: {}", file, reason));
        }
        svr_sock_ = listening;
        if (::listen(listening, SOMAXCONN) != 0) {
            const std::string reason = std::strerror(errno);
            RemoveSocket();
            throw std::runtime_error(fmt::format("cannot listen on {}: {}", file, reason));
        }
        m_thread = std::thread([this] { Accept(); });
    }

    /// The port, known before the first request comes; 0 on a Unix socket.
    int Port() const { return m_port; }
    /// The name of the Unix socket that this process connects to; empty on loopback.
    std::string SocketName() const { return m_place ? m_place->Name() : ""; }

    void Close() {
        if (!m_thread.joinable()) return;
        // Wakes the accepting thread, which then finds the socket shut.
        shutdown(svr_sock_, SHUT_RDWR);
        m_thread.join();
        if (m_place) {
            RemoveSocket();
        } else {
            close(svr_sock_.exchange(INVALID_SOCKET));
        }
        m_doorway.Close();
    }

private:
    void RemoveSocket() {
        unlink(m_place->Name().c_str());
        close(svr_sock_.exchange(INVALID_SOCKET));
    }

    /// Hands each connection to the doorway and does nothing else with it (the library's loop set two timeouts on
    /// each, which neither the door nor the workers use), so that under a flood of connections the system's queue,
    /// where the game's waits behind the flood's, is taken as fast as it can be. On a Unix socket, a connection of
    /// another account is closed unread: its mode lets none in, but an administrator may connect all the same.
    void Accept() {
        for (;;) {
            const int socket = accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC);
            if (socket >= 0) {
                if (m_place && !IsOwnAccount(socket))
                    close(socket);
                else
                    m_doorway.Admit(socket);
            } else if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Out of descriptors for a moment: those that the door closes give them back.
                std::this_thread::sleep_for(1ms);
            } else if (errno != EINTR && errno != ECONNABORTED && errno != EAGAIN) {
                return;
            }
        }
    }

    void ServeOneRequest(socket_t socket, const std::string& request) {
        HeldRequestStream stream(socket, request);
        bool closedByPeer = false;
        process_request(stream, /*close_connection=*/true, closedByPeer, nullptr);
    }

    std::thread m_thread;
    std::atomic<int> m_port = 0;
    std::unique_ptr<SocketPlace> m_place;
    Doorway m_doorway{[this](socket_t socket, const std::string& request) { ServeOneRequest(socket, request); }};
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
/// On a Unix socket, which no page can reach, the port is 0 and the host is named without one.
std::optional<Reply> RefusalOfStranger(const httplib::Request& request, int port) {
    const std::string host = request.get_header_value("Host");
    const bool isOwnHost =
        port == 0 ? host == "localhost"
                  : host == fmt::format("{}:{}", kLoopback, port) || host == fmt::format("localhost:{}", port);
    if (!isOwnHost) return ErrorReply(Status::Forbidden, "unknown host");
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

/// Gives the reply's body to the library rather than a copy of it.
void Send(Reply reply, httplib::Response& http) {
    http.status = static_cast<int>(reply.status);
    http.body = std::move(reply.body);
    http.set_header("Content-Type", "application/json");
}

/// Does the service's work on a thread of its own, one request at a time as the service's lock would anyway. So all
/// that requests build is built in one part of the heap, which keeps the room that the largest took once, rather than
/// once for each worker.
class ServiceThread {
public:
    explicit ServiceThread(Service& service) : m_service(service), m_thread([this] { Serve(); }) {}

    ~ServiceThread() {
        {
            const std::lock_guard lock(m_mutex);
            m_closed = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    Reply Handle(Request request) {
        Job job{std::move(request), {}};
        std::future<Reply> reply = job.reply.get_future();
        {
            const std::lock_guard lock(m_mutex);
            m_jobs.push_back(&job);
        }
        m_changed.notify_one();
        return reply.get();
    }

private:
    struct Job {
        Request request;
        std::promise<Reply> reply;
    };

    void Serve() {
        for (;;) {
            Job* job = nullptr;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return m_closed || !m_jobs.empty(); });
                if (m_jobs.empty()) return;
                job = m_jobs.front();
                m_jobs.pop_front();
            }
            job->reply.set_value(m_service.Handle(job->request));
        }
    }

    Service& m_service;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_closed = false;
    std::deque<Job*> m_jobs;
    std::thread m_thread;
};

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
        if (options.socketFile.empty())
            m_listener.Open(options.port);
        else
            m_listener.OpenSocket(options.socketFile);
    }

    ~Impl() { Stop(); }

    void Stop() {
        m_switches.FailEverything();
        m_listener.Close();
    }

    int Port() const { return m_listener.Port(); }
    std::string SocketFile() const { return m_listener.SocketName(); }
    Switches& GetSwitches() { return m_switches; }
    Service& GetService() { return m_service; }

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
        return m_serviceThread.Handle(ToRequest(request));
    }

    Service m_service;
    Switches m_switches;
    ServiceThread m_serviceThread{m_service};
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
    if (!SocketFile().empty()) return fmt::format("http://localhost{}", kBasePath);
    return fmt::format("http://{}:{}{}", kLoopback, Port(), kBasePath);
}

std::string SocialServer::SocketFile() const {
    return m_impl->SocketFile();
}

void SocialServer::Stop() {
    m_impl->Stop();
}

void SocialServer::AdoptDeviceLogin(const DeviceLogin& login) {
    m_impl->GetService().AdoptDeviceLogin(login);
}

void SocialServer::SetDelay(std::chrono::milliseconds delay) {
    m_impl->GetSwitches().SetDelay(delay);
}

void SocialServer::SetFault(SocialFault fault, std::string pathPart) {
    m_impl->GetSwitches().SetFault(fault, std::move(pathPart));
}

}  // namespace vireo
