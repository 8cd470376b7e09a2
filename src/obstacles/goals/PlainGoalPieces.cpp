// Goal pieces that wear down and count, and do nothing more.

#include "core/base/EventManager.h"
#include "engine/anim/Skeleton.h"
#include "obstacles/BoardAccess.h"
#include "obstacles/Looks.h"
#include "obstacles/goals/GoalPiece.h"

namespace vireo {

/// Goes at its first hit: a claw, a coin, or a tea cup, which a match takes only in its colour `m_type`.
class ClawElement : public GoalPiece {
    COMPONENT(ClawElement, GoalPiece)

    void SetUp(const ObjElement& entry) override {
        if (entry.Is(BoxKind::Piece)) return InitCoin();
        // Types from 2 up are tea cups, one above their colour: type 2 becomes colour 1. Types
        // outside the range change nothing, so the piece stays what its template made it.
        if (entry.type >= 2 && entry.type <= kColourCount + 1) InitTeaCup(entry.type - 1);
    }

    void InitCoin() {
        m_type = kCoinType;
        ShowSprite(m_texture, "element_pic/item_coin");
    }

    void InitTeaCup(int colour) {
        m_type = colour;
        m_texture->SetSprite(fmt::format("element_pic/tea_cup_{}", colour));
    }

    // Works only while kCoinType and kClawType are greater than kColourCount, since a cup's m_type
    // is its colour.
    bool IsTeaCup() const { return m_type <= kColourCount; }
    // Claws and coins accept every hit. A cup of colour 3 accepts a match of type 3 or a special
    // hit and refuses other colours.
    bool MatchObs(int type) override { return !IsTeaCup() || type == kSpecialHit || type == m_type; }

    void TakeHit(const Hit& hit) override {
        AudioManger::PlaySoundAndHit("match_clow");
        if (m_type == kClawType) Effects().PawAction(hit.r, hit.c);
        if (IsTeaCup()) Effects().ObstacleAction2(hit.r, hit.c, m_type);
        // For claws and coins m_type is also the number of the goal. A cup's m_type is a colour,
        // so its goal has to be named.
        Leave(hit, IsTeaCup() ? Goal::TeaCup : static_cast<Goal>(m_type));
    }
};
DEFINE_COMPONENT(ClawElement)

/// What a popcorn bag bursts into.
class PopcornItem : public GoalPiece {
    COMPONENT(PopcornItem, GoalPiece)

    void TakeHit(const Hit& hit) override {
        AudioManger::PlaySoundAndHit("match_clow");
        Leave(hit, Goal::Popcorn);
    }
};
DEFINE_COMPONENT(PopcornItem)

/// A vase, a shell or a carrot.
class VaseElement : public GoalPiece {
    COMPONENT(VaseElement, GoalPiece)

    using Effect = void (AlgorithmAction::*)(int r, int c);
    // One row holds all that differs between the three kinds; crack plays while levels remain and
    // burst on the last hit.
    struct Variant {
        const char* picture;
        const char* sound;
        Effect crack, burst;
        Goal goal;
    };
    /// By `m_type`.
    static constexpr Array<Variant, 3> kVariants{{
        {"Amphora", "match_vase", &AlgorithmAction::VaseAction, &AlgorithmAction::VaseAction, Goal::Vase},
        {"Carrot", "match_vase", &AlgorithmAction::CarrotAction, &AlgorithmAction::CarrotAction, Goal::Carrot},
        {"Shell", "shell", &AlgorithmAction::VaseAction, &AlgorithmAction::CarrotAction, Goal::Shell},
    }};

    void SetUp(const ObjElement& entry) override {
        // Every type but kVaseType ends up as a shell; a vase keeps the type and picture of its
        // template.
        if (entry.type != kVaseType) InitShell();
    }

    void InitShell() {
        m_type = kShellType;
        // The type alone does not change the picture, so it has to be drawn again here.
        SetLevel();
    }

    void TakeHit(const Hit& hit) override {
        // Types start at 1 and rows at 0, so m_type must lie between 1 and 3.
        const Variant& variant = kVariants[m_type - 1];
        AudioManger::PlaySoundAndHit(variant.sound);
        (Effects().*(--m_level > 0 ? variant.crack : variant.burst))(hit.r, hit.c);
        // Returns before SetLevel, so no picture is needed for level 0.
        if (m_level <= 0) return Leave(hit, variant.goal);
        SetLevel();
        Shake(m_texture, 10, 17);
    }

    void SetLevel() override {
        // The name joins the kind and the hits still needed: a shell with one left shows
        // element_pic/Shell1.
        m_texture->SetSprite(fmt::format("element_pic/{}{}", kVariants[m_type - 1].picture, m_level));
    }
};
DEFINE_COMPONENT(VaseElement)

/// A duckling: the first hit takes its hat.
class JellyDuckItem : public GoalPiece {
    COMPONENT(JellyDuckItem, GoalPiece, hatImage, hatSprites)

    void SetUp(const ObjElement& entry) override {
        // Kept for the hat's effect later; it must be a valid index into hatSprites.
        m_index = entry.type;
        hatImage->SetSprite(hatSprites[m_index]);
    }

    void TakeHit(const Hit& hit) override {
        AudioManger::PlaySoundAndHit("shell");
        --m_level > 0 ? SetLevel() : Leave(hit, Goal::JellyDuck);
    }

    // Reached only while a level remains, so a duckling on its last level leaves without this
    // effect. The effect numbers hats from 1, hence the added 1.
    void SetLevel() override {
        Effects().DuckHatAction(m_row, m_col, m_index + 1);
        hatImage->SetActive(false);
        Tween(m_texture).PunchRotation(-25, 1, 6).Eased(Ease::InSine);
    }

    Ref<Image> hatImage;
    List<Sprite> hatSprites;
    int m_index = 0;
};
DEFINE_COMPONENT(JellyDuckItem)

/// Takes only special hits.
class BearElement : public GoalPiece {
    COMPONENT(BearElement, GoalPiece)

    void SetUp(const ObjElement& entry) override {
        // The level comes from the entry, and 0 or less is raised to 1, so the bear starts with a
        // valid picture number and goes at its first special hit.
        m_level = std::max(entry.level, 1);
        SetLevel();
    }

    bool MatchObs(int type) override { return type == kSpecialHit; }

    void TakeHit(const Hit& hit) override {
        AudioManger::PlaySoundAndHit("match_pig");
        if (--m_level > 0) {
            Effects().PigAction1(hit.r, hit.c);
            return SetLevel();
        }
        Effects().PigAction(hit.r, hit.c);
        Leave(hit, Goal::Bear);
    }

    // The number is the hits still needed, so a bear of level 2 shows bear2 and then bear1.
    void SetLevel() override { m_texture->SetSprite(fmt::format("element_pic/bear{}", m_level)); }
};
DEFINE_COMPONENT(BearElement)

/// A special hit lays its gem bare, which any hit then takes.
class RockElement : public GoalPiece {
    COMPONENT(RockElement, GoalPiece)

    bool MatchObs(int type) override { return type == kSpecialHit || m_level == 1; }

    void TakeHit(const Hit& hit) override {
        AudioManger::PlaySoundAndHit("match_flower");
        Effects().RoctAction(hit.r, hit.c);
        // DoRock shows the same picture at every level left, so it matches the bare gem only for a
        // rock that starts with two levels.
        --m_level > 0 ? DoRock() : Leave(hit, Goal::Rock);
    }

    void DoRock() {
        m_texture->SetSprite("element_pic/rock_2");
        Shake(m_texture, 10, 17);
    }
};
DEFINE_COMPONENT(RockElement)

class RingBox : public GoalPiece {
    COMPONENT(RingBox, GoalPiece, m_skeleton)

    void TakeHit(const Hit& hit) override {
        if (--m_level > 0) {
            AudioManger::PlaySoundAndHit("match_pear");
            Effects().RingBoxOpenAction(hit.r, hit.c);
            return SetLevel();
        }
        AudioManger::PlaySoundAndHit("match_pear2");
        Effects().RingBoxAction(hit.r, hit.c);
        Leave(hit, Goal::RingBox);
    }

    // Called only while a level remains. A box of three levels plays lev1_2 at level 2 and lev2_2
    // at level 1.
    void SetLevel() override { m_skeleton->Play(m_level > 1 ? "lev1_2" : "lev2_2"); }

    Ref<Skeleton> m_skeleton;
};
DEFINE_COMPONENT(RingBox)

class PizzaBox : public GoalPiece {
    COMPONENT(PizzaBox, GoalPiece, m_skeleton)

    void TakeHit(const Hit& hit) override {
        AudioManger::PlaySoundAndHit("match_flower");
        // Plays on every hit; the last one adds PizzaAction2 to it.
        Effects().PizzaAction1(hit.r, hit.c);
        if (--m_level > 0) return DoPizza();
        Effects().PizzaAction2(hit.r, hit.c);
        Leave(hit, Goal::Pizza);
    }

    void DoPizza() {
        Shake(m_skeleton, 7, 11);
        // Numbers rise as the level falls: level 3 plays pizza2, level 2 pizza3 and level 1
        // pizza4.
        m_skeleton->Play(fmt::format("pizza{}", 5 - m_level));
    }

    Ref<Skeleton> m_skeleton;
};
DEFINE_COMPONENT(PizzaBox)

/// Takes a hit only while open. It opens and shuts from move to move, and stays open for the last.
class OvenElement : public GoalPiece {
    COMPONENT(OvenElement, GoalPiece, m_skeleton)

    void SetUp(const ObjElement& entry) override { InitBowtie(entry.level == 1); }

    void InitBowtie(bool isOpen) {
        m_closing = !isOpen;
        m_skeleton->Play(m_closing ? "closed" : "opened");
        Listen(this, Event::ChangeOvenOpenState, &OvenElement::ChangeOpenState);
    }

    // The end of a move may be announced several times in a row.
    void ChangeOpenState() {
        // The first announcement sets the flag and the rest are dropped until SetAction clears it
        // 0.2 seconds later. Without this, two announcements in a row would open the oven and shut
        // it again.
        if (std::exchange(aciton, true)) return;
        After(0.2f, &OvenElement::SetAction);
        // A shut oven always opens. An open one shuts only with two or more moves left; with one
        // left it stays open, though the open clip and the sound still play.
        m_closing = !m_closing && Control().m_moveNum >= 2;
        m_skeleton->Play(m_closing ? "close" : "open");
        AudioManger::PlaySound("bowtie");
    }

    void SetAction() { aciton = false; }
    bool MatchObs(int) override { return !m_closing; }

    void TakeHit(const Hit& hit) override {
        // Lowered like other pieces' levels but not tested: one accepted hit takes the oven
        // whatever its level was.
        --m_level;
        AudioManger::PlaySoundAndHit("match_flower");
        Effects().OvenAction(hit.r, hit.c);
        Leave(hit, Goal::Oven);
    }

    Ref<Skeleton> m_skeleton;
    bool aciton = false;  ///< it has only just changed
};
DEFINE_COMPONENT(OvenElement)

/// The first hit lights it; a move without a hit puts it out again, unless only one move is left.
class LanternElement : public GoalPiece {
    COMPONENT(LanternElement, GoalPiece, m_skeleton)

    void SetUp(const ObjElement&) override { InitLatern(); }

    void InitLatern() {
        ResetLatern();
        Listen(this, Event::ChangeColor, &LanternElement::ChangeColor);
    }

    void TakeHit(const Hit& hit) override {
        // Remembers the hit until the next ChangeColor, so the lantern is not put out at the end
        // of the move that lit it.
        m_can = true;
        AudioManger::PlaySoundAndHit("match_flower");
        if (--m_level > 0) return DoLatern();
        Effects().LanternAction(hit.r, hit.c);
        Leave(hit, Goal::Lantern);
    }

    void ChangeColor() {
        // The exchange must come first, so that the flag is cleared even when another test would
        // return. A lantern lit in one move survives that call; if the next move brings no hit,
        // its level goes from 1 back to 2. Unlit lanterns, at level 2 or more, are left alone.
        if (std::exchange(m_can, false) || m_level != 1 || Control().m_moveNum <= 1) return;
        ++m_level;
        ResetLatern();
        AudioManger::PlaySound("m_jerry2");
    }

    void DoLatern() { m_skeleton->Play("idle_yellow"); }
    void ResetLatern() { m_skeleton->Play("idle_blue"); }

    Ref<Skeleton> m_skeleton;
};
DEFINE_COMPONENT(LanternElement)

}  // namespace vireo
