// One-cell obstacles that wear down and go.

#include "obstacles/BoardAccess.h"
#include "obstacles/Looks.h"
#include "obstacles/Obstacle.h"

namespace vireo {
namespace {

// The words go into sprite paths exactly as spelled, in the order of the colour codes from 1.
constexpr Array<const char*, kColourCount> kBoxColours{"red", "yellow", "bule", "green", "pink"};
constexpr int kIceLevel = 5;
constexpr int kBubbleLevel = 2;

}  // namespace

/// A crate, a mushroom, or a box that only its own colour and special hits wear down.
class WoodObs : public Obstacle {
    COMPONENT(WoodObs, Obstacle, m_texture, woodSprs)

    void Init(const ObjElement& entry) override {
        Obstacle::Init(entry);
        // A mushroom is settled first, so its entry's type and level go unread here. Otherwise a
        // type above 1 is a colour plus one: type 3 gives `m_type` 2, the yellow box.
        if (Is(ObstacleKind::Mushroom)) return InitMogu();
        if (entry.type > 1) return InitColorBox(entry.type - 1, entry.level);
        m_level = entry.level;
        SetLevel();
    }

    void InitColorBox(int type, int lv) {
        m_type = type;
        m_level = lv;
        // The picture's number is one below the level: a red box at level 2 ends in red1.
        m_texture->SetSprite(fmt::format("element_pic/BoxItem_box_{}{}", kBoxColours[type - 1], lv - 1));
    }

    void InitMogu() {
        m_level = 1;
        m_texture->SetSprite("element_pic/mogu1");
    }

    // Type 0 takes every hit; a box of type 2 takes colour 2 or a special hit.
    bool MatchObs(int type, int) override { return type == kSpecialHit || m_type == 0 || type == m_type; }

    void TakeHit(const Hit& hit) override {
        // One hit picks a mushroom, whatever its level, and neither the wooden sound nor the goal
        // count below is reached.
        if (Is(ObstacleKind::Mushroom)) return Pick(hit);
        AudioManger::PlaySoundAndHit("match_wood");
        // Redrawn only while hits are left, because SetLevel would look up picture -1 at level 0.
        if (--m_level > 0) {
            SetLevel();
            Shake(m_texture, 4, 7);
            return Effects().ObstacleAction1(hit.r, hit.c, m_type);
        }
        Effects().ObstacleAction2(hit.r, hit.c, m_type);
        Vacate(hit.RefillDelay());
        hit.Count(m_type == 0 ? Goal::Crate : Goal::ColourBox);
    }

    void Pick(const Hit& hit) {
        Control().is_growing = false;
        Effects().XianrenzhangAction(hit.r, hit.c);
        Vacate(hit.RefillDelay());
    }

    void SetLevel() override {
        if (m_type != 0) return InitColorBox(m_type, m_level);
        m_texture->SetSprite(woodSprs[m_level - 1]);
    }

    Ref<Image> m_texture;
    List<Sprite> woodSprs;
};
DEFINE_COMPONENT(WoodObs)

/// Only special hits chip it.
class StoneObs : public Obstacle {
    COMPONENT(StoneObs, Obstacle, m_texture, woodSprs)

    void Init(const ObjElement& entry) override {
        Obstacle::Init(entry);
        m_level = entry.level;
        SetLevel();
    }

    bool MatchObs(int type, int) override { return type == kSpecialHit; }

    void TakeHit(const Hit& hit) override {
        Effects().StoneAction(hit.r, hit.c);
        // From level 1 the hit leaves 0, so the stone goes and is counted without a redraw.
        if (--m_level > 0) return SetLevel();
        Vacate(hit.RefillDelay());
        hit.Count(Goal::Stone);
    }

    void SetLevel() override { m_texture->SetSprite(woodSprs[m_level - 1]); }

    Ref<Image> m_texture;
    List<Sprite> woodSprs;
};
DEFINE_COMPONENT(StoneObs)

/// One cell of a group: a cupboard's cup, a block of an ice board, or a barrier's bubble. `m_type` is the group.
class LittleObstacle : public Obstacle {
    COMPONENT(LittleObstacle, Obstacle, m_texture)

    void Init(const ObjElement& entry) override {
        Obstacle::Init(entry);
        m_type = entry.type;
        if (Is(ObstacleKind::Ice)) return InitIcetorpedo();
        Is(ObstacleKind::Bubble) ? InitBubble() : InitCup();
    }

    void InitCup() {
        m_level = 1;
        m_texture->SetLocalPosition({-2, -3});
    }

    void InitIcetorpedo() {
        m_level = kIceLevel;
        DoIcetorpedo();
    }

    void InitBubble() {
        m_level = kBubbleLevel;
        ShowSprite(m_texture, "element_pic/paopao2");
    }

    void DoIcetorpedo() { ShowSprite(m_texture, fmt::format("element_pic/icetorpedo_{}", m_level)); }
    // The upper bound is left out, so this draws paopao1_1 or paopao1_2.
    void DoBubble() { ShowSprite(m_texture, fmt::format("element_pic/paopao1_{}", Decor::Range(1, 3))); }

    void TakeHit(const Hit& hit) override {
        // Lowered before the branches, so HitIce and HitBubble read the hits still left: ice at 5
        // shows picture 4 after its first hit.
        --m_level;
        if (Is(ObstacleKind::Ice)) return HitIce(hit);
        Is(ObstacleKind::Bubble) ? HitBubble(hit) : HitCup(hit);
    }

    void HitCup(const Hit& hit) {
        AudioManger::PlaySoundAndHit("match_key");
        // The cell is emptied first, so this cup is out of `Obstacle_Arr` when ClearCupBroad runs.
        LeaveCellSolid();
        hit.Count(Goal::Cup);
        DoObj().ClearCupBroad(m_type);
    }

    void HitIce(const Hit& hit) {
        if (m_level > 0) {
            AudioManger::PlaySoundAndHit("soil_state_1");
            Effects().IceAction(hit.r, hit.c);
            return DoIcetorpedo();
        }
        // Unlike a cup or a bubble, a broken block does not give up its own cell here. It is
        // marked as closing before ClearIceBroad is called for its group.
        m_closing = true;
        AudioManger::PlaySoundAndHit("soil_destroy");
        DoObj().ClearIceBroad(hit.r, hit.c, m_type, 0);
    }

    void HitBubble(const Hit& hit) {
        Effects().BubbleAction(hit.r, hit.c);
        if (m_level > 0) return DoBubble();
        LeaveCellSolid();
        DoObj().DoWeizhangObs();
    }

    /// The cell opens only with the rest of its group.
    void LeaveCellSolid() {
        // No refill is asked for: the slot is emptied but the cell is marked solid.
        Destroy();
        DoObj().Obstacle_Arr[m_row][m_col] = nullptr;
        DoObj().ChessBoard_Arr[m_row][m_col] = Code(CellCode::Solid);
    }

    Ref<Image> m_texture;
};
DEFINE_COMPONENT(LittleObstacle)

/// Takes two bites. An eaten one rides on unseen until its whole path is eaten.
class MacaroonObs : public Obstacle {
    COMPONENT(MacaroonObs, Obstacle, m_sprites, m_image)

    void Init(const ObjElement& entry) override {
        Obstacle::Init(entry);
        // One level per picture, so two bites.
        m_level = m_sprites.Count();
    }

    // A whole macaroon drops from 2 to 1, and an eaten one stays at 0.
    void Weaken() override { m_level = std::min(m_level, 1); }

    void TakeHit(const Hit& hit) override {
        --m_level;
        AudioManger::PlaySoundAndHit("match_key");
        Effects().MacalonAction(hit.r, hit.c);
        // At 0 this marks it as closing and hides it, before ClearMacaroonBroad is called.
        SetLevel();
        if (m_level > 0) return;
        hit.Count(Goal::Macaroon);
        DoObj().ClearMacaroonBroad(hit.r, hit.c);
    }

    void SetLevel() override {
        if (m_level > 0) return m_image->SetSprite(m_sprites[m_level - 1]);
        m_closing = true;
        m_image->SetActive(false);
    }

    Array<Sprite, 2> m_sprites;
    Ref<Image> m_image;
};
DEFINE_COMPONENT(MacaroonObs)

}  // namespace vireo
