#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "standins/social/Limits.h"
#include "standins/social/Protocol.h"
#include "standins/social/World.h"

namespace vireo::social {

inline constexpr Range kIdRange{0, INT32_MAX};
inline constexpr Range kLevelRange{0, 100'000};
/// The length of a short text such as a name, a country or a logo's key.
inline constexpr Range kLabelLength{0, 64};
/// How far down a list its pages reach, and so what its count counts at most: a page further down is refused, so
/// that no request walks a board of every player or team.
inline constexpr int64_t kDeepestListed = 1000;

/// One request as its endpoint sees it. The actor is whoever owns the token, never someone named in the body.
struct Call {
    World& world;
    const Request& request;
    Id pathId = 0;
    Id userId = 0;
    Id teamId = kNoTeam;
    bool isLeader = false;
    RateLimits* limits = nullptr;
    /// The login of the game that embeds the server, which no limit on new players stops; empty for none.
    const LoginHashes* ownLogin = nullptr;

    Body ReadBody() const { return Body(request.body); }
    /// Empty when absent.
    std::string Query(const std::string& key) const;
    Id QueryId(const std::string& key) const;
    Paging ReadPaging() const;

    /// A deed of a kind, such as "chat", done by `who`, the caller unless it is named.
    struct LimitedDeed {
        std::string_view kind;
        int64_t perMinute;
        std::string who = {};
    };
    /// Counts the deeds of this request together; 429, counting none of them, past `perMinute` of any.
    void Limit(std::initializer_list<LimitedDeed> deeds) const;
    /// Counts a deed of `who`, the caller unless it is named; 429 past `perMinute` of them.
    void Limit(std::string_view deed, int64_t perMinute, std::string_view who = {}) const {
        Limit({{deed, perMinute, std::string(who)}});
    }
    /// Counts a deed of everyone together; 429 past `perMinute` of them.
    void LimitOverall(std::string_view deed, int64_t perMinute) const { Limit(deed, perMinute, "everyone"); }
    /// How many deeds of a kind `who`, the caller unless it is named, did in the last minute.
    int64_t Recent(std::string_view deed, std::string_view who = {}) const;

    void RequireTeam() const;
    void RequireMemberOf(Id team) const;
    void RequireLeaderOf(Id team) const;

private:
    std::string DeedOf(std::string_view kind, std::string_view who) const;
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

/// Binds the login of the game that embeds the server, before any request can come: a new player is made with its
/// secret, and one from before secrets, whose device alone holds the save that names it, takes the secret.
/// Returns the login as it is stored.
LoginHashes AdoptDeviceLogin(World& world, std::string_view id, std::string_view secret);

}  // namespace vireo::social
