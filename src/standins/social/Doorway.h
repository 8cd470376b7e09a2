#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "standins/social/Protocol.h"

namespace vireo::social {

/// The largest request the server reads: a head of at most this many bytes (its request line, its fields and the
/// blank line) and of this many fields, with a body of at most this many bytes. The game's are a few hundred bytes
/// with five fields.
inline constexpr size_t kLongestHead = 8 * 1024;
inline constexpr size_t kMostHeaderFields = 32;
inline constexpr size_t kMaxBodyBytes = 16 * 1024;

/// Connections still sending their request. At the cap the one that has waited longest is closed for a new one.
inline constexpr size_t kMaxWaitingConnections = 256;
/// Whole requests waiting for a worker; beyond them a request is answered 503 at once. More than a program's threads
/// keep asking for at once, each as soon as it is answered, so that the game's request waits its turn among theirs
/// rather than being turned away; at most 1024 of the longest requests, 24 MiB.
inline constexpr size_t kMaxQueuedRequests = 1024;
/// Workers serve only requests that have come whole, so a few are enough.
inline constexpr size_t kWorkerCount = 32;
/// The time for the whole of a request to come, from the moment its connection is taken. The game sends its request
/// at once, in one piece.
inline constexpr std::chrono::milliseconds kRequestTime{500};

/// What the door makes of the bytes that have come on a connection so far.
struct DoorVerdict {
    enum class Kind {
        Partial,  ///< More is to come.
        Whole,    ///< `request` is what a worker reads.
        Refused,  ///< Answered with `status` at the door.
    };
    Kind kind = Kind::Partial;
    std::string request;
    Status status = Status::Ok;
    std::string_view reason;
};

/// Judges the start of what a connection has sent. A whole request is its head and as much of its body as the head
/// announces; a head that is too long or has too many fields is refused before the rest of it comes. The worker is
/// given the head without its `Range` fields: the game never asks for part of a reply, and a list of ranges would
/// repeat the reply once for each of them.
DoorVerdict JudgeArrival(std::string_view bytes);

/// Holds each new connection until its whole request has come into memory, then hands the connection and the request
/// to a worker. So a silent, crawling or endless peer holds no worker at all, only a place among the waiting, and for
/// a moment: its request is closed at the door when it is not whole in time, and a newcomer takes the place of the one
/// that has waited longest.
class Doorway {
public:
    /// Answers `request` on `socket`; the doorway closes the socket afterwards.
    using Serve = std::function<void(int socket, const std::string& request)>;

    /// Throws `std::runtime_error` when the system gives it nothing to watch connections with.
    explicit Doorway(Serve serve);
    ~Doorway();

    /// Takes the connection over; from the accepting thread alone.
    void Admit(int socket);
    /// Closes every connection, those being served too, and waits for the workers.
    void Close();

private:
    using Clock = std::chrono::steady_clock;

    struct Waiting {
        int socket;
        Clock::time_point arrival;
        std::string bytes;
    };

    struct Ready {
        int socket;
        std::string request;
    };

    void Wake() const;
    void Watch();
    /// Moves new connections among the waiting, making room for each; false once closed.
    bool TakeArrivals();
    /// How long the poller may sleep, in milliseconds, as `epoll_wait` takes it.
    int WaitTime() const;
    /// Acts on news from the connection known by `key`, or on a wakeup: what has come is read, so that only news
    /// wakes the loop.
    void Hear(uint64_t key);
    /// Answers and closes those whose request has not come whole in time, the first to come being the first to go.
    void CloseTheLate();
    /// Takes a connection out of the waiting: to a worker if its request has come whole, else among those to close.
    void Evict(Waiting waiting);
    /// Closes the first `count` of those leaving.
    void LetGo(size_t count);
    /// Reads what has come, through `buffer`, and acts on it; false once the connection has left the waiting, served
    /// or closed.
    bool Read(Waiting& waiting, std::string& buffer);
    void Queue(int socket, std::string request);
    void Work();

    Serve m_serve;
    const int m_wakeup;
    const int m_epoll;
    std::mutex m_mutex;
    std::condition_variable m_readyOrClosed;
    bool m_closed = false;
    std::vector<Waiting> m_arrived;
    std::deque<Ready> m_ready;
    std::set<int> m_serving;
    /// Room for what the accepting thread reads.
    std::string m_admitted;
    /// The poller's own: the waiting by the order they came in, and room for what it reads.
    std::map<uint64_t, Waiting> m_waiting;
    std::deque<Waiting> m_leaving;
    uint64_t m_nextKey = 0;
    std::string m_received;
    std::thread m_poller;
    std::vector<std::thread> m_workers;
};

}  // namespace vireo::social
