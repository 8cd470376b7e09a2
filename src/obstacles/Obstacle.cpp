#include "obstacles/Obstacle.h"

#include "obstacles/Floor.h"

namespace vireo {

DEFINE_COMPONENT(Obstacle)
DEFINE_COMPONENT(Floor)

}  // namespace vireo
