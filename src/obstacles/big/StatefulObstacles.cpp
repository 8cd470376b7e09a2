// Multi-cell obstacles that recover between moves or have to be charged first.

#include "core/base/EventManager.h"
#include "core/widgets/motion/TextureScroller.h"
#include "engine/anim/Skeleton.h"
#include "obstacles/BoardAccess.h"
#include "obstacles/Looks.h"
#include "obstacles/big/BigObstacle.h"

namespace vireo {

/// Every hit turns a head into a flower, and a move without one turns a flower back.
class CactusObs : public BigObstacle {
    COMPONENT(CactusObs, BigObstacle, headObjs, flowerObjs)

    int StartLevel() const override { return headObjs.Count(); }
    void Start() override { Listen(this, Event::ChangeOvenOpenState, &CactusObs::ExtendCactusAction); }
    bool MatchObs(int, int) override { return !m_matching; }

    void OnHit(const Hit& hit) override {
        isExtend = true;
        SetLevel();
        AudioManger::PlaySoundAndHit("Cactus1");
        Effects().GrassAction0(Centre());
        hit.Count(Goal::Cactus);
        if (m_level > 0) return;
        Vacate(hit.RefillDelay());
        Effects().CactusAction(Centre());
    }

    void SetLevel() override {
        const Ref<Object>&head = headObjs[m_level], &flower = flowerObjs[m_level];
        flower->SetActive(true);
        flower->SetScale(0);
        head->KillTweens();
        Tween(head).Scale({0.2f, 0}, 0.15f).On(flower).Scale(1, 0.15f);
        Shake(m_root, 2, 5);
    }

    void ExtendCactusAction() {
        if (std::exchange(isExtend, false) || m_level == StartLevel() || m_level == 0) return;
        flowerObjs[m_level]->SetActive(false);
        Tween(headObjs[m_level]).Scale(1, 0.2f).Eased(Ease::OutBack);
        ++m_level;
        DoObj().UpdateCactusTarget();
        AudioManger::PlaySound("Cactus2");
    }

    List<Ref<Object>> headObjs, flowerObjs;
    bool isExtend = false;  ///< hit since the last move ended
};
DEFINE_COMPONENT(CactusObs)

/// A special hit wakes it; three more light its slots, and it throws the special piece that they show, which is
/// `m_type` + 1. A move without a hit darkens the slots again.
class AlienObs : public BigObstacle {
    COMPONENT(AlienObs, BigObstacle, m_skeleton, boosters)

    static constexpr int kAwakeLevel = 3;
    static constexpr float kCheerSeconds = 0.8f;

    int StartLevel() const override { return kAwakeLevel + 1; }

    void Start() override {
        Listen(this, Event::ChangeColor, &AlienObs::AlienRollbackAction);
        Listen(this, Event::ResetStatus, &AlienObs::ResetStatus);
    }

    bool MatchObs(int type, int index) override {
        if (type == kSpecialHit) return IsNewExplosion(index) && !m_matching;
        return !m_matching && m_level <= kAwakeLevel;
    }

    void OnHit(const Hit&) override {
        isReset = true;
        SetLevel();
        AudioManger::PlaySoundAndHit("duck_collect2");
        if (m_level > 0) return;
        m_closing = true;
        Control().m_scheduled.HoldFor(kCheerSeconds, Bind(&AlienObs::AlienBoomAction));
    }

    void SetLevel() override {
        Shake(m_root, 4, 6);
        if (m_level == kAwakeLevel) return Wake(SpecialType::Color_Clear);
        boosters[m_level]->SetActive(true);
        boosters[m_level]->StartScrolling(m_type);
        if (m_level == 0) m_skeleton->Play("S", true);
    }

    /// Chooses among the special pieces up to `last`.
    void Wake(SpecialType last) {
        m_skeleton->Play("O", true);
        m_type = Random::Range(0, Code(last));
    }

    void ResetStatus() { isReset = false; }

    void AlienRollbackAction() {
        if (std::exchange(isReset, false) || m_closing || m_level >= kAwakeLevel) return;
        m_level = kAwakeLevel;
        for (const Ref<TextureScroller>& slot : boosters) slot->SetActive(false);
        Wake(SpecialType::Fly_Clear);
        AudioManger::PlaySound("window");
    }

    void AlienBoomAction() {
        AudioManger::PlaySound("soil_destroy");
        Effects().AlienAction(Centre());
        Vacate(kRefillDelay);
        DoObj().JumpSpecials(Centre(), static_cast<SpecialType>(m_type + 1));
        CountGoal(m_row, m_col, Goal::Alien);
    }

    Ref<Skeleton> m_skeleton;
    Array<Ref<TextureScroller>, kAwakeLevel> boosters;
    bool isReset = false;  ///< hit in this move
};
DEFINE_COMPONENT(AlienObs)

/// Stays shut until energy balls have brought the `m_type` charges it needs; then four hits make it blast the board.
class EnergyBuilding : public BigObstacle {
    COMPONENT(EnergyBuilding, BigObstacle, numText, lianziObj, pingziImage, pingziSprites)

    /// The time that a charge takes to get here.
    static constexpr float kChargeSeconds = 0.3f;

    int StartLevel() const override { return pingziSprites.Count(); }

    void Init(const ObjElement& entry) override {
        BigObstacle::Init(entry);
        m_type = ParseCount(entry.specified).value_or(0);
        m_closing = true;
        numText->SetText(m_type);
        if (m_type == 0) Open();
    }

    bool MatchObs(int, int) override { return !m_matching; }

    void OnHit(const Hit& hit) override {
        if (m_level > 0) return SetLevel();
        Vacate(hit.RefillDelay());
        Effects().EffAction("EnergyBuildingPiece", Centre());
        Control().StartRoutine(DoObj().DoEnergyBomb(Centre()));
        hit.Count(Goal::EnergyBuilding);
    }

    /// Also shows a charge.
    void SetLevel() override {
        if (!m_closing) {
            pingziImage->SetSprite(pingziSprites[StartLevel() - m_level]);
            return Shake(m_root, 2, 4);
        }
        After(kChargeSeconds, [this] { numText->SetText(m_type); });
        if (m_type == 0) Open();
    }

    void Open() {
        Tween(this).Wait(kChargeSeconds).On(lianziObj).ScaleY(0, 0.3f).Call([this] {
            m_closing = false;
            numText->SetActive(false);
        });
    }

    Ref<Text> numText;
    Ref<Object> lianziObj;
    Ref<Image> pingziImage;
    List<Sprite> pingziSprites;  ///< by the hits taken
};
DEFINE_COMPONENT(EnergyBuilding)

}  // namespace vireo
