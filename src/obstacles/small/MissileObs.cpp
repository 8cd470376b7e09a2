/*
 * Sets up a cannon with a colour, a direction and a count, lowers the count with a puff of smoke,
 * and plays its firing before it is destroyed.
 */
#include "obstacles/small/MissileObs.h"

#include "engine/anim/Skeleton.h"

namespace vireo {
namespace {

constexpr Array<const char*, kColourCount> kRigs{"cannon_red", "cannon_yellow", "cannon_blue", "cannon_green",
                                                 "cannon_pink"};
/// By `CannonDirection`.
constexpr Array<float, 4> kAngles{0, 180, 90, -90};

}  // namespace

DEFINE_COMPONENT(MissileObs)

void MissileObs::Init(const ObjElement& entry) {
    Obstacle::Init(entry);
    m_type = entry.type;
    m_skeleton->SetRig(kRigs[m_type - 1]);
    // A count that is missing or cannot be read becomes 0.
    m_quota.Reset(static_cast<Goal>(m_type), ParseCount(entry.specified).value_or(0));
    m_numText->SetText(m_quota.m_num);
    SetDirection(static_cast<CannonDirection>(entry.level));
}

void MissileObs::SetDirection(CannonDirection dir) {
    m_direction = StepOf(dir);
    SetRotation(kAngles[Code(dir) - 1]);
    // Turned back by the same angle, the number stays upright.
    m_numText->SetRotation(-Rotation());
}

void MissileObs::SetTarget() {
    m_numText->SetText(--m_quota.m_num);
    SmokeAction();
}

void MissileObs::SmokeAction() {
    // If the flag is still up from the last puff, the number has fallen but no new smoke starts.
    if (std::exchange(isSmoking, true)) return;
    Instantiate("game_prefabs/MissleSmoke", m_smokeRoot)->DestroyAfter(2);
    After(0.5f, &MissileObs::SetSmoking);
}

void MissileObs::DoMissile() {
    m_numText->SetActive(false);
    m_skeleton->Play("fire");
    // The effect comes at 0.15 s and the cannon goes 1.8 s later, at 1.95 s.
    After(0.15f, &MissileObs::ClearSmokeEff);
}

void MissileObs::ClearSmokeEff() {
    Instantiate("game_prefabs/CanonEff", m_smokeRoot);
    DestroyAfter(1.8f);
}

}  // namespace vireo
