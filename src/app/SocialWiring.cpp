#include "app/SocialWiring.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Settings.h"
#include "engine/time/DateTime.h"
#include "platform/services/Services.h"
#include "standins/social/SocialServer.h"
#include "team/TeamManager.h"
#include "team/client/SocialHost.h"

namespace vireo {
namespace {

/// The server acts only when it is asked something, so it is told the time and its faults just before each request.
class ConfiguredSocialHost : public SocialHost {
public:
    /// The embedded server is reached on a socket in the data folder, which only the player's own programs may
    /// enter; one given by the setting, over TCP.
    SocialAddress Address() override {
        if (std::string address = Settings::Get("server.address"); !address.empty()) return {address, {}};
        m_ticks = DateTime::Now().Ticks();
        // A server that cannot start is one that is down: the empty address fails the request.
        if (!m_server && !Guarded([this] { StartServer(); })) return {};
        if (!m_isLoginBound && !Guarded([this] { BindLogin(); })) return {};
        ApplyFault();
        LogServerErrors();
        return {m_server->Address(), m_server->SocketFile()};
    }

private:
    void StartServer() {
        const auto keepError = [this](const std::string& error) {
            const std::lock_guard lock(m_errorsMutex);
            m_errors.push_back(error);
        };
        // The game's own login is bound before the server listens, so that nobody who has read the id can be first;
        // a secret that is not on disk yet is bound by a later request, and always before the game's login.
        const MyTeam::Identity login = TeamManager::DeviceIdentity();
        m_isLoginBound = !login.secret.empty();
        m_server = std::make_unique<SocialServer>(
            SocialServerOptions{.databaseFile = DataFolder::Path("social.db"),
                                .clock = [this] { return m_ticks.load(); },
                                .teamMatesAct = Settings::GetBool("server.team_mates", true),
                                .onError = keepError,
                                .deviceLogin = DeviceLogin{login.googleId, login.secret},
                                .socketFile = DataFolder::Path("social.sock")});
    }

    void BindLogin() {
        const MyTeam::Identity login = TeamManager::DeviceIdentity();
        if (login.secret.empty()) return;
        m_server->AdoptDeviceLogin({login.googleId, login.secret});
        m_isLoginBound = true;
    }

    void ApplyFault() {
        const std::string name = Settings::Get("server.fault", "none");
        const std::optional<SocialFault> fault = ParseSocialFault(name);
        if (!fault) Log::Error("\"{}\" is no value for the setting server.fault", name);
        m_server->SetFault(fault.value_or(SocialFault::None), Settings::Get("server.fault_path"));
    }

    /// The log belongs to the main thread.
    void LogServerErrors() {
        const std::lock_guard lock(m_errorsMutex);
        for (const std::string& error : std::exchange(m_errors, {})) Log::Error("Social server: {}", error);
    }

    std::atomic<int64_t> m_ticks = 0;
    bool m_isLoginBound = false;
    std::mutex m_errorsMutex;
    std::vector<std::string> m_errors;
    /// Last, so that its threads end before what they use.
    std::unique_ptr<SocialServer> m_server;
};

}  // namespace

void WireSocialServer() {
    ProvideService<SocialHost>(std::make_unique<ConfiguredSocialHost>());
}

}  // namespace vireo
