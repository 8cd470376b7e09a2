/*
 * Plays the animations of the two walkers and, when a walker's fall ends, passes its cell on to
 * DoDuck, which decides whether it leaves the board.
 */
#include "obstacles/goals/Walker.h"

#include "engine/anim/Skeleton.h"
#include "obstacles/BoardAccess.h"

namespace vireo {

DEFINE_COMPONENT(Walker)

void Walker::FallEnd() {
    DoObj().DoDuck(m_row, m_col);
}

class ChickElement : public Walker {
    COMPONENT(ChickElement, Walker)

    void SetUp(const ObjElement&) override { StartRoutine(Fidget()); }
    void SetFly() override { m_skeleton->Play("Fly02"); }

    Routine Fidget() {
        // The random start keeps walkers that were set up together from fidgeting in step.
        co_await Wait(Decor::Value());
        for (;;) {
            m_skeleton->Play("Idle", true);
            co_await Wait(Decor::Range(4.f, 6.f));
            m_skeleton->Play("Idle02", true);
            co_await Wait(Decor::Range(3.f, 4.f));
        }
    }
};
DEFINE_COMPONENT(ChickElement)

/// Climbs a cell after every move.
class MonsterElment : public Walker {
    COMPONENT(MonsterElment, Walker)

    void SetUp(const ObjElement&) override { MonsterAnimation(Decor::Value()); }

    void DoJump() override {
        m_skeleton->Play("jump");
        MonsterAnimation(Decor::Range(0.f, 0.8f));
    }

    void SetFly() override {
        m_skeleton->Play("finalJump1");
        MonsterAnimation(0);
    }

    // The idle loop is queued, not played, so DoJump and SetFly have to start their own animation
    // first and let idle follow it.
    void MonsterAnimation(float dt) { m_skeleton->Queue("idle", true, dt); }
};
DEFINE_COMPONENT(MonsterElment)

}  // namespace vireo
