#pragma once

namespace vireo {

/// Points the game at the setting "server.address", or else at a stand-in server that starts with the first request.
void WireSocialServer();

}  // namespace vireo
