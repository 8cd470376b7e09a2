// Multi-cell obstacles that only count down.

#include "engine/anim/Skeleton.h"
#include "obstacles/BoardAccess.h"
#include "obstacles/Looks.h"
#include "obstacles/big/BigObstacle.h"

namespace vireo {

/// The first hit breaks its doors, and every further one takes a book, however many cells a blast strikes.
class BookCabinetObs : public BigObstacle {
    COMPONENT(BookCabinetObs, BigObstacle, m_doors, bookObj)

    static constexpr int kOpenLevel = 11;

    // One above kOpenLevel because the level is already lowered when OnHit runs: the first hit
    // arrives with 11 and takes the doors, the next ten arrive with 10 down to 1.
    int StartLevel() const override { return kOpenLevel + 1; }
    bool MatchObs(int, int) override { return true; }

    // SetLevel comes first and hides the part that belongs to the new level. The doors return
    // early and count nothing, while a book counts once towards Goal::Book.
    void OnHit(const Hit& hit) override {
        AudioManger::PlaySoundAndHit("match_bookshelf");
        SetLevel();
        if (m_level == kOpenLevel) return Effects().BookShelfAction1(hit.r, hit.c);
        hit.Count(Goal::Book);
        // The cabinet goes at level 1, not 0: bookObj[11 - 1 - 1] is index 9, the last book, and
        // level 0 would index past the end of the array.
        if (m_level > 1) return Effects().BookShelfAction2(hit.r, hit.c);
        Vacate(hit.RefillDelay());
        Effects().BookShelfAction3(Centre());
    }

    void SetLevel() override {
        Shake(m_root, 2, 4);
        (m_level == kOpenLevel ? m_doors : bookObj[kOpenLevel - 1 - m_level])->SetActive(false);
    }

    Ref<Object> m_doors;
    Array<Ref<Object>, 10> bookObj;
};
DEFINE_COMPONENT(BookCabinetObs)

/// A turf block, which leaves grass on and around its cells. It counts every matched neighbour.
class GrassObs : public BigObstacle {
    COMPONENT(GrassObs, BigObstacle, m_texture)

    int StartLevel() const override { return 5; }
    // An ordinary match is accepted whatever its index; a special hit must also pass
    // IsNewExplosion.
    bool MatchObs(int type, int index) override { return type != kSpecialHit || IsNewExplosion(index); }

    // Five hits in all: level 4 plays GrassAction1, levels 3 to 1 play GrassAction2, and level 0
    // skips SetLevel and ends the block. The goal is counted once, at the end, not per hit.
    void OnHit(const Hit& hit) override {
        AudioManger::PlaySoundAndHit("match_bookshelf");
        if (m_level > 0) {
            m_level == StartLevel() - 1 ? Effects().GrassAction1(Centre()) : Effects().GrassAction2(Centre());
            return SetLevel();
        }
        Effects().GrassAction3(Centre());
        Vacate(hit.RefillDelay());
        DoObj().CreateGrassBg(m_row, m_col);
        DoObj().UpdateGrassBgTarget();
        hit.Count(Goal::Turf);
    }

    void SetLevel() override {
        Shake(m_root, 4, 6);
        // Level 4 gives 5 + 1 - 4, so grass2, and level 1 gives grass5. OnHit does not come here
        // at level 0, so it asks for no higher number.
        m_texture->SetSprite(fmt::format("element_pic/grass{}", StartLevel() + 1 - m_level));
    }

    Ref<Image> m_texture;
};
DEFINE_COMPONENT(GrassObs)

/// Takes only special hits.
class TrunkObs : public BigObstacle {
    COMPONENT(TrunkObs, BigObstacle, m_texture)

    int StartLevel() const override { return 5; }
    bool MatchObs(int type, int index) override { return type == kSpecialHit && IsNewExplosion(index); }

    void OnHit(const Hit& hit) override {
        AudioManger::PlaySoundAndHit("match_bookshelf");
        // Chosen before the test for the end, so the last hit has an effect too: levels 4 and 3
        // play TrunkAction2, levels 2, 1 and 0 play TrunkAction3.
        m_level > 2 ? Effects().TrunkAction2(hit.r, hit.c) : Effects().TrunkAction3(hit.r, hit.c);
        if (m_level > 0) return SetLevel();
        Vacate(hit.RefillDelay());
        hit.Count(Goal::Trunk);
    }

    void SetLevel() override {
        Shake(m_root, 2, 4);
        // Runs from trunk_2 at level 4 to trunk_5 at level 1.
        m_texture->SetSprite(fmt::format("element_pic/trunk_{}", StartLevel() + 1 - m_level));
    }

    Ref<Image> m_texture;
};
DEFINE_COMPONENT(TrunkObs)

/// Hatches three chicks.
class ChickHouseObs : public BigObstacle {
    COMPONENT(ChickHouseObs, BigObstacle, m_houseAni)

    struct Stage {
        // Called on Effects() with the centre, so an effect for this table must take a single
        // Vec2.
        void (AlgorithmAction::*effect)(Vec2);
        // Null only in the row for level 0, for which OnHit does not call SetLevel.
        const char* clip;
        // Queued after the clip; null queues nothing.
        const char* idle;
    };
    /// By the hits still needed.
    static constexpr Array<Stage, 5> kStages{{
        {&AlgorithmAction::ChickHouseAction2, nullptr, nullptr},
        {&AlgorithmAction::ChickEggAction, "lev4_2", "Idle05"},
        {&AlgorithmAction::ChickEggAction, "lev04", "Idle01"},
        {&AlgorithmAction::ChickHouseAction2, "lev2_2", nullptr},
        {&AlgorithmAction::ChickHouseAction1, "lev1_2", nullptr},
    }};

    // The length of the table is also the number of hits: five rows serve levels 4 down to 0, so a
    // row added or removed changes how long the house lasts.
    int StartLevel() const override { return kStages.Count(); }

    // The row is picked by the level left after this hit. Row 0 gives only its effect: the return
    // must stay ahead of Vacate, and SetLevel must not run for that row, since it has no clip to
    // play.
    void OnHit(const Hit& hit) override {
        AudioManger::PlaySoundAndHit("match_bookshelf");
        (Effects().*kStages[m_level].effect)(Centre());
        if (m_level > 0) return SetLevel();
        Vacate(hit.RefillDelay());
        DoObj().JumpChick(m_row, m_col);
        hit.Count(Goal::ChickHouse);
    }

    void SetLevel() override {
        const Stage& stage = kStages[m_level];
        m_houseAni->Play(stage.clip);
        if (stage.idle) m_houseAni->Queue(stage.idle, true, 0.6f);
    }

    Ref<Skeleton> m_houseAni;
};
DEFINE_COMPONENT(ChickHouseObs)

/// A special hit breaks its window; every hit after that frees a ball.
class BasketBallObs : public BigObstacle {
    COMPONENT(BasketBallObs, BigObstacle, m_windowObj, m_ballObjs)

    static constexpr int kBalls = 6;

    // One hit for the window and one for each of the six balls.
    int StartLevel() const override { return kBalls + 1; }
    // This sees the level before the hit. At 7 only a special hit passes; from 6 down the type no
    // longer matters, but nothing passes while m_matching is set.
    bool MatchObs(int type, int) override { return m_level > kBalls ? type == kSpecialHit : !m_matching; }

    // The window's hit returns before the goal is counted and before GetOffSet, whose index would
    // be -1 at level 6. Levels 5 to 0 then count one ball each, and level 0 also removes the
    // obstacle.
    void OnHit(const Hit& hit) override {
        AudioManger::PlaySoundAndHit("match_bookshelf");
        SetLevel();
        if (m_level == kBalls) return Effects().BasketBallAction1(Centre());
        Effects().BallJumpAction(Centre() + GetOffSet());
        hit.Count(Goal::Ball);
        if (m_level > 0) return;
        Vacate(hit.RefillDelay());
        Effects().BasketBallAction2(Centre());
    }

    // Level 5 gives ball 0 and level 0 gives ball 5. At level 6, with only the window gone, it
    // gives -1, which is no valid index.
    int LastBallOut() const { return kBalls - 1 - m_level; }
    /// Where that ball lay, from the middle.
    Vec2 GetOffSet() const { return m_ballObjs[LastBallOut()]->LocalPosition(); }

    void SetLevel() override {
        (m_level == kBalls ? m_windowObj : m_ballObjs[LastBallOut()])->SetActive(false);
        // Shakes the balls still inside. At level 6 the loop starts at 0 and shakes all six; at
        // level 0 it starts at 6 and shakes none.
        for (int ball = LastBallOut() + 1; ball < kBalls; ++ball) Shake(m_ballObjs[ball], 15, 40);
    }

    Ref<Object> m_windowObj;
    Array<Ref<Object>, kBalls> m_ballObjs;
};
DEFINE_COMPONENT(BasketBallObs)

/// Fills up and throws two bags of popcorn.
class PopcornMachine : public BigObstacle {
    COMPONENT(PopcornMachine, BigObstacle, m_houseAni, m_liziObj)

    int StartLevel() const override { return 4; }
    bool MatchObs(int, int) override { return !m_matching; }

    // Three hits only change the look, and the fourth ends the machine. No goal is counted here;
    // PopcornItem counts Goal::Popcorn when it is taken.
    void OnHit(const Hit& hit) override {
        if (m_level > 0) return SetLevel();
        Effects().PorconMatchineAction(Centre());
        Vacate(hit.RefillDelay());
        Control().StartRoutine(DoObj().DoPopcornMachine(m_row, m_col));
    }

    void SetLevel() override {
        // Levels 3, 2 and 1 play level00_upgrade, level01_upgrade and level02_upgrade.
        m_houseAni->Play(fmt::format("level0{}_upgrade", StartLevel() - 1 - m_level));
        // Only level 1 gets past this, since OnHit keeps level 0 away, so the idle clip and
        // m_liziObj start one hit before the end.
        if (m_level > 1) return;
        m_houseAni->Queue(fmt::format("level03_idle{}", Decor::Range(2, 5)), true);
        m_liziObj->SetActive(true);
    }

    Ref<Skeleton> m_houseAni;
    Ref<Object> m_liziObj;
};
DEFINE_COMPONENT(PopcornMachine)

/// Melts away around three ducklings, which it then throws.
class JellyDuck : public BigObstacle {
    COMPONENT(JellyDuck, BigObstacle, sprites, m_texture)

    int StartLevel() const override { return 5; }

    // SetLevel runs on the last hit too, so sprites is read from index 4 down to 0 and must hold
    // at least five entries.
    void OnHit(const Hit& hit) override {
        SetLevel();
        AudioManger::PlaySoundAndHit("Cactus1");
        Effects().JellyDuckAction(Centre());
        if (m_level > 0) return;
        Vacate(hit.RefillDelay());
        // The throw gets the struck cell, not the centre. JellyDuckItem counts the goal later, so
        // nothing is counted here.
        DoObj().JumpJellyDuck(hit.r, hit.c);
    }

    void SetLevel() override {
        Shake(m_root, 2, 4);
        m_texture->SetSprite(sprites[m_level]);
    }

    List<Sprite> sprites;
    Ref<Image> m_texture;
};
DEFINE_COMPONENT(JellyDuck)

/// Loses its petals to any hit; the fruit beneath ripens only by special hits.
class FlowerFruitObs : public BigObstacle {
    COMPONENT(FlowerFruitObs, BigObstacle, petalObjs, leafObjs, bgSprite2, bg, fruitImage, fruitSprites, stamenObj)

    static constexpr int kPetals = 10;
    static constexpr int kFruitLevel = 4;

    // 4 + 1 + 10 makes 15 hits: levels 14 to 5 drop petals, level 4 bares the fruit, and levels 3
    // to 0 wear it down.
    int StartLevel() const override { return kFruitLevel + 1 + kPetals; }

    // This sees the level before the hit, so at level 5 an ordinary match still passes and bares
    // the fruit. From level 4 on only special hits pass. Both kinds must be the first of their
    // wave.
    bool MatchObs(int type, int index) override {
        return IsFirstOfItsWave(type, index) && (type == kSpecialHit || m_level > kFruitLevel);
    }

    void OnHit(const Hit& hit) override {
        AudioManger::PlaySoundAndHit("match_flower");
        m_level > kFruitLevel ? Effects().PetalPieceAction(Centre()) : Effects().LeafPieceAction(Centre());
        if (m_level > 0) return SetLevel();
        Effects().ApplePieceAction(Centre());
        Vacate(hit.RefillDelay());
        hit.Count(Goal::FlowerFruit);
    }

    void SetLevel() override {
        Shake(m_root, 4, 6);
        // Petals go from the end of the array: level 14 hides index 9 and level 5 hides index 0.
        if (m_level > kFruitLevel) return petalObjs[m_level - kFruitLevel - 1]->SetActive(false);
        if (m_level == kFruitLevel) return BearFruit();
        // Levels 3, 2 and 1 hide the leaf of the same index and show fruitSprites 2, 1 and 0.
        // Level 0 must not get here, as it would read index -1, so leafObjs[0] is never hidden
        // singly.
        leafObjs[m_level]->SetActive(false);
        fruitImage->SetSprite(fruitSprites[m_level - 1]);
    }

    // Switches on the parent of leafObjs[0], so one call shows the leaves only as long as they
    // share that parent.
    void BearFruit() {
        stamenObj->SetActive(false);
        leafObjs[0]->Parent()->SetActive(true);
        bg->SetSprite(bgSprite2);
    }

    Array<Ref<Object>, kPetals> petalObjs;
    Array<Ref<Object>, kFruitLevel> leafObjs;
    Sprite bgSprite2;
    Ref<Image> bg, fruitImage;
    List<Sprite> fruitSprites;  ///< from the ripest
    Ref<Object> stamenObj;
};
DEFINE_COMPONENT(FlowerFruitObs)

}  // namespace vireo
