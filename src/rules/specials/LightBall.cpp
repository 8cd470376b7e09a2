/*
 * Fires a light ball: rays pick off pieces of one colour, and a closing burst sets off what was
 * held back. `MatchColorLoop` runs the sequence and owns the `Rays` that its helpers share.
 * `FireRays` chooses and freezes a target at a time, and `StrikeWithRay` acts on it when the ray
 * lands. Without a payload the target clears at once; with one it becomes a special piece and
 * waits in `collected` for the burst. `m_stoping` marks the frozen pieces throughout.
 */
#include "core/audio/AudioManger.h"
#include "core/save/SaveManager.h"
#include "obstacles/AlgorithmAction.h"
#include "obstacles/AlgorithmDoObj.h"
#include "rules/AlgorithmCollect.h"
#include "rules/AlgorithmSwap.h"
#include "rules/outcome/LevelEvents.h"
#include "rules/specials/AlgorithmSpecial.h"

namespace vireo {
namespace {

constexpr int kMaxRaysPerColour = 60;
constexpr float kRayInterval = 0.06f;
constexpr float kRaySeconds = 0.3f;
constexpr float kRayWidth = 45;
/// Between the rockets and propellers that go off at the end.
constexpr float kSalvoInterval = 0.03f;

constexpr Array<const char*, kColourCount> kRayTemplates{"effect/line1", "effect/line2", "effect/line3", "effect/line4",
                                                         "effect/line5"};

bool IsSuperBallOpen() {
    return SaveManager::GetGameProgress().superball_open;
}

// Every payload other than `Tnt` and `Propeller` ends as a rocket of random direction, even one
// that names a row or a column.
SpecialType ConversionFor(Payload eff) {
    if (eff == Payload::Tnt) return SpecialType::Area_Clear;
    if (eff == Payload::Propeller) return SpecialType::Fly_Clear;
    return Random::Range(0, 2) == 1 ? SpecialType::Row_Clear : SpecialType::Col_Clear;
}

}  // namespace

/// One firing of a light ball.
struct AlgorithmSpecial::Rays {
    Vec2 origin;
    int type;  ///< the first colour, with which all its hits strike
    Payload eff;
    bool hasGrass;
    // Runs on through both colours, so it is also the total that the duel is credited with at the
    // end.
    int count = 0;
    /// The frozen pieces that fire or clear at the end.
    List<Ref<Element>> collected = {};
    Ref<Object> duelCounter = {};
};

std::string_view AlgorithmSpecial::LightBallTemplate() {
    return IsSuperBallOpen() ? "effect/colorSpine2" : "effect/colorSpine";
}

// Tallies the plain, uncovered pieces that pass the test, by colour. When none counts, all tallies
// are equal and the first index, 0, is returned as "no colour". Of tied colours the lowest number
// wins: with 4, 7 and 7 for colours 1 to 3 the result is 2.
template <class Test>
int AlgorithmSpecial::MostCommonColour(Test counts) const {
    Array<int, kColourCount + 1> tally;
    for (const auto [r, c] : Cells()) {
        const Element* piece = PieceAt(r, c);
        if (piece && piece->IsPlain() && !IsCovered(r, c) && counts(*piece)) ++tally[piece->m_type];
    }
    return static_cast<int>(std::ranges::max_element(tally) - tally.begin());
}

int AlgorithmSpecial::GetColorType() const {
    return MostCommonColour([](const Element& piece) { return piece.IsIdleStatus(); });
}

int AlgorithmSpecial::GetColorNoType(int type) const {
    return MostCommonColour([type](const Element& piece) { return !piece.m_matching && piece.m_type != type; });
}

bool AlgorithmSpecial::HasElementType() const {
    return MostCommonColour([](const Element& piece) { return !piece.m_stoping && !piece.m_matching; }) != 0;
}

/// A random piece of that colour for the next ray.
Ref<Element> AlgorithmSpecial::GetElementType(int type) const {
    List<Element*> targets;
    for (const auto [r, c] : Cells()) {
        Element* piece = PieceAt(r, c);
        if (!piece || piece->m_type != type || !piece->IsPlain() || IsCovered(r, c)) continue;
        // Leaves out the pieces that already have a ray on the way, which `FireRays` has frozen.
        // When the list runs empty the null result ends its loop.
        if (!piece->m_stoping && !piece->isNew && !piece->IsClearing()) targets.push_back(piece);
    }
    return targets.empty() ? nullptr : Random::Pick(targets);
}

void AlgorithmSpecial::MatchColor(int r, int c, int type) {
    gameControl->StartRoutine(MatchColorLoop({r, c}, kNoCell, type, Payload::None));
}

Routine AlgorithmSpecial::MatchColorLoop(CellPos ball, CellPos partner, int type, Payload eff) {
    // A local of the routine, so `m_coloring` stays held through all the waits below and is
    // released when the routine ends.
    const BusyGuard busy = gameControl->m_coloring.Hold();
    LevelEvents::CountTask(LevelEvents::DailyTask::LightBalls, 10);
    LevelEvents::ShowTaskTip(LevelEvents::DailyTask::LightBalls, 10, ball);
    AudioManger::PlaySound("color_begin");

    Rays rays{GetPoint(ball.x, ball.y), type, eff, GrassBg_Arr[ball]};
    const Ref<Object> glow = ShowAt("effect/BoosterEff01", rays.origin);
    const Ref<Object> spinningBall = ShowAt(LightBallTemplate(), rays.origin);
    // Picked before the first ray, so it reflects the board as it was when the ball went off.
    const int secondColour = IsSuperBallOpen() ? GetColorNoType(type) : 0;
    // Only hidden: the ball keeps its cell until the burst, where it is cleared with the other
    // collected pieces.
    Element_Arr[ball]->SetActive(false);
    rays.collected.push_back(Element_Arr[ball]);
    if (partner != kNoCell) rays.collected.push_back(Element_Arr[partner]);
    for (const Ref<Element>& piece : rays.collected) piece->m_stoping = true;
    co_await Wait(0.1f);

    rays.duelCounter = LevelEvents::ShowDuelCounter(spinningBall->WorldPosition());
    co_await FireRays(rays, type, kMaxRaysPerColour);
    co_await Wait(0.2f);
    if (IsSuperBallOpen()) {
        co_await Wait(0.2f);
        // The limit is for both colours together: after 40 rays of the first, up to 80 remain for
        // the second.
        co_await FireRays(rays, secondColour, 2 * kMaxRaysPerColour);
    }
    // The last ray lands 0.3 s after its launch and a conversion shows for 0.4 s. At least 0.06 +
    // 0.2 + 0.6 = 0.86 s have passed after this wait, so both are over before the burst.
    co_await Wait(0.6f);

    AudioManger::PlaySoundAndHit("match_explode6");
    glow->Destroy();
    spinningBall->Destroy();
    if (rays.duelCounter) rays.duelCounter->Destroy();
    LevelEvents::AddDuelHits(rays.count);
    ShowAt("effect/BoosterEff02", rays.origin)->DestroyAfter(1);

    // One id for every blast of the burst, so that overlapping ones count as a single explosion.
    const int index = gameControl->NextExplosion();
    for (const Ref<Element>& piece : rays.collected) {
        // An earlier shot of the burst may have removed a piece, so each is tested again when its
        // turn comes.
        if (piece && piece->m_stoping && FireCollected(*piece, type, index)) co_await Wait(kSalvoInterval);
    }
    // Taking the flag down as it is read makes the end of the move run once. It is left alone here
    // when the ball carried a payload.
    if (eff == Payload::None && std::exchange(gameControl->m_changeReading, false)) {
        AlgorithmSwap::Instance().RunEndOfMove();
    }
}

Routine AlgorithmSpecial::FireRays(Rays& rays, int colour, int limit) {
    while (rays.count < limit) {
        const Ref<Element> target = GetElementType(colour);
        if (!target) break;
        ++rays.count;
        // Must be set before the wait, or the next pick could choose the same piece while its ray
        // is in flight.
        target->m_stoping = true;
        if (rays.eff != Payload::None) rays.collected.push_back(target);
        FireRay(rays, *target, colour);
        co_await Wait(kRayInterval);
        LevelEvents::SetDuelCounter(rays.duelCounter, rays.count);
    }
}

void AlgorithmSpecial::FireRay(const Rays& rays, Element& target, int colour) {
    AudioManger::PlaySound("disco_ray");
    const Vec2 span = GetPoint(target.m_row, target.m_col) - rays.origin;
    const Ref<Object> ray = ShowAt(kRayTemplates[colour - 1], rays.origin);
    // The angle is taken from the vertical axis. A span of (-100, 0) gives 0, (0, 100) gives -90
    // and (100, 0) gives -180.
    ray->SetRotation(-(std::atan2(span.x, span.y) * 180 / 3.14f + 90));
    Tween(ray).Size({glm::length(span), kRayWidth}, kRaySeconds).Eased(Ease::InSine).Then().Fade(0, 0.2f).ThenDestroy();

    // Copies the fields it needs instead of keeping `rays`, a reference into the routine that
    // should not be relied on in a delayed call. The piece may be doomed by the time the ray
    // lands, and is then left alone.
    Later(kRaySeconds, [this, piece = Ref<Element>(&target), type = rays.type, eff = rays.eff, grass = rays.hasGrass] {
        if (piece && !piece->IsDoomed()) StrikeWithRay(*piece, type, eff, grass);
    });
}

void AlgorithmSpecial::StrikeWithRay(Element& target, int type, Payload eff, bool hasGrass) {
    const auto [r, c] = target.Cell();
    AlgorithmDoObj& hits = AlgorithmDoObj::Instance();
    target.m_matching = true;
    AlgorithmCollect::Instance().CollectPiece(target);
    if (eff == Payload::None) {
        target.m_stoping = false;
        target.Clear(0.3f);
        hits.DoMatch(r, c, type);
    } else {
        // The piece stays frozen for the burst. `m_matching`, set above, also stops the delayed
        // step of `MakeCombine` from making it fall.
        Convert(target, ConversionFor(eff));
    }
    if (!hasGrass) return;
    hits.SetGrassBg(r, c);
    hits.DoGrass();
}

/// True for a rocket or a propeller, after which the next piece waits a moment.
bool AlgorithmSpecial::FireCollected(Element& piece, int type, int index) {
    piece.m_stoping = false;
    // True for converted targets and a special partner. The ball itself lost its type if it went
    // through `Fire`, and so takes the plain path below.
    if (piece.IsSpecial()) {
        const bool isTnt = piece.m_specialType == SpecialType::Area_Clear;
        Fire(piece, index, true);
        return !isTnt;
    }
    AlgorithmDoObj::Instance().ClearItem(piece.m_row, piece.m_col, type, 0, 0);
    AlgorithmDoObj::Instance().DoMatch(piece.m_row, piece.m_col, type);
    // Clears the piece even if something covering it took the hit.
    Retire(&piece, 0);
    return false;
}

}  // namespace vireo
