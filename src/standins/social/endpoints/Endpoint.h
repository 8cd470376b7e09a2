#pragma once

#include <span>

#include "standins/social/Limits.h"
#include "standins/social/Protocol.h"
#include "standins/social/World.h"

namespace vireo::social {

inline constexpr Range kIdRange{0, INT32_MAX};
inline constexpr Range kLevelRange{0, 100'000};
/// The length of a short text such as a name, a country or a logo's key.
inline constexpr Range kLabelLength{0, 64};

/// One request as its endpoint sees it. The actor is whoever owns the token, never someone named in the body.
struct Call {
    World& world;
    const Request& request;
    Id pathId = 0;
    Id userId = 0;
    Id teamId = kNoTeam;
    bool isLeader = false;
    RateLimits* limits = nullptr;

    Body ReadBody() const { return Body(request.body); }
    /// Empty when absent.
    std::string Query(const std::string& key) const;
    Id QueryId(const std::string& key) const;
    Paging ReadPaging() const;

    /// Counts a deed of the caller, or of the login when there is no caller yet; 429 past `perMinute` of them.
    void Limit(std::string_view deed, int64_t perMinute, std::string_view login = {}) const;

    void RequireTeam() const;
    void RequireMemberOf(Id team) const;
    void RequireLeaderOf(Id team) const;
};

struct Endpoint {
    enum class Kind {
        Ordinary,
        Public,           ///< Needs no token.
        RefusesPolitely,  ///< Says no inside an HTTP 200.
    };

    std::string_view method;
    /// Below "/app/"; "{id}" stands for decimal digits.
    std::string_view path;
    Data (*handle)(const Call&);
    Kind kind = Kind::Ordinary;
};

std::span<const Endpoint> PlayerEndpoints();
std::span<const Endpoint> TeamEndpoints();
std::span<const Endpoint> FeedEndpoints();

}  // namespace vireo::social
