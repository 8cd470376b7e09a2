#pragma once

#include "engine/anim/Skeleton.h"

namespace vireo {

/// One of the five animals as a living avatar: "UI/animals/AnimalIcon".
class AnimalIconCtrl : public Component {
    COMPONENT(AnimalIconCtrl, Component, animalSpine, kuangObj)

public:
    /// An index is an avatar's id less one; 9 to 13 are the animals.
    static bool IsAnimal(int index);
    /// Ignores any other index.
    void PlayIndex(int index);

private:
    Ref<Skeleton> animalSpine;
    Ref<Object> kuangObj;
};

}  // namespace vireo
