#pragma once

#include <string>

namespace vireo {

/// How the client reaches the social server.
struct SocialAddress {
    /// "http://host:8080/social_app"; empty when the server is down.
    std::string url;
    /// A Unix socket that takes the place of the URL's host and port; empty over TCP.
    std::string socket;
};

/// Where the social server is. The app provides it as a service.
class SocialHost {
public:
    virtual ~SocialHost() = default;

    /// Asked before each request.
    virtual SocialAddress Address() = 0;
};

}  // namespace vireo
