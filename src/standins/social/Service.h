#pragma once

#include <mutex>

#include "standins/social/Dice.h"
#include "standins/social/Limits.h"
#include "standins/social/Protocol.h"
#include "standins/social/ServerTime.h"
#include "standins/social/SocialServer.h"
#include "standins/social/World.h"
#include "standins/social/storage/Database.h"

namespace vireo::social {

/// The server without its sockets: routes a request, checks its token and runs it as one transaction.
class Service {
public:
    /// Opens the database, seeding a new one. A damaged file is reported and moved aside.
    explicit Service(const SocialServerOptions& options);

    /// May be called from any thread; requests run one at a time.
    Reply Handle(const Request& request);
    /// What the request's endpoint answers when it says no.
    static Reply Refuse(const Request& request);
    /// Binds the login of the game that embeds the server, as `SocialServerOptions::deviceLogin` does. Throws on a
    /// storage error.
    void AdoptDeviceLogin(const DeviceLogin& login);

private:
    void Open();
    Reply Dispatch(const Request& request);
    Seconds Now() const;
    void Report(const std::string& error) const;

    SocialServerOptions m_options;
    Dice m_dice;
    RateLimits m_limits;
    LoginHashes m_ownLogin;
    std::mutex m_mutex;
    std::unique_ptr<Database> m_db;
};

}  // namespace vireo::social
