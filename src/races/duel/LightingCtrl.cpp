/*
 * Shows the count behind a plus sign: 3 becomes "+3".
 */
#include "races/duel/LightingCtrl.h"

namespace vireo {

DEFINE_COMPONENT(LightingCtrl)

void LightingCtrl::SetNum(int num) {
    numText->SetText("+{}", num);
}

}  // namespace vireo
