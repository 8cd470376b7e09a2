#pragma once

#include <set>

#include "platform/services/AdNetwork.h"

namespace vireo {

/// Shows a placeholder in place of an ad. The setting "ads.mode" makes it misbehave: "no-fill", "display-failure",
/// "skipped" (ads close at once, unpaid) or "never-initialised".
class LocalAds : public AdNetwork {
public:
    void Initialise() override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(const std::string& unitId) const override { return m_ready.contains(unitId); }
    void Show(AdFormat format, const std::string& unitId) override;
    void SetMuted(bool muted) override;

private:
    void Display(AdFormat format, const std::string& unitId);

    std::set<std::string> m_ready;
};

}  // namespace vireo
