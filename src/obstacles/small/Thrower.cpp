/*
 * Counts three hits, then lets the subclass throw from the cell that was hit and starts the count
 * over. `m_level` holds the hits still needed, and both the clip and the motes follow it. The
 * subclasses differ only in which of the board's jumps they start.
 */
#include "obstacles/small/Thrower.h"

#include "engine/anim/Skeleton.h"
#include "obstacles/BoardAccess.h"

namespace vireo {
namespace {

constexpr int kHitsToThrow = 3;
/// By the hits still needed.
constexpr Array<const char*, kHitsToThrow> kClips{"level01", "level03", "level02"};

}  // namespace

DEFINE_COMPONENT(Thrower)

void Thrower::Init(const ObjElement& entry) {
    Obstacle::Init(entry);
    m_level = kHitsToThrow;
}

void Thrower::TakeHit(const Hit& hit) {
    --m_level;
    SetLevel();
    AudioManger::PlaySoundAndHit("jump_element");
    if (m_level > 0) return;
    // Must come after `SetLevel`, since the clip table ends at index 2.
    m_level = kHitsToThrow;
    Throw(hit.r, hit.c);
}

void Thrower::SetLevel() {
    m_skeleton->Play(kClips[m_level]);
    // With 2, 1 and 0 hits left this gives 1, 2 and 0 streams: the remainder turns the full 3 into
    // 0.
    ShowMotes((kHitsToThrow - m_level) % kHitsToThrow);
}

void Thrower::Close() {
    m_closing = true;
    m_skeleton->Play("level04");
    ShowMotes(0);
}

void Thrower::ShowMotes(int count) {
    m_liziObj1->SetActive(count >= 1);
    m_liziObj2->SetActive(count >= 2);
}

class MagicBox : public Thrower {
    COMPONENT(MagicBox, Thrower)
    void Throw(int r, int c) override { DoObj().JumpElement(r, c); }
};
DEFINE_COMPONENT(MagicBox)

class CarrotPot : public Thrower {
    COMPONENT(CarrotPot, Thrower)
    void Throw(int r, int c) override { DoObj().JumpCarrot(r, c); }
};
DEFINE_COMPONENT(CarrotPot)

class FlowerBed : public Thrower {
    COMPONENT(FlowerBed, Thrower)
    void Throw(int r, int c) override { DoObj().JumpGrass(r, c); }
};
DEFINE_COMPONENT(FlowerBed)

}  // namespace vireo
