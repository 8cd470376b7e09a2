#include "engine/anim/Lifespan.h"

namespace vireo {

DEFINE_COMPONENT(Lifespan)

}  // namespace vireo
