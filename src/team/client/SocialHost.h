#pragma once

#include <string>

namespace vireo {

/// Where the social server is. The app provides it as a service.
class SocialHost {
public:
    virtual ~SocialHost() = default;

    /// Asked before each request: "http://host:8080/social_app".
    virtual std::string Address() = 0;
};

}  // namespace vireo
