#pragma once

#include <string>

#include "engine/base/Containers.h"

namespace vireo {

/// The names and team logos that simulated rivals are given.
class RivalPool {
public:
    RivalPool();

    std::string DrawName() const;
    /// Never the bundle's last logo, unless that is the only one.
    std::string DrawLogo() const;

private:
    List<std::string> m_names;
    List<std::string> m_logos;
};

}  // namespace vireo
