#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vireo {

/// How the social server misbehaves on purpose. A request that meets a fault changes nothing.
enum class SocialFault {
    None,
    Refuse,       ///< The endpoint's own form of "no": code 500 for a help, another "msg" for a join, else HTTP 403.
    Rubbish,      ///< HTTP 200 with a body that is not JSON.
    HttpFailure,  ///< HTTP 503.
};

/// Reads "none", "refuse", "rubbish" or "fail", as settings and command lines spell them.
std::optional<SocialFault> ParseSocialFault(std::string_view name);

/// The login of the game that embeds the server: the id that its log shows and the secret that it keeps.
struct DeviceLogin {
    std::string id;
    std::string secret;
};

struct SocialServerOptions {
    /// Created and seeded when missing; empty keeps the database in memory.
    std::string databaseFile;
    /// 0 takes any free port.
    int port = 0;
    /// Local time in 100 ns ticks from year 1; empty uses the system's. Called from the server's threads.
    std::function<int64_t()> clock;
    /// Off leaves the seeded players in their teams, but they never act.
    bool teamMatesAct = true;
    /// Hears of storage errors, on any thread. The texts hold no token and no login.
    std::function<void(const std::string&)> onError;
    /// Bound as the server opens, before any request can come: its player is made if it is new, and one from before
    /// secrets takes the secret, which no request can give it. A game whose secret is not on disk yet binds it later
    /// (`SocialServer::AdoptDeviceLogin`), before its own login.
    std::optional<DeviceLogin> deviceLogin;
    /// When set, the server listens on this Unix socket alone, in place of a port, and answers only programs of its
    /// own account: the socket is its owner's alone (0600), and a connection from any other account is closed unread.
    /// Put it in a folder that is its owner's alone. A socket left there by a run that was killed is removed; anything
    /// else of that name, or a server that still answers on it, is an error.
    std::string socketFile;
};

/// The local stand-in for the social server: real HTTP, on loopback or on a Unix socket of its own. It serves from
/// construction to `Stop`.
class SocialServer {
public:
    /// Throws `std::runtime_error` when the database, the port, the socket or what watches its connections cannot be
    /// opened.
    explicit SocialServer(SocialServerOptions options = {});
    ~SocialServer();

    /// 0 on a Unix socket.
    int Port() const;
    /// The client's base address, such as "http://127.0.0.1:40123/social_app", or "http://localhost/social_app" on a
    /// Unix socket.
    std::string Address() const;
    /// What a client connects to in place of the address's host and port; empty on loopback. It may be a name that
    /// only this process can use, when the socket's own is too long for the system.
    std::string SocketFile() const;

    /// Drops open and delayed connections and returns at once; may be repeated.
    void Stop();

    /// Binds the embedding game's login as `SocialServerOptions::deviceLogin` does, while the server serves: no request
    /// can bind an id from before secrets meanwhile. Throws `std::runtime_error` when the database cannot be written.
    void AdoptDeviceLogin(const DeviceLogin& login);

    /// Holds each request for this much real time. Shortening the delay releases those already waiting.
    void SetDelay(std::chrono::milliseconds delay);
    /// Applies `fault` to the requests whose path contains `pathPart` (all of them when it is empty).
    void SetFault(SocialFault fault, std::string pathPart = {});

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace vireo
