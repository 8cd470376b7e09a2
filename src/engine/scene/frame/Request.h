#pragma once

#include "engine/io/net/Http.h"
#include "engine/scene/Scheduler.h"

namespace vireo {

/// Sends a request without blocking. The reply comes in a later frame, and not at all once the owner is gone.
Timer SendRequest(Owner owner, HttpRequest request, std::function<void(const HttpReply&)> onReply);

}  // namespace vireo
