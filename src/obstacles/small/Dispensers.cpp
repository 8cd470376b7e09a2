// Obstacles that give one goal item for every hit. The goal counting closes or removes them.

#include "obstacles/small/Dispensers.h"

#include "engine/anim/Skeleton.h"
#include "obstacles/BoardAccess.h"
#include "obstacles/Looks.h"

namespace vireo {

DEFINE_COMPONENT(ToasterObs)

void ToasterObs::Init(const ObjElement& entry) {
    Obstacle::Init(entry);
    // Set here and not taken from the entry, this tells a toaster from a cookie box, which share
    // one kind.
    m_type = kToasterType;
    m_level = 1;
}

// A hit leaves `m_level` alone, so hits by themselves do not use the toaster up.
void ToasterObs::TakeHit(const Hit& hit) {
    AudioManger::PlaySoundAndHit("match_toaster");
    Shake(m_texture, 5, 9);
    hit.Count(Goal::Toast);
}

void ToasterObs::CloseToaster() {
    // Marked at once, while the animation still has 0.7 s to run: 0.3 s of stretch with the
    // picture swapped at its end, then 0.2 s and 0.2 s to settle.
    m_closing = true;
    Tween(m_texture).Jump({0, 0}, 20, 0.5f).Eased(Ease::OutSine);
    Tween(m_texture)
        .Scale({0.95f, 1.08f}, 0.3f)
        .Call([this] { m_texture->SetSprite(closeSprite); })
        .Scale({1.05f, 0.95f}, 0.2f)
        .Then()
        .Scale(1, 0.2f);
}

// Plays its opening on both skeletons and counts one cookie per hit.
class CookieBox : public Obstacle {
    COMPONENT(CookieBox, Obstacle, m_skeleton1, m_skeleton2)

    void Init(const ObjElement& entry) override {
        Obstacle::Init(entry);
        InitCookieBox();
    }

    void InitCookieBox() {
        m_type = kCookieBoxType;
        m_level = 5;  // never falls; so many propellers may aim at it in a move
    }

    void TakeHit(const Hit& hit) override {
        AudioManger::PlaySoundAndHit("candypot");
        SetLevel();
        hit.Count(Goal::Cookie);
    }

    void SetLevel() override {
        m_skeleton1->Play("open");
        m_skeleton2->Play("open");
    }

    Ref<Skeleton> m_skeleton1, m_skeleton2;
};
DEFINE_COMPONENT(CookieBox)

/// Brews a cup for every special hit.
class CoffeeMachine : public Obstacle {
    COMPONENT(CoffeeMachine, Obstacle, m_skeleton)

    static constexpr float kBrewSeconds = 0.4f;

    void Init(const ObjElement& entry) override {
        Obstacle::Init(entry);
        m_type = kCoffeeMachineType;
        m_level = 1;
    }

    bool MatchObs(int type, int) override { return type == kSpecialHit; }

    void TakeHit(const Hit& hit) override {
        SetLevel();
        AudioManger::PlaySound("decor/water-short");
        // The cup counts only after the brewing time, so the callback takes a copy of the hit; the
        // reference may be gone by then.
        Control().m_scheduled.HoldFor(kBrewSeconds, [hit] { hit.Count(Goal::Coffee); });
    }

    void SetLevel() override {
        // Cooking starts now and the queued two follow in order.
        m_skeleton->Play("Cooking");
        m_skeleton->Queue("Done");
        m_skeleton->Queue("Uncook");
        Shake(m_skeleton, 7, 11);
    }

    Ref<Skeleton> m_skeleton;
};
DEFINE_COMPONENT(CoffeeMachine)

}  // namespace vireo
