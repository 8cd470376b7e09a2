/*
 * Tells which booster a level unlocks, and carries out the one that the player spends.
 * `ApplyBooster` picks the sound, clip, place and timing by reward type and hands them to
 * `Perform` together with a strike, the action that changes the board. `Perform` starts the
 * animation at once and leaves the strike to the board's `m_scheduled`, so that the blow lands
 * with the picture. The hammer, glove and cannon strikes mark carpet before they clear anything.
 */
#include "board/boosters/Boosters.h"

#include "core/audio/AudioManger.h"
#include "engine/anim/Skeleton.h"
#include "obstacles/AlgorithmAction.h"
#include "obstacles/AlgorithmDoObj.h"
#include "rules/AlgorithmValidate.h"
#include "rules/specials/AlgorithmSpecial.h"

namespace vireo {
namespace {

/// How a booster's animation goes.
struct Performance {
    const char* sound;
    const char* clip;  ///< null for the template's own
    Vec2 position;
    float strikesAfter, lingers;
    /// The animation's hidden children that go with the clip.
    List<const char*> extras = {};
};

void Perform(const Performance& show, Action strike) {
    const Ref<GameControl> board = GameControl::Current();
    AudioManger::PlaySound(show.sound);
    const Ref<Object> animation = Instantiate("game_prefabs/toolSpine", board->m_ActionRoot);
    animation->SetLocalPosition(show.position);
    if (show.clip) animation->GetComponentInChildren<Skeleton>()->Play(show.clip);
    for (const char* extra : show.extras) animation->Find(extra)->SetActive(true);
    // The animation must outlive its strike, whose callback still reorders it: the hammer strikes
    // after 0.8 and is destroyed after 0.8 + 1 = 1.8.
    animation->DestroyAfter(show.strikesAfter + show.lingers);
    board->m_scheduled.HoldFor(show.strikesAfter, [animation, strike = std::move(strike)] {
        strike();
        // The glove and the cannonball lead their line, in place of the rocket that it shows.
        animation->SetAsLastSibling();
    });
}

/// In a level with a carpet goal, a booster lays carpet where it strikes.
template <class Mark>
void LayCarpet(Mark mark) {
    if (!GameControl::Current()->HasGoal(Goal::Carpet)) return;
    mark(AlgorithmDoObj::Instance());
    AlgorithmDoObj::Instance().DoGrass();
}

void StrikeCell(int r, int c) {
    AlgorithmAction::Instance().HammerAction(r, c);
    LayCarpet([&](AlgorithmDoObj& hits) { hits.SetGrassBg(r, c); });
    AlgorithmDoObj::Instance().ClearItem(r, c, 0, 0, 0);
}

void StrikeRow(int c) {
    LayCarpet([&](AlgorithmDoObj& hits) { hits.SetGrassRow(c); });
    AlgorithmSpecial::Instance().MatchRow(0, c, 0, true);
}

void StrikeColumn(int r) {
    LayCarpet([&](AlgorithmDoObj& hits) { hits.SetGrassCol(r); });
    AlgorithmSpecial::Instance().MatchCol(r, 0, 0, true);
}

}  // namespace

// Matches the level exactly: 14 gives 1, the glove, while 15 gives -1.
int BoosterUnlockedAt(int level) {
    for (int index = 0; index < kBoosterCount; ++index) {
        if (kBoosters[index].unlockLevel == level) return index;
    }
    return -1;
}

void ApplyBooster(RewardType type, CellPos cell) {
    // `r` is the cell's x and so names a column, while `c` is its y and names a row. For a tap on
    // (3, 5) the glove clears row 5 and the cannon column 3.
    const int r = cell.x, c = cell.y;
    const Vec2 centre = GameControl::Current()->GetPoint(r, c);
    const Vec2 columnFoot = GameControl::Current()->GetPoint(r, 0);
    switch (type) {
        case RewardType::Hammer:
            return Perform({"booster_hammer", nullptr, centre, 0.8f, 1}, [r, c] { StrikeCell(r, c); });
        case RewardType::Glove:
            return Perform({"booster_glove", "Box", {-180, centre.y - 215}, 0.2f, 0.6f}, [c] { StrikeRow(c); });
        case RewardType::Cannon:
            return Perform({"booster_hammer", "Fire", columnFoot + Vec2(-270, 150), 0.8f, 1, {"cannonEff"}},
                           [r] { StrikeColumn(r); });
        case RewardType::Dice:
            return Perform({"booster_hammer", "Dice", {-220, -100}, 0.5f, 0.5f, {"diceEff", "diceEff2"}},
                           [] { AlgorithmValidate::Instance().ExchangeBox(); });
        default: throw Error("reward {} is no booster of the bar", Code(type));
    }
}

}  // namespace vireo
