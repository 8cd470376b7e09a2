#include "engine/base/Required.h"
#include "obstacles/BoardAccess.h"
#include "obstacles/Obstacle.h"

namespace vireo {
namespace {

constexpr float kRetractSeconds = 0.22f;
constexpr float kPauseBetweenSteps = 0.06f;

}  // namespace

/// Runs from its head over `m_level` cells in the direction `m_type`. Every hit pulls it in by a cell, one step after
/// the other, and the last frees the two cells that are left.
class Ruler : public Obstacle {
    COMPONENT(Ruler, Obstacle, m_headObj, m_bodyObj, m_flash)

protected:
    void Init(const ObjElement& entry) override {
        Obstacle::Init(entry);
        SetRulerLenght(entry.type, Required(ParseCount(entry.specified), "the ruler's length"));
    }

    /// The far cell is free from the start of a step, and not only at its end.
    virtual bool FreesAtOnce() const = 0;
    virtual void ShowStep() = 0;
    virtual void ShowBreak() = 0;

    bool MatchObs(int type, int index) override { return m_level > clearCount && IsFirstOfItsWave(type, index); }
    CellPos Step() const { return StepOf(static_cast<RulerDirection>(m_type)); }

    Ref<Image> m_headObj;

private:
    void SetRulerLenght(int type, int lv) {
        m_type = type;
        m_level = lv;
        m_bodyObj->SetSize(BodySize());
        // Mirrored rather than turned, so that its scale stays upright.
        if (Step() == kStepLeft) SetScale({-1, 1});
        SetRotation(90.f * Step().y);
    }

    Vec2 BodySize() const { return Vec2(m_level - 2, 1) * kCellSize; }

    void Weaken() override {}

    void TakeHit(const Hit&) override { DoRuler(); }

    /// A hit that comes during a step waits its turn.
    void DoRuler() {
        if (clearCount++ == 0) StartRoutine(DoRulerAction());
    }

    Routine DoRulerAction() {
        const BusyGuard busy = Control().m_scheduled.Hold();
        m_matching = true;
        while (--m_level > 1) {
            if (FreesAtOnce()) FreeFarCell();
            DoRulerBodyAction();
            co_await Wait(kRetractSeconds);
            FreeFarCell();
            if (--clearCount == 0) {
                m_matching = false;
                co_return;
            }
            co_await Wait(kPauseBetweenSteps);
        }
        Break();
    }

    void DoRulerBodyAction() {
        Tween(m_bodyObj).Size(BodySize(), kRetractSeconds);
        Tween(this).MoveBy({3, 3}, 0.1f).Wait(0.1f).MoveBy({-3, -3}, 0.1f);
        Tween(m_flash).Fade(0.25f, 0.1f).Then().Fade(0, 0.1f);
    }

    void FreeFarCell() {
        AudioManger::PlaySoundAndHit("ruler");
        ShowStep();
        Free(m_level);
    }

    void Break() {
        AudioManger::PlaySoundAndHit("ruler");
        ShowBreak();
        Destroy();
        Free(1);
        Free(0);
        CountGoal(m_row, m_col, Is(ObstacleKind::Ruler) ? Goal::Ruler : Goal::SteelRuler);
    }

    void Free(int distance) {
        const CellPos cell{m_row + Step().x * distance, m_col + Step().y * distance};
        Ref<Obstacle>& entry = DoObj().Obstacle_Arr[cell];
        if (entry.Get() == this) entry = nullptr;
        Refill(cell.x, cell.y);
    }

    Ref<Object> m_bodyObj;
    Ref<Image> m_flash;
    int clearCount = 0;  ///< hits that have yet to be worked off, with the one being shown
};
DEFINE_COMPONENT(Ruler)

class RulerObs : public Ruler {
    COMPONENT(RulerObs, Ruler)

    bool FreesAtOnce() const override { return false; }
    void ShowStep() override { Effects().RulerAction1(m_row, m_col); }
    void ShowBreak() override { Effects().RulerAction2(m_row, m_col); }
};
DEFINE_COMPONENT(RulerObs)

/// Takes only special hits.
class SteelRulerObs : public Ruler {
    COMPONENT(SteelRulerObs, Ruler, otherHeadSprite)

    void Init(const ObjElement& entry) override {
        Ruler::Init(entry);
        if (Step().y != 0) SetOtherHead();
    }

    void SetOtherHead() { m_headObj->SetSprite(otherHeadSprite); }
    bool MatchObs(int type, int index) override { return type == kSpecialHit && Ruler::MatchObs(type, index); }
    bool FreesAtOnce() const override { return true; }
    void ShowStep() override { Effects().SteelRulerAction(m_row, m_col); }
    void ShowBreak() override { Effects().SteelRulerAction2(m_row, m_col); }

    Sprite otherHeadSprite;
};
DEFINE_COMPONENT(SteelRulerObs)

}  // namespace vireo
