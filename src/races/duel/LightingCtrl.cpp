#include "races/duel/LightingCtrl.h"

#include "core/Core.h"
#include "races/duel/BoxingDuelManager.h"

namespace vireo {

DEFINE_COMPONENT(LightingCtrl)

Ref<LightingCtrl> LightingCtrl::PopAt(Vec2 worldPosition) {
    if (!BoxingDuelManager::IsRunning()) return {};
    const auto counter = Instantiate<LightingCtrl>(kTemplate, Global().UIRoot2);
    counter->SetWorldPosition(worldPosition);
    Utils::PopScale(counter, 0, 1);
    return counter;
}

void LightingCtrl::SetNum(int num) {
    numText->SetText("+{}", num);
}

}  // namespace vireo
