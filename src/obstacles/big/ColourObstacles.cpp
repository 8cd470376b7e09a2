// Multi-cell obstacles that matches wear down only in certain colours.

#include "core/base/EventManager.h"
#include "obstacles/BoardAccess.h"
#include "obstacles/Looks.h"
#include "obstacles/big/BigObstacle.h"

namespace vireo {
namespace {

constexpr std::string_view kDefaultColours = "1234";

List<int> ColoursOf(std::string_view digits) {
    List<int> colours;
    // "142" becomes {1, 4, 2}. The text must hold digits only.
    for (const char digit : digits) colours.push_back(digit - '0');
    return colours;
}

/// Plays an effect where `part` is seen.
void ShowEffectOn(const Ref<Object>& part, std::string_view effect) {
    // World space, as the effect and the part need not share a parent.
    Effects().EffAction(effect, {})->SetWorldPosition(part->WorldPosition());
}

}  // namespace

/// Holds coloured cans. A match takes the first can of its colour, and a special hit any.
class CanRack : public BigObstacle {
    COMPONENT(CanRack, BigObstacle, m_cansObjects)

protected:
    // Lower than any colour, so a taken can matches no coloured hit and loses when the highest
    // colour is sought.
    static constexpr int kTaken = -1;

    // One hit for each can, so level 0 means that the rack is done.
    int StartLevel() const override { return m_cansObjects.Count(); }

    bool MatchObs(int type, int index) override {
        // A match in a colour with no can left does not count and costs no level.
        return IsFirstOfItsWave(type, index) && (type == kSpecialHit || m_typeList.Contains(type));
    }

    /// Gives the can's index.
    int TakeCan(int colour) {
        // The colour must still be in the list: `MatchObs` sees to that for a match, and `OnHit`
        // picks from the cans left for a special hit. With {1, 4, 1, 3}, colour 1 takes can 0 and
        // leaves {-1, 4, 1, 3}.
        const int can = m_typeList.IndexOf(colour);
        m_typeList[can] = kTaken;
        m_cansObjects[can]->SetActive(false);
        return can;
    }

    List<int> m_typeList;  ///< each can's colour
    List<Ref<Image>> m_cansObjects;
};
DEFINE_COMPONENT(CanRack)

class RefrigeratorObs : public CanRack {
    COMPONENT(RefrigeratorObs, CanRack, m_cansSprite1, m_cansSprite2)

    void Init(const ObjElement& entry) override {
        CanRack::Init(entry);
        // The base `Init` has just set `m_level` to the number of cans. The entry's colours are
        // used only if there is one for each can.
        SetTypeList(std::ssize(entry.specified) == m_level ? entry.specified : kDefaultColours);
    }

    void SetTypeList(std::string_view specified) {
        m_typeList = ColoursOf(specified);
        // Cans 0 and 1 stand on the upper shelf. Colours count from 1 and sprites from 0, so
        // colour 3 shows sprite 2.
        for (int can = 0; can < m_typeList.Count(); ++can)
            m_cansObjects[can]->SetSprite((can < 2 ? m_cansSprite1 : m_cansSprite2)[m_typeList[can] - 1]);
    }

    int FirstColourLeft() const {
        // Needs a can that is left. In `OnHit` there is one even at level 0, because the level
        // drops before the can is taken.
        return *std::ranges::find_if(m_typeList, [](int colour) { return colour != kTaken; });
    }

    void OnHit(const Hit& hit) override {
        const int colour = hit.type == kSpecialHit ? FirstColourLeft() : hit.type;
        // `TakeCan` hides the can but does not move it, so its position can still be read.
        Effects().MedcineAction(m_cansObjects[TakeCan(colour)]->WorldPosition(), colour);
        Shake(m_root, 4, 6);
        AudioManger::PlaySoundAndHit("colorpot");
        hit.Count(Goal::Can);
        if (m_level > 0) return;
        Effects().MedcineDoneAction(Centre());
        Vacate(hit.RefillDelay());
    }

    List<Sprite> m_cansSprite1, m_cansSprite2;  ///< by colour, for the upper and the lower shelf
};
DEFINE_COMPONENT(RefrigeratorObs)

/// Blasts the whole board once its eight cans are lit. Special hits take the highest colour first.
class FireworkObs : public CanRack {
    COMPONENT(FireworkObs, CanRack)

    static constexpr float kFuseSeconds = 0.6f;

    void Init(const ObjElement& entry) override {
        CanRack::Init(entry);
        // One colour for each can, in the order of `m_cansObjects`.
        m_typeList = {1, 1, 2, 2, 3, 3, 4, 4};
    }

    void OnHit(const Hit& hit) override {
        // Taken cans count as -1, so {-1, 1, 2, 2, -1, 3, -1, -1} gives 3.
        const int colour = hit.type == kSpecialHit ? std::ranges::max(m_typeList) : hit.type;
        ShowEffectOn(m_cansObjects[TakeCan(colour)], fmt::format("Firework_{}", colour));
        Tween(m_root).PunchPosition(Vec2(Decor::Range(-5.f, 5.f)), 0.6f, 5);
        AudioManger::PlaySoundAndHit("fireword1");
        hit.Count(Goal::Firework);
        if (m_level == 0) DoDynamiteBomb();
    }

    void DoDynamiteBomb() {
        // It stays in the grid while the fuse burns, and must take no more hits in that time.
        m_closing = true;
        Tween(m_root).PunchRotation(15, kFuseSeconds, 5);
        // 0.6 + 0.3 = 0.9 seconds, which covers the fuse and then the wait before the freed cells
        // refill.
        Control().m_dynamiteBombing.HoldFor(kFuseSeconds + kRefillDelay);
        After(kFuseSeconds, [this] {
            // Leaves the grid before the blast, which then no longer finds the rack in these
            // cells.
            Vacate(kRefillDelay);
            DoObj().BlastBoard(Centre());
        });
    }
};
DEFINE_COMPONENT(FireworkObs)

/// Six lamps that go out only to the colour that they show, `m_type`, which moves on after every move.
class LampObs : public BigObstacle {
    COMPONENT(LampObs, BigObstacle, m_lampList, m_lampSps1, m_lampSps2)

    int StartLevel() const override { return m_lampList.Count(); }

    void Init(const ObjElement& entry) override {
        BigObstacle::Init(entry);
        SetSpecified(entry.specified.empty() ? kDefaultColours : entry.specified);
        m_type = entry.type;
        // Needs both the cycle and `m_type`, so it follows them.
        FindIndex();
        InitColor();
        Listen(this, Event::ChangeColor, &LampObs::ChangeColor);
    }

    void SetSpecified(std::string_view specified) { m_typeList = ColoursOf(specified); }
    // A colour that is missing from the cycle counts as its first place.
    void FindIndex() { m_index = std::max(m_typeList.IndexOf(m_type), 0); }

    void InitColor() {
        for (int lamp = 0; lamp < m_lampList.Count(); ++lamp)
            m_lampList[lamp]->SetSprite((lamp % 2 == 0 ? m_lampSps1 : m_lampSps2)[m_type - 1]);
    }

    void ChangeColor() {
        // Wraps round: in a cycle of four, index 3 is followed by 0.
        m_index = (m_index + 1) % m_typeList.Count();
        m_type = m_typeList[m_index];
        // Copies of the lamps still lit fade out over the new colour. They must be made before
        // `InitColor`, while the lamps still show the old one.
        for (int lamp = 0; lamp < m_level; ++lamp) Tween(Clone(m_lampList[lamp], m_root)).Fade(0, 0.1f).ThenDestroy();
        InitColor();
    }

    bool MatchObs(int type, int index) override {
        return IsFirstOfItsWave(type, index) && (type == kSpecialHit || type == m_type);
    }

    void OnHit(const Hit& hit) override {
        SetLevel();
        hit.Count(Goal::Lamp);
        if (m_level > 0) return;
        Effects().LampFrameAction(Centre());
        Vacate(hit.RefillDelay());
    }

    void SetLevel() override {
        // The lowered level is also the index of the lamp to put out, so they go from last to
        // first: the first hit on six lamps leaves level 5 and hides lamp 5.
        m_lampList[m_level]->SetActive(false);
        LampAction(m_type, m_level);
    }

    void LampAction(int type, int index) { ShowEffectOn(m_lampList[index], fmt::format("LightPiece_{}", type)); }

    List<Ref<Image>> m_lampList;
    List<Sprite> m_lampSps1, m_lampSps2;  ///< by colour, for the even and the odd lamps
    List<int> m_typeList;                 ///< the cycle of colours
    int m_index = 0;
};
DEFINE_COMPONENT(LampObs)

}  // namespace vireo
