#include "standins/social/Service.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>

#include "standins/social/Secrets.h"
#include "standins/social/Seed.h"
#include "standins/social/TeamMates.h"
#include "standins/social/endpoints/Endpoint.h"
#include "standins/social/storage/Schema.h"

namespace vireo::social {
namespace {

struct Route {
    const Endpoint* endpoint = nullptr;
    /// The digits that stood for "{id}", if the endpoint has one.
    std::string_view id;
};

bool Strip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<Route> Match(const Endpoint& endpoint, std::string_view path) {
    std::string_view pattern = endpoint.path;
    const std::string_view head = pattern.substr(0, pattern.find('{'));
    if (!Strip(path, head)) return std::nullopt;
    Strip(pattern, head);
    std::string_view id;
    if (Strip(pattern, "{id}")) {
        id = path.substr(0, path.find_first_not_of("0123456789"));
        if (id.empty()) return std::nullopt;
        Strip(path, id);
    }
    return path == pattern ? std::optional(Route{&endpoint, id}) : std::nullopt;
}

std::optional<Route> FindRoute(const Request& request) {
    std::string_view path = request.path;
    if (!Strip(path, kBasePath) || !Strip(path, "/app/")) return std::nullopt;
    for (const auto group : {PlayerEndpoints(), TeamEndpoints(), FeedEndpoints()})
        for (const Endpoint& endpoint : group)
            if (const auto route = Match(endpoint, path); route && endpoint.method == request.method) return route;
    return std::nullopt;
}

void Authenticate(Call& call) {
    const auto user =
        call.world.db.First("SELECT id, teamId, isLeader FROM tokens JOIN players ON id = userId WHERE hash = ?",
                            {HashSecret(call.request.token)});
    if (!user) throw Rejection(Status::Unauthorized, "unknown token");
    call.userId = user->Int("id");
    call.teamId = user->Int("teamId");
    call.isLeader = user->Int("isLeader") != 0;
}

/// Renames `file` to a name that is not taken, and returns that.
std::string MoveAside(const std::string& file) {
    std::string aside = file + ".damaged";
    for (int number = 2; access(aside.c_str(), F_OK) == 0; ++number) aside = fmt::format("{}.damaged{}", file, number);
    if (std::rename(file.c_str(), aside.c_str()) != 0) throw DatabaseError("cannot move aside the damaged " + file);
    return aside;
}

}  // namespace

Service::Service(const SocialServerOptions& options) : m_options(options), m_dice(Now()) {
    try {
        Open();
    } catch (const DamagedDatabase& error) {
        m_db.reset();
        Report(fmt::format("{}; moved to {}", error.what(), MoveAside(m_options.databaseFile)));
        Open();
    }
}

void Service::Open() {
    m_db = std::make_unique<Database>(m_options.databaseFile);
    Database& db = *m_db;
    db.Transact([&] {
        if (!HasSchema(db)) {
            CreateSchema(db);
            return Seed(db, Now());
        }
        db.RequireIntact();
        Upgrade(db);
    });
    if (const auto& login = m_options.deviceLogin) AdoptDeviceLogin(*login);
}

void Service::AdoptDeviceLogin(const DeviceLogin& login) {
    if (login.secret.empty()) return;
    const std::lock_guard lock(m_mutex);
    World world{*m_db, m_dice, Now()};
    m_db->Transact([&] { m_ownLogin = social::AdoptDeviceLogin(world, login.id, login.secret); });
}

Reply Service::Handle(const Request& request) {
    const std::lock_guard lock(m_mutex);
    try {
        Reply reply{};
        m_db->Transact([&] { reply = Dispatch(request); });
        return reply;
    } catch (const Rejection& rejection) {
        return ErrorReply(rejection.status, rejection.what());
    } catch (const std::exception& error) {
        Report(error.what());
        return ErrorReply(Status::InternalError, "internal error");
    }
}

Reply Service::Refuse(const Request& request) {
    const auto route = FindRoute(request);
    const bool polite = route && route->endpoint->kind == Endpoint::Kind::RefusesPolitely;
    return ErrorReply(polite ? Status::Ok : Status::Forbidden, "refused");
}

Reply Service::Dispatch(const Request& request) {
    const auto route = FindRoute(request);
    if (!route) throw Rejection(Status::NotFound, "no such endpoint");
    World world{*m_db, m_dice, Now()};
    Call call{world, request};
    call.limits = &m_limits;
    call.ownLogin = &m_ownLogin;
    if (route->endpoint->kind != Endpoint::Kind::Public) Authenticate(call);
    if (!route->id.empty()) call.pathId = ParseNumber(route->id, kIdRange, "id");
    // Only reads let the team-mates catch up, so a post meets the team as its sender last saw it.
    if (m_options.teamMatesAct && call.teamId != kNoTeam && request.method == "GET")
        CatchUpTeamMates(world, call.teamId, call.userId);
    return SuccessReply(route->endpoint->handle(call));
}

Seconds Service::Now() const {
    return TicksToSeconds(m_options.clock ? m_options.clock() : SystemTicks());
}

void Service::Report(const std::string& error) const {
    if (m_options.onError) m_options.onError(error);
}

}  // namespace vireo::social
