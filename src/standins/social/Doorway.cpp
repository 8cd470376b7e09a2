#include "standins/social/Doorway.h"

#include <fmt/core.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <optional>

namespace vireo::social {
namespace {

/// All that a request may be: no connection is read beyond it.
constexpr size_t kLongestRequest = kLongestHead + kMaxBodyBytes;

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
    : m_serve(std::move(serve)), m_wakeup(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), m_received(kLongestRequest, '\0') {
    m_poller = std::thread([this] { Watch(); });
    for (size_t i = 0; i < kWorkerCount; ++i) m_workers.emplace_back([this] { Work(); });
}

Doorway::~Doorway() {
    Close();
}

void Doorway::Admit(int socket) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_closed) return Hangup(socket);
        m_arrived.push_back(socket);
    }
    Wake();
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
    close(m_wakeup);
}

void Doorway::Wake() const {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(m_wakeup, &one, sizeof one);
}

void Doorway::Watch() {
    std::vector<pollfd> watched;
    while (TakeArrivals()) {
        // Each connection is polled until its time is up; what it has sent is taken, so that only news wakes the loop.
        watched.assign(1, {m_wakeup, POLLIN, 0});
        Clock::time_point deadline = Clock::time_point::max();
        for (const Waiting& waiting : m_waiting) {
            watched.push_back({waiting.socket, POLLIN, 0});
            deadline = std::min(deadline, waiting.arrival + kRequestTime);
        }
        const int timeout =
            deadline == Clock::time_point::max()
                ? -1
                : static_cast<int>(std::max<int64_t>(
                      std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count(), 0));
        if (poll(watched.data(), watched.size(), timeout) < 0) continue;
        if (watched[0].revents != 0) {
            uint64_t count = 0;
            [[maybe_unused]] const ssize_t read = ::read(m_wakeup, &count, sizeof count);
        }
        // The sockets polled are the waiting ones in their order, before anything was removed.
        const Clock::time_point now = Clock::now();
        size_t kept = 0;
        for (size_t i = 0; i < m_waiting.size(); ++i) {
            Waiting& waiting = m_waiting[i];
            if (watched[i + 1].revents != 0 && !Read(waiting)) continue;
            if (now >= waiting.arrival + kRequestTime) {
                AnswerAndHangup(waiting.socket, Status::BadRequest, "the request came too slowly");
                continue;
            }
            if (kept != i) m_waiting[kept] = std::move(waiting);
            ++kept;
        }
        m_waiting.resize(kept);
    }
    for (const Waiting& waiting : m_waiting) Hangup(waiting.socket);
    m_waiting.clear();
}

bool Doorway::TakeArrivals() {
    std::vector<int> arrived;
    {
        const std::lock_guard lock(m_mutex);
        if (m_closed) {
            for (const int socket : m_arrived) Hangup(socket);
            m_arrived.clear();
            return false;
        }
        arrived.swap(m_arrived);
    }
    const Clock::time_point now = Clock::now();
    for (const int socket : arrived) {
        // A request that is there already never takes a place.
        Waiting waiting{socket, now, {}};
        if (Read(waiting)) m_waiting.push_back(std::move(waiting));
    }
    // The places go to the newest; a connection's silence in its first moments costs it nothing. The oldest leave,
    // unless their request has just come whole.
    size_t excess = m_waiting.size() > kMaxWaitingConnections ? m_waiting.size() - kMaxWaitingConnections : 0;
    size_t leaving = 0;
    for (; excess > 0 && leaving < m_waiting.size(); ++leaving) {
        if (Read(m_waiting[leaving])) Hangup(m_waiting[leaving].socket);
        --excess;
    }
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + static_cast<ptrdiff_t>(leaving));
    return true;
}

bool Doorway::Read(Waiting& waiting) {
    const size_t room = kLongestRequest - std::min(waiting.bytes.size(), kLongestRequest);
    const ssize_t received = room == 0 ? 0 : recv(waiting.socket, m_received.data(), room, MSG_DONTWAIT);
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
    if (received <= 0) {
        Hangup(waiting.socket);
        return false;
    }
    waiting.bytes.append(m_received.data(), static_cast<size_t>(received));
    DoorVerdict verdict = JudgeArrival(waiting.bytes);
    switch (verdict.kind) {
        case DoorVerdict::Kind::Partial: return true;
        case DoorVerdict::Kind::Whole: Queue(waiting.socket, std::move(verdict.request)); return false;
        case DoorVerdict::Kind::Refused: AnswerAndHangup(waiting.socket, verdict.status, verdict.reason); return false;
    }
    return true;
}

void Doorway::Queue(int socket, std::string request) {
    {
        const std::lock_guard lock(m_mutex);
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
