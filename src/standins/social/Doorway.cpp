#include "standins/social/Doorway.h"

#include <fmt/core.h>

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace vireo::social {
namespace {

/// All that a request may be: no connection is read beyond it.
constexpr size_t kLongestRequest = kLongestHead + kMaxBodyBytes;
/// Those that leave the waiting are closed a few at a time, and at once beyond a limit.
constexpr size_t kLeavingAtOnce = 64;
constexpr size_t kMostLeaving = 4096;
/// What the poller's wakeup is known by among the waiting connections' keys.
constexpr uint64_t kWakeupKey = UINT64_MAX;

DoorVerdict Refusal(std::string_view reason) {
    return {DoorVerdict::Kind::Refused, {}, Status::HeaderFieldsTooLarge, reason};
}

/// True when the field line "Name: value\r\n" is named `name`, which is in lower case.
bool IsNamed(std::string_view line, std::string_view name) {
    return line.size() > name.size() && line[name.size()] == ':' &&
           std::ranges::equal(line.substr(0, name.size()), name,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

/// The number a "Content-Length" line gives; none when it gives no number.
std::optional<size_t> LengthOf(std::string_view line) {
    line.remove_prefix(line.find(':') + 1);
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    size_t length = 0;
    const auto parsed = std::from_chars(line.data(), line.data() + line.size(), length);
    return parsed.ec == std::errc() ? std::optional(length) : std::nullopt;
}

void Hangup(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

/// Ends a connection that is owed no answer at once, so that it holds nothing in the system either.
void Drop(int socket) {
    const linger abrupt{1, 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    close(socket);
}

/// A last word that fits in any socket's buffer, then the end.
void AnswerAndHangup(int socket, Status status, std::string_view reason) {
    const Reply reply = ErrorReply(status, reason);
    const std::string text = fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
        static_cast<int>(status), reason, reply.body.size(), reply.body);
    send(socket, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    Hangup(socket);
}

}  // namespace

DoorVerdict JudgeArrival(std::string_view bytes) {
    // The library reads a head line by line, to each line feed, and ends it at the first field line that is a bare
    // CRLF; so does the door.
    const std::string_view head = bytes.substr(0, kLongestHead);
    const auto cut = [&] { return bytes.size() >= kLongestHead ? Refusal("the head is too long") : DoorVerdict{}; };
    size_t next = head.find('\n');
    if (next == std::string_view::npos) return cut();
    std::string request(head.substr(0, ++next));
    std::optional<size_t> announced;
    for (size_t fields = 0;; ++fields) {
        const size_t end = head.find('\n', next);
        if (end == std::string_view::npos) return cut();
        const std::string_view line = head.substr(next, end + 1 - next);
        next = end + 1;
        if (line == "\r\n") break;
        if (fields == kMostHeaderFields) return Refusal("too many header fields");
        if (IsNamed(line, "range")) continue;
        if (!announced && IsNamed(line, "content-length")) announced = LengthOf(line).value_or(0);
        request += line;
    }
    request += "\r\n";
    // A body over the limit is not read: the library answers its head.
    const size_t body = announced.value_or(0) <= kMaxBodyBytes ? announced.value_or(0) : 0;
    if (bytes.size() < next + body) return {};
    request += bytes.substr(next, body);
    return {DoorVerdict::Kind::Whole, std::move(request)};
}

Doorway::Doorway(Serve serve)
    : m_serve(std::move(serve)),
      m_wakeup(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      m_epoll(epoll_create1(EPOLL_CLOEXEC)),
      m_admitted(kLongestRequest, '\0'),
      m_received(kLongestRequest, '\0') {
    epoll_event wakeup{EPOLLIN, {.u64 = kWakeupKey}};
    if (m_wakeup < 0 || m_epoll < 0 || epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_wakeup, &wakeup) != 0) {
        const std::string reason = std::strerror(errno);
        if (m_wakeup >= 0) close(m_wakeup);
        if (m_epoll >= 0) close(m_epoll);
        throw std::runtime_error("the door cannot watch its connections: " + reason);
    }
    m_poller = std::thread([this] { Watch(); });
    for (size_t i = 0; i < kWorkerCount; ++i) m_workers.emplace_back([this] { Work(); });
}

Doorway::~Doorway() {
    Close();
}

void Doorway::Admit(int socket) {
    // A request that is there already goes to a worker at once, and never takes a place.
    Waiting waiting{socket, Clock::now(), {}};
    if (!Read(waiting, m_admitted)) return;
    bool first = false;
    {
        const std::lock_guard lock(m_mutex);
        if (m_closed) return Hangup(socket);
        first = m_arrived.empty();
        m_arrived.push_back(std::move(waiting));
    }
    // The poller takes all that have arrived at once, so under a flood it is woken once a batch.
    if (first) Wake();
}

void Doorway::Close() {
    {
        const std::lock_guard lock(m_mutex);
        if (m_closed) return;
        m_closed = true;
        for (const int socket : m_serving) shutdown(socket, SHUT_RDWR);
    }
    Wake();
    m_readyOrClosed.notify_all();
    m_poller.join();
    for (std::thread& worker : m_workers) worker.join();
    close(m_epoll);
    close(m_wakeup);
}

void Doorway::Wake() const {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(m_wakeup, &one, sizeof one);
}

void Doorway::Watch() {
    std::array<epoll_event, 64> events{};
    while (TakeArrivals()) {
        const int count = epoll_wait(m_epoll, events.data(), static_cast<int>(events.size()), WaitTime());
        for (int i = 0; i < count; ++i) Hear(events[i].data.u64);
        CloseTheLate();
        // A few of those that leave at a time, so that a newcomer never waits behind a whole burst of them.
        LetGo(std::min(m_leaving.size(), kLeavingAtOnce));
    }
    for (const auto& [key, waiting] : m_waiting) Hangup(waiting.socket);
    for (const Waiting& waiting : m_leaving) Hangup(waiting.socket);
    m_waiting.clear();
    m_leaving.clear();
}

int Doorway::WaitTime() const {
    // None while some are still to let go; else until the first to have come runs out of time, since each connection
    // is watched until its time is up, or for ever when none waits.
    if (!m_leaving.empty()) return 0;
    if (m_waiting.empty()) return -1;
    const auto left = m_waiting.begin()->second.arrival + kRequestTime - Clock::now();
    return static_cast<int>(std::max<int64_t>(std::chrono::ceil<std::chrono::milliseconds>(left).count(), 0));
}

void Doorway::Hear(uint64_t key) {
    if (key == kWakeupKey) {
        uint64_t wakes = 0;
        [[maybe_unused]] const ssize_t read = ::read(m_wakeup, &wakes, sizeof wakes);
    } else if (const auto waiting = m_waiting.find(key);
               waiting != m_waiting.end() && !Read(waiting->second, m_received)) {
        m_waiting.erase(waiting);
    }
}

void Doorway::CloseTheLate() {
    const Clock::time_point now = Clock::now();
    while (!m_waiting.empty() && now >= m_waiting.begin()->second.arrival + kRequestTime) {
        AnswerAndHangup(m_waiting.begin()->second.socket, Status::BadRequest, "the request came too slowly");
        m_waiting.erase(m_waiting.begin());
    }
}

bool Doorway::TakeArrivals() {
    std::vector<Waiting> arrived;
    {
        const std::lock_guard lock(m_mutex);
        if (m_closed) {
            for (const Waiting& waiting : m_arrived) Hangup(waiting.socket);
            m_arrived.clear();
            return false;
        }
        arrived.swap(m_arrived);
    }
    // The places go to the newest; a connection's silence in its first moments costs it nothing. The oldest leave,
    // those that came before and then those of the same burst, unless their request has just come whole.
    const size_t wanting = m_waiting.size() + arrived.size();
    const size_t excess = wanting > kMaxWaitingConnections ? wanting - kMaxWaitingConnections : 0;
    const size_t burstLeaving = excess - std::min(excess, m_waiting.size());
    for (size_t i = burstLeaving; i < arrived.size(); ++i) {
        epoll_event watched{EPOLLIN, {.u64 = m_nextKey}};
        if (epoll_ctl(m_epoll, EPOLL_CTL_ADD, arrived[i].socket, &watched) == 0)
            m_waiting.emplace(m_nextKey++, std::move(arrived[i]));
        else
            Drop(arrived[i].socket);
    }
    for (size_t i = burstLeaving; i < excess; ++i) {
        epoll_ctl(m_epoll, EPOLL_CTL_DEL, m_waiting.begin()->second.socket, nullptr);
        Evict(std::move(m_waiting.begin()->second));
        m_waiting.erase(m_waiting.begin());
    }
    for (size_t i = 0; i < burstLeaving; ++i) Evict(std::move(arrived[i]));
    LetGo(m_leaving.size() - std::min(m_leaving.size(), kMostLeaving));
    return true;
}

void Doorway::Evict(Waiting waiting) {
    // What has come is read as it leaves, so that a request that has just come whole goes to a worker now, not behind
    // the thousands that a flood may have put among those leaving before it.
    if (Read(waiting, m_received)) m_leaving.push_back(std::move(waiting));
}

void Doorway::LetGo(size_t count) {
    for (; count > 0; --count) {
        Drop(m_leaving.front().socket);
        m_leaving.pop_front();
    }
}

bool Doorway::Read(Waiting& waiting, std::string& buffer) {
    const size_t room = kLongestRequest - std::min(waiting.bytes.size(), kLongestRequest);
    const ssize_t received = room == 0 ? 0 : recv(waiting.socket, buffer.data(), room, MSG_DONTWAIT);
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
    if (received <= 0) {
        Hangup(waiting.socket);
        return false;
    }
    waiting.bytes.append(buffer.data(), static_cast<size_t>(received));
    DoorVerdict verdict = JudgeArrival(waiting.bytes);
    switch (verdict.kind) {
        case DoorVerdict::Kind::Partial: return true;
        case DoorVerdict::Kind::Whole:
            // The worker's now: what the peer does next is no news for the door.
            epoll_ctl(m_epoll, EPOLL_CTL_DEL, waiting.socket, nullptr);
            Queue(waiting.socket, std::move(verdict.request));
            return false;
        case DoorVerdict::Kind::Refused: AnswerAndHangup(waiting.socket, verdict.status, verdict.reason); return false;
    }
    return true;
}

void Doorway::Queue(int socket, std::string request) {
    {
        const std::lock_guard lock(m_mutex);
        // Once closed, the workers have left or are leaving: nobody would serve or close it.
        if (m_closed) return Hangup(socket);
        if (m_ready.size() < kMaxQueuedRequests) {
            m_ready.push_back({socket, std::move(request)});
            m_readyOrClosed.notify_one();
            return;
        }
    }
    AnswerAndHangup(socket, Status::Unavailable, "too busy");
}

void Doorway::Work() {
    for (;;) {
        Ready ready;
        {
            std::unique_lock lock(m_mutex);
            m_readyOrClosed.wait(lock, [this] { return m_closed || !m_ready.empty(); });
            if (m_closed) {
                for (const Ready& left : m_ready) Hangup(left.socket);
                m_ready.clear();
                return;
            }
            ready = std::move(m_ready.front());
            m_ready.pop_front();
            m_serving.insert(ready.socket);
        }
        m_serve(ready.socket, ready.request);
        const std::lock_guard lock(m_mutex);
        m_serving.erase(ready.socket);
        Hangup(ready.socket);
    }
}

}  // namespace vireo::social
