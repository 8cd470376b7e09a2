/*
 * Reads `time` once, on start, so changing it later has no effect.
 */
#include "core/widgets/motion/AutoDestroy.h"

namespace vireo {

DEFINE_COMPONENT(AutoDestroy)

void AutoDestroy::Start() {
    if (time > 0) DestroyAfter(time);
}

}  // namespace vireo
