/*
 * Holds only the component definitions of classes that the header declares.
 */
#include "engine/ui/Graphic.h"

namespace vireo {

DEFINE_COMPONENT(Graphic)
DEFINE_COMPONENT(CanvasGroup)
DEFINE_COMPONENT(Mask)
DEFINE_COMPONENT(TouchArea)

}  // namespace vireo
