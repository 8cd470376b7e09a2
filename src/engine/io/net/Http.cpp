/*
 * Runs HTTP requests side by side on one libcurl multi handle, without a thread of its own.
 * `Http::Send` stores a transfer under a new id, `Poll` or `Finish` moves the transfers on and
 * marks those that have ended, and a separate pass then takes them out and runs their callbacks. A
 * request that fails at once takes the same path, so its error also arrives through the callback.
 * Handles carry only the id, so they stay harmless after their transfer is gone.
 */
#include "engine/io/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/base/AppLocal.h"
#include "engine/base/Error.h"

namespace vireo {
namespace {

// 4 << 20 is 4,194,304 bytes. `Receive` refuses the piece that would go beyond it.
constexpr size_t kMaxReplyBytes = 4 << 20;
constexpr int kWaitMilliseconds = 100;

using ReplyHandler = std::function<void(const HttpReply&)>;

// Setting CURLOPT_NOPROXY overrides the environment variable, so the user's own list is joined on
// here. "*" is returned by itself because libcurl takes it as "no proxy at all" only when it
// stands alone.
std::string ProxyExceptions() {
    const char* own = std::getenv("no_proxy");
    if (!own) own = std::getenv("NO_PROXY");
    if (own && std::string_view(own) == "*") return own;
    return fmt::format("localhost,127.0.0.0/8,::1,{}", own ? own : "");
}

/// One request, from its sending to the delivery of its reply.
class Transfer {
public:
    // Does not throw for a request that cannot start: it is marked as ended, and the next delivery
    // reports the reason.
    Transfer(CURLM* multi, const HttpRequest& request, ReplyHandler onReply)
        : m_multi(multi), m_onReply(std::move(onReply)) {
        if (!AddHeaders(request)) {
            Fail("a header holds a line break");
            return;
        }
        Configure(request);
        if (curl_multi_add_handle(m_multi, m_easy) != CURLM_OK) Fail("the request could not be started");
    }
    // The order matters: the easy handle must leave the multi handle before it is cleaned up, and
    // libcurl does not copy the header list, so that is freed last.
    ~Transfer() {
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
        curl_slist_free_all(m_headers);
    }
    // libcurl holds pointers to this object and to its reply body, so it must stay at one address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    static Transfer& Of(CURL* easy) {
        void* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *static_cast<Transfer*>(transfer);
    }

    bool HasEnded() const { return m_ended; }

    // A status outside 2xx sets an error but keeps the body, so the callback can still read what
    // the server said. The failures above it drop the body through `Fail`.
    void End(CURLcode result) {
        // Stands for the size limit, because `Receive` reports a write error by returning 0 there.
        if (result == CURLE_WRITE_ERROR) return Fail("the reply is too long");
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        m_reply.status = static_cast<int>(status);
        if (!m_reply.Ok()) m_reply.error = fmt::format("HTTP status {}", status);
        m_ended = true;
    }

    void Deliver() const {
        if (m_onReply) Guarded([this] { m_onReply(m_reply); });
    }

private:
    void Fail(const char* reason) {
        // Replaces the whole reply, so a body received in part is dropped and the status returns
        // to 0.
        m_reply = {.error = reason};
        m_ended = true;
    }

    bool AddHeaders(const HttpRequest& request) {
        // Without this, a long body waits for a go-ahead that many servers never send.
        m_headers = curl_slist_append(m_headers, "Expect:");
        for (const auto& [name, value] : request.headers) {
            // "Name;" is how the library is told to send an empty header.
            const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
            // A line break would end the header early and turn the rest into further header lines.
            if (line.find_first_of("\r\n") != line.npos) return false;
            m_headers = curl_slist_append(m_headers, line.c_str());
        }
        return true;
    }

    void Configure(const HttpRequest& request) {
        // Lets `Of` find the transfer again from the bare handle in libcurl's message.
        curl_easy_setopt(m_easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(m_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_easy, CURLOPT_NOPROXY, ProxyExceptions().c_str());
        if (!request.unixSocket.empty()) curl_easy_setopt(m_easy, CURLOPT_UNIX_SOCKET_PATH, request.unixSocket.c_str());
        // Keeps libcurl from using signals for its time-outs, which would affect the whole
        // process.
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        // Dropping a request must not wait for a name look-up that hangs.
        curl_easy_setopt(m_easy, CURLOPT_QUICK_EXIT, 1L);
        // libcurl reads 0 as no time limit, so a tiny timeout must not round down to it: 0.0005 s
        // would give 0 and becomes 1 ms.
        curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, std::max(static_cast<long>(request.timeout * 1000), 1L));
        curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, &m_reply.body);
        if (request.method == "GET") return;
        curl_easy_setopt(m_easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // The size must be set before the body is copied. Otherwise libcurl measures the body up
        // to its first zero byte, and binary data would be cut there.
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(m_easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }

    // Any result other than `count` makes libcurl abort the transfer. The unnamed parameter is the
    // item size, which is always 1.
    static size_t Receive(char* bytes, size_t, size_t count, void* destination) {
        std::string& body = *static_cast<std::string*>(destination);
        if (body.size() + count > kMaxReplyBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    CURLM* m_multi;
    CURL* m_easy = curl_easy_init();
    curl_slist* m_headers = nullptr;
    ReplyHandler m_onReply;
    HttpReply m_reply;
    bool m_ended = false;
};

class Client {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
    }
    ~Client() {
        // A callback's captures may cancel other requests as they go.
        while (!IsIdle()) Cancel(m_transfers.begin()->first);
        curl_multi_cleanup(m_multi);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    static Client* Busy() {
        Client* client = ExistingAppLocal<Client>();
        return client && !client->IsIdle() ? client : nullptr;
    }

    // Ids start at 1, so a default HttpHandle with id 0 matches no request. They only grow, which
    // makes the map's order the order of sending.
    uint64_t Send(const HttpRequest& request, ReplyHandler onReply) {
        m_transfers[++m_lastId] = std::make_unique<Transfer>(m_multi, request, std::move(onReply));
        return m_lastId;
    }
    bool IsPending(uint64_t id) const { return m_transfers.contains(id); }
    // `extract` takes the entry out before the transfer is destroyed, so captures that cancel in
    // turn meet a map that is already consistent.
    void Cancel(uint64_t id) { m_transfers.extract(id); }

    void Advance() {
        int count = 0;
        curl_multi_perform(m_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
            if (message->msg == CURLMSG_DONE) Transfer::Of(message->easy_handle).End(message->data.result);
        }
    }

    // Ends because every started transfer has a time limit. The wait lasts up to 100 ms and is cut
    // short by network activity.
    void AdvanceToEnd() {
        const auto hasEnded = [](const auto& entry) { return entry.second->HasEnded(); };
        for (Advance(); !std::ranges::all_of(m_transfers, hasEnded); Advance())
            curl_multi_poll(m_multi, nullptr, 0, kWaitMilliseconds, nullptr);
    }

    /// Goes by ids, because a callback may send and cancel.
    void DeliverEnded() {
        std::vector<uint64_t> ended;
        for (const auto& [id, transfer] : m_transfers) {
            if (transfer->HasEnded()) ended.push_back(id);
        }
        for (const uint64_t id : ended) {
            // The transfer has left the map before its callback runs, so its own handle is no
            // longer pending there. If the callback of 1 cancels 2, extracting 2 yields nothing
            // and it is skipped.
            if (const auto entry = m_transfers.extract(id)) entry.mapped()->Deliver();
        }
    }

private:
    bool IsIdle() const { return m_transfers.empty(); }

    CURLM* m_multi = nullptr;
    uint64_t m_lastId = 0;
    std::map<uint64_t, std::unique_ptr<Transfer>> m_transfers;
};

}  // namespace

void HttpHandle::Cancel() const {
    if (Client* client = Client::Busy()) client->Cancel(m_id);
}

// Stays true for a request that has ended but whose reply is not yet delivered.
bool HttpHandle::IsPending() const {
    const Client* client = Client::Busy();
    return client && client->IsPending(m_id);
}

HttpHandle Http::Send(const HttpRequest& request, ReplyHandler onReply) {
    return HttpHandle(AppLocal<Client>().Send(request, std::move(onReply)));
}

void Http::Poll() {
    Client* client = Client::Busy();
    if (!client) return;
    client->Advance();
    client->DeliverEnded();
}

void Http::Finish() {
    Client* client = Client::Busy();
    if (!client) return;
    client->AdvanceToEnd();
    client->DeliverEnded();
}

std::string Http::Escape(std::string_view text) {
    // libcurl takes a length of 0 as a request to measure the text itself, which a string_view
    // without a closing zero does not allow.
    if (text.empty()) return "";
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

}  // namespace vireo
