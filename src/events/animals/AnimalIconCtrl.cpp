/*
 * Plays an animal's looping clip for an avatar index in the animals' range and hides the frame
 * object.
 */
#include "events/animals/AnimalIconCtrl.h"

namespace vireo {
namespace {

constexpr int kFirstIndex = 9;
constexpr Array<const char*, 5> kClips{"fox", "cat", "dog", "ciwei", "deer"};

}  // namespace

DEFINE_COMPONENT(AnimalIconCtrl)

bool AnimalIconCtrl::IsAnimal(int index) {
    return index >= kFirstIndex && index < kFirstIndex + kClips.Count();
}

void AnimalIconCtrl::PlayIndex(int index) {
    if (!IsAnimal(index)) return;
    // Index 11 gives clip 11 - 9 = 2, "dog".
    animalSpine->Play(kClips[index - kFirstIndex], true);
    kuangObj->SetActive(false);
}

}  // namespace vireo
