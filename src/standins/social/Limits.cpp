#include "standins/social/Limits.h"

#include <algorithm>

#include "standins/social/Protocol.h"

namespace vireo::social {
namespace {

/// A deed counts for a minute. One that the clock, set back, has put in the future counts for a minute from now.
bool IsRecent(Seconds deed, Seconds now) {
    return std::min(deed, now) > now - kMinute;
}

}  // namespace

void RateLimits::Count(std::span<const Deed> deeds, Seconds now) {
    for (const Deed& deed : deeds) {
        std::vector<Seconds>& done = m_deeds[deed.who];
        std::erase_if(done, [now](Seconds time) { return !IsRecent(time, now); });
        if (std::ssize(done) >= deed.perMinute)
            throw Rejection(Status::TooManyRequests, "too many requests; wait a minute");
    }
    for (const Deed& deed : deeds) m_deeds[deed.who].push_back(now);
    if (m_deeds.size() >= m_sweepAt) Sweep(now);
}

int64_t RateLimits::Recent(const std::string& who, Seconds now) const {
    const auto found = m_deeds.find(who);
    if (found == m_deeds.end()) return 0;
    return std::ranges::count_if(found->second, [now](Seconds time) { return IsRecent(time, now); });
}

void RateLimits::Sweep(Seconds now) {
    std::erase_if(m_deeds, [now](const auto& entry) {
        return std::ranges::none_of(entry.second, [now](Seconds deed) { return IsRecent(deed, now); });
    });
    m_sweepAt = std::max<size_t>(1024, 2 * m_deeds.size());
}

}  // namespace vireo::social
