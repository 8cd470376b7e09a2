#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vireo {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// A Unix socket to reach the server through, in place of the URL's host and port, which then only name it.
    std::string unixSocket;
    /// In real seconds, for the whole exchange.
    float timeout = 10;
};

struct HttpReply {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why it failed: no connection, a time-out, too long a reply, or a status outside 2xx.
    std::string error;

    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

/// Names a request in flight. Dropping it does not cancel the request.
class HttpHandle {
public:
    HttpHandle() = default;
    explicit HttpHandle(uint64_t id) : m_id(id) {}

    /// The callback will not run. Harmless once the request has ended.
    void Cancel() const;
    bool IsPending() const;

private:
    uint64_t m_id = 0;
};

/// A client that never blocks a frame. Requests that are in flight when the app ends are dropped.
namespace Http {

/// The callback runs once, from a later `Poll` or `Finish`, never from here.
HttpHandle Send(const HttpRequest& request, std::function<void(const HttpReply&)> onReply);
/// Moves the transfers on and delivers those that have ended; the app calls it once a frame.
void Poll();
/// Waits for the requests now in flight and delivers them in the order they were sent, which keeps runs without a
/// window reproducible. Requests that their callbacks send are left for the next call.
void Finish();

/// Percent-encodes a text for use as one part of a URL.
std::string Escape(std::string_view text);

}  // namespace Http
}  // namespace vireo
