#pragma once

namespace vireo {

/// Chooses what stands behind each platform service. The settings must have been loaded.
void WirePlatformServices();

}  // namespace vireo
