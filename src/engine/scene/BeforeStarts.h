#pragma once

#include "engine/scene/Signal.h"

namespace vireo {

/// Runs once as the next frame begins, before any `Start`: what the call hides does not start until it is shown.
void CallBeforeStarts(Owner owner, Action call);

}  // namespace vireo
