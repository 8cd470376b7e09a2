#include "board/pieces/ElementSpecialCtrl.h"

#include "engine/Engine.h"
#include "engine/anim/Skeleton.h"

namespace vireo {
namespace {

struct Clips {
    const char *creation, *idle, *fall;
};
/// By `SpecialType`, from 1.
constexpr Array<Clips, 5> kClips{{
    {"H_Creation_V1", "H_Idle", "H_Fall_Loop"},
    {"V_Creation_V1", "V_Idle", "V_Fall_Loop"},
    {"Creation6", "Idle", nullptr},
    {"Creation_V1", "Idle_Anim", nullptr},
    {"Creation", "Idle_V02", "Fall_Loop"},
}};

}  // namespace

DEFINE_COMPONENT(ElementSpecialCtrl)

// Not at its start: a piece that is built hides its face behind the build's own pop, and would pop again afterwards.
void ElementSpecialCtrl::Awake() {
    SetCreation();
    Tween(this).Scale(1.5f, 0.15f).Then().Scale(1, 0.15f);
}

void ElementSpecialCtrl::SetCreation() {
    spineAni->Play(kClips[type - 1].creation, false, Bind(&ElementSpecialCtrl::SetIdle));
}

void ElementSpecialCtrl::SetIdle() {
    const char* idle = kClips[type - 1].idle;
    if (spineAni->CurrentClip() != idle) spineAni->Play(idle, true);
}

void ElementSpecialCtrl::SetFall() {
    if (const char* fall = kClips[type - 1].fall) spineAni->Play(fall);
}

}  // namespace vireo
