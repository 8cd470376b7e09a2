/*
 * Two obstacles share a base that reads their axis, sets their footprint and refuses hits while
 * `m_matching` is set. Each subclass sets its own number of hits after the base's `Init`, and
 * wears down in `TakeHit`. The last hit vacates the cells before it starts the effect on the
 * board, which is either a sweep that lays grass or a burst of popcorn.
 */
#include "engine/anim/Skeleton.h"
#include "obstacles/BoardAccess.h"
#include "obstacles/Looks.h"
#include "obstacles/Obstacle.h"
#include "rules/specials/AlgorithmSpecial.h"

namespace vireo {

/// Covers its cell and the one to the right or below, and takes one hit at a time.
class TwoCellObstacle : public Obstacle {
    COMPONENT(TwoCellObstacle, Obstacle)

protected:
    void Init(const ObjElement& entry) override {
        Obstacle::Init(entry);
        // The entry's level carries the axis here and not a number of hits, so the subclasses set
        // `m_level` themselves.
        m_type = entry.level;
        m_footprint = IsLying() ? Footprint{2, 1} : Footprint{1, 2};
    }

    bool MatchObs(int, int) override { return !m_matching; }
    bool IsLying() const { return m_type == Code(PipeAxis::Horizontal); }
};
DEFINE_COMPONENT(TwoCellObstacle)

/// A boxed roll of carpet, which unrolls along its row or column and sweeps it.
class GuojiangBox : public TwoCellObstacle {
    COMPONENT(GuojiangBox, TwoCellObstacle, m_body, boxObj1, boxObj2, boxObj3)

    void Init(const ObjElement& entry) override {
        TwoCellObstacle::Init(entry);
        m_level = 3;
    }

    void TakeHit(const Hit& hit) override {
        WearDown();
        // Called on the last hit as well, unlike in the popcorn bag; the open box is shown from
        // level 1 down.
        SetLevel();
        if (m_level == 2) return Effects().GuojiangboxAction1(hit.r, hit.c);
        if (m_level == 1) return Effects().GuojiangboxAction2(hit.r, hit.c);
        Effects().GuojiangboxAction3(hit.r, hit.c);
        Vacate(hit.RefillDelay());
        Unroll();
        Effects().EffAction("RocketLine_14", DoObj().GetPoint(hit.r, hit.c))->SetRotation(IsLying() ? 0 : 90);
    }

    void Unroll() {
        // `m_row` counts along x and `m_col` along y, so a lying box finds its row by `m_col` and
        // an upright one its column by `m_row`.
        IsLying() ? DoObj().SetGrassRow(m_col) : DoObj().SetGrassCol(m_row);
        DoObj().DoGrass();
        AlgorithmSpecial& special = AlgorithmSpecial::Instance();
        IsLying() ? special.MatchRow(m_row, m_col, 0, false) : special.MatchCol(m_row, m_col, 0, false);
    }

    void SetLevel() override {
        boxObj1->SetActive(m_level > 1);
        boxObj2->SetActive(m_level <= 1);
        boxObj3->SetActive(false);
        Shake(m_body, 2, 4);
    }

    Ref<Object> m_body;
    Ref<Object> boxObj1, boxObj2, boxObj3;  ///< closed, open, and the ribbon
};
DEFINE_COMPONENT(GuojiangBox)

/// Thrown by the popcorn machine; it bursts into popcorn.
class PopcornBag : public TwoCellObstacle {
    COMPONENT(PopcornBag, TwoCellObstacle, m_skeleton)

    void Init(const ObjElement& entry) override {
        TwoCellObstacle::Init(entry);
        m_level = 2;
    }

    void TakeHit(const Hit& hit) override {
        WearDown();
        if (m_level > 0) return SetLevel();
        Vacate(hit.RefillDelay());
        Effects().PorconMatchineAction(Centre());
        // Started on the control and not on the bag, whose cells have just been vacated.
        Control().StartRoutine(DoObj().JumpPopcornItem(m_row, m_col));
    }

    void SetLevel() override { m_skeleton->Play(IsLying() ? "break2" : "break1"); }

    Ref<Skeleton> m_skeleton;
};
DEFINE_COMPONENT(PopcornBag)

}  // namespace vireo
