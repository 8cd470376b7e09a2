// Goal pieces that set something off when they leave.

#include "engine/anim/Skeleton.h"
#include "obstacles/BoardAccess.h"
#include "obstacles/goals/GoalPiece.h"

namespace vireo {

/// Leaves pink grass around it.
class FlowerPot : public GoalPiece {
    COMPONENT(FlowerPot, GoalPiece, m_skeleton)

    void TakeHit(const Hit& hit) override {
        AudioManger::PlaySoundAndHit("match_flower");
        // Goal pieces lower their own level here, whereas the big obstacles find it already
        // lowered in OnHit.
        if (--m_level > 0) {
            Effects().FlowerPotAction2(hit.r, hit.c);
            return SetLevel();
        }
        Effects().FlowerPotAction(hit.r, hit.c);
        Leave(hit);
        // The lambda holds a copy of the hit and no pointer to the pot, which has already been
        // told to leave. The goal is counted only after the grass is laid.
        Control().m_scheduled.HoldFor(0.04f, [hit] {
            DoObj().CreatePinkGrassBg(hit.r, hit.c);
            DoObj().UpdateGrassBgTarget();
            hit.Count(Goal::FlowerPot);
        });
    }

    void SetLevel() override { m_skeleton->Play("Grow"); }

    Ref<Skeleton> m_skeleton;
};
DEFINE_COMPONENT(FlowerPot)

/// Spills jam around it.
class HoneyBottle : public GoalPiece {
    COMPONENT(HoneyBottle, GoalPiece)

    void TakeHit(const Hit& hit) override {
        AudioManger::PlaySoundAndHit("match_flower");
        Effects().JamBgAction(hit.r, hit.c);
        // Jam is laid only by the last hit; earlier ones show just the effect and the new picture.
        if (--m_level > 0) return DoHoneyBottle();
        Leave(hit);
        Control().m_scheduled.HoldFor(0.1f, [hit] {
            DoObj().CreateJamBg(hit.r, hit.c);
            DoObj().UpdateJamBgTarget();
            hit.Count(Goal::HoneyBottle);
        });
    }

    // The picture is fixed, so a bottle with more than two levels would look the same after each
    // hit but the last.
    void DoHoneyBottle() { m_texture->SetSprite("element_pic/BottleHoneyLevel1"); }
};
DEFINE_COMPONENT(HoneyBottle)

/// Opens into a special piece: one of those that the digits of `m_type` name, or any.
class PropsBag : public GoalPiece {
    COMPONENT(PropsBag, GoalPiece, m_skeleton)

    static constexpr int kLastSpecial = Code(SpecialType::Fly_Clear);

    // A missing or unreadable number becomes 0, which names no piece and so lets DrawContent
    // choose among all of them.
    void SetUp(const ObjElement& entry) override { m_type = ParseCount(entry.specified).value_or(0); }

    void TakeHit(const Hit& hit) override {
        AudioManger::PlaySound("match_flower");
        if (--m_level > 0) {
            Effects().BagAction1(hit.r, hit.c);
            return DoBag();
        }
        Effects().BagAction2(hit.r, hit.c);
        // Must be read before Discard, while the bag still has its state. A bag hit in mid-fall or
        // mid-swap hands its movement on to the special piece.
        const bool wasMoving = !IsIdleStatus() || m_swaping;
        Discard(*this);
        const Ref<Element> special = Control().CreateSpecial(hit.r, hit.c, DrawContent());
        if (wasMoving) special->SetCurState(FSMElementState::Falling);
    }

    void DoBag() { m_skeleton->Play(m_level > 1 ? "open1" : "open2"); }

    // Reads the four lowest decimal digits and drops those outside 1 to kLastSpecial. With 1012
    // the digits are 1, 0, 1 and 2, so the list becomes 1, 1, 2 and holds piece 1 twice.
    SpecialType DrawContent() const {
        List<int> choices;
        for (int place = 1000; place > 0; place /= 10) {
            const int digit = m_type / place % 10;
            if (digit >= 1 && digit <= kLastSpecial) choices.push_back(digit);
        }
        return static_cast<SpecialType>(choices.empty() ? Random::Range(1, kLastSpecial + 1) : Random::Pick(choices));
    }

    Ref<Skeleton> m_skeleton;
};
DEFINE_COMPONENT(PropsBag)

/// A box of three rockets, which seek what the goals need.
class RocketElement : public GoalPiece {
    COMPONENT(RocketElement, GoalPiece, m_box, m_rockets)

    void TakeHit(const Hit& hit) override {
        AudioManger::PlaySoundAndHit("match_flower");
        if (--m_level > 0) {
            Effects().RocketAction(hit.r, hit.c);
            return DoLevel();
        }
        // The rockets are launched before the box leaves, and the box itself counts for no goal.
        DoObj().DoRoctet(hit.r, hit.c);
        Leave(hit);
    }

    void DoLevel() {
        m_box->SetActive(false);
        m_rockets->SetActive(true);
    }

    Ref<Object> m_box, m_rockets;
};
DEFINE_COMPONENT(RocketElement)

/// Charges an energy building.
class EnergyBall : public GoalPiece {
    COMPONENT(EnergyBall, GoalPiece, lightImage)

    void TakeHit(const Hit& hit) override {
        // A level above 0 only switches the light on. The last hit clears the ball first and then
        // passes its cell to DoEnergyBuild; no goal is counted.
        if (--m_level > 0) return DoLevel();
        Leave(hit);
        DoObj().DoEnergyBuild(hit.r, hit.c);
    }

    void DoLevel() { lightImage->SetActive(true); }

    Ref<Object> lightImage;
};
DEFINE_COMPONENT(EnergyBall)

}  // namespace vireo
