#pragma once

#include "engine/io/net/Http.h"
#include "engine/scene/Ref.h"

namespace vireo {

/// Tells the country of the device's network address.
class Geolocation {
public:
    virtual ~Geolocation() = default;

    /// Answers later, unless the owner has ended by then. A good reply is a JSON object with "countryCode".
    virtual void Locate(Owner owner, std::function<void(const HttpReply&)> done) = 0;
};

/// Asks a web service.
class WebGeolocation : public Geolocation {
public:
    explicit WebGeolocation(std::string url) : m_url(std::move(url)) {}

    void Locate(Owner owner, std::function<void(const HttpReply&)> done) override {
        Http::Send({.url = m_url}, [owner, done](const HttpReply& reply) {
            if (owner) done(reply);
        });
    }

private:
    std::string m_url;
};

}  // namespace vireo
