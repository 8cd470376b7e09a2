/*
 * Shows a finished task's last stretch as a short animation at the top of the screen. The caller
 * sets the numbers with `Init` right after creating it; `Start` then slides it in, fills the bar
 * and slides it out again.
 */
#include "events/animals/AnimalTopCtrl.h"

#include "core/Core.h"
#include "events/animals/AnimalManager.h"

namespace vireo {
namespace {

constexpr float kShownY = -100;
constexpr float kHiddenY = 100;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

DEFINE_COMPONENT(AnimalTopCtrl)

void AnimalTopCtrl::Init(int type, int curNum, int need) {
    needCount = need;
    // With a need of 10 and 3 added the bar starts at 7/10; 12 added would give -2, so it starts
    // at 0.
    startCount = std::max(need - curNum, 0);
    avatorImage->SetSprite(avatorSprites[AnimalManager::GetAnimalData().animal_type - 1]);
    iconImage->SetSprite(AnimalManager::TaskIcon(type));
    numText->SetText("{0}/{1}", startCount, needCount);
    barImage->SetFill(static_cast<float>(startCount) / static_cast<float>(needCount));
}

void AnimalTopCtrl::Start() {
    SetScale(Screen::NarrowFactor());
    Tween(this).MoveAnchoredY(kShownY - Utils::GetSafeTop(), kSlideSeconds).Call([this] { StartRoutine(FillBar()); });
    // Filling ends about a second after the start, well within this wait of 2 seconds.
    Tween(this).Wait(2).MoveAnchoredY(kHiddenY, kSlideSeconds).ThenDestroy();
}

Routine AnimalTopCtrl::FillBar() {
    co_await Wait(0.1f);
    AudioManger::PlaySound("book2");
    Tween(barImage).FillTo(1, 0.5f);
    // Only the need is written into the pattern; "{0}" is left for the rolling number.
    StartRoutine(Utils::RollNumber(numText, "{0}/" + std::to_string(needCount), startCount, needCount));
    co_await Wait(0.6f);
    barBgObj->SetActive(false);
    Utils::PopScale(gouObj, 0, 1);
    AudioManger::PlaySound("vireo2");
    Trigger(Event::ChangeAnimalDot);
}

}  // namespace vireo
