/*
 * Plays out the swap of two special pieces. MatchSuper reads both types, disarms the pieces and
 * starts the routine or hits for that pair, then retires them after a delay suited to the hit; a
 * single light ball goes through MatchLightBall instead. The routines hold a busy counter while
 * they wait for their effect, then blast. The largest pairs close the move through EndPairChain,
 * which depends on the m_changeReading flag that MatchSuper raises.
 */
#include "core/Core.h"
#include "engine/anim/Skeleton.h"
#include "obstacles/AlgorithmAction.h"
#include "obstacles/AlgorithmDoObj.h"
#include "rules/AlgorithmSwap.h"
#include "rules/outcome/LevelEvents.h"
#include "rules/specials/AlgorithmSpecial.h"

namespace vireo {
namespace {

using LevelEvents::DailyTask;

// From the swap's landing to the hit.
constexpr float kTwoBallsSeconds = 2.5f;
constexpr float kSecondPassSeconds = 0.5f;
constexpr float kTwoTntSeconds = 1;
constexpr float kTntRocketSeconds = 0.4f;
constexpr float kPropellerSeconds = 0.02f;

constexpr int kTwoTntReach = 4;
/// Two light balls shine through the shade that they cast on the screen.
constexpr int kAboveDimOrder = 1;

// What a propeller takes along from its partner. Anything but a TNT or a row rocket becomes a
// column rocket, so MatchSuper deals with two propellers before it asks.
Payload CarriedAs(SpecialType type) {
    if (type == SpecialType::Area_Clear) return Payload::Tnt;
    return type == SpecialType::Row_Clear ? Payload::RowRocket : Payload::ColumnRocket;
}

// What a light ball spreads from its partner. Both kinds of rocket give AnyRocket, so the
// direction of the partner is lost.
Payload SpreadAs(SpecialType type) {
    if (type == SpecialType::Area_Clear) return Payload::Tnt;
    return type == SpecialType::Fly_Clear ? Payload::Propeller : Payload::AnyRocket;
}

void DimScreen(float seconds) {
    const auto panel = Instantiate<Image>("effect/EffPanel", Global().UIRoot3);
    // The shade stays until the given moment and fades after it: for 2.5 seconds, 0.3 in, 2.2 held
    // and 0.3 out. The time must be at least 0.3, or the hold would be negative.
    Tween(panel).Fade(0.36f, 0.3f).Wait(seconds - 0.3f).Fade(0, 0.3f).ThenDestroy();
}

/// Two light balls earn a duel hit for every cell of the board; the counter runs up to that.
Ref<Object> CountDuelCells(const BoardGrids& board, Vec2 worldPosition) {
    Ref<Object> counter = LevelEvents::ShowDuelCounter(worldPosition);
    // No counter means no duel hits are added either.
    if (!counter) return {};
    int cells = 0;
    for (const auto [r, c] : board.Cells()) cells += board.IsPlayable(r, c);
    LevelEvents::AddDuelHits(cells);
    const auto show = [counter](float hits) { LevelEvents::SetDuelCounter(counter, FloorToInt(hits)); };
    // The run takes 0.02 seconds a cell, so 80 cells need 1.6 seconds and finish before MatchAll
    // removes the counter at 2.5.
    Tween(counter).Value(0, cells, cells * 0.02f, show).Eased(Ease::Linear);
    return counter;
}

}  // namespace

// Returns true when the pair has been used up as a special swap, and false when a piece is missing
// or the two do not combine.
bool AlgorithmSpecial::MatchSuper(const Ref<Element>& box1, const Ref<Element>& box2) {
    if (!box1 || !box2) return false;
    gameControl->m_changeReading = true;

    // Copied now, because the pieces are set to No_Clear below while the choice of effect still
    // depends on both types.
    const SpecialType a = box1->m_specialType, b = box2->m_specialType;
    const auto either = [&](SpecialType type) { return a == type || b == type; };
    const auto both = [&](SpecialType type) { return a == type && b == type; };
    if (either(SpecialType::Color_Clear) && !both(SpecialType::Color_Clear)) {
        // The ball goes first, whichever way the player swapped.
        return a == SpecialType::Color_Clear ? MatchLightBall(*box1, *box2) : MatchLightBall(*box2, *box1);
    }
    if (!box1->IsSpecial() || !box2->IsSpecial()) return false;

    for (const Ref<Element>& piece : {box1, box2}) {
        // Disarmed and hidden before any effect starts, so that a blast over their cells finds no
        // special type left to set off.
        piece->m_specialType = SpecialType::No_Clear;
        piece->SetActive(false);
    }
    const auto [r, c] = box1->Cell();
    float hitsAfter = kPropellerSeconds;
    if (both(SpecialType::Color_Clear)) {
        gameControl->StartRoutine(MatchAll(box1->Cell(), box2->Cell()));
        hitsAfter = kTwoBallsSeconds;
    } else if (both(SpecialType::Fly_Clear)) {
        gameControl->StartRoutine(FlyFly(r, c));
    } else if (either(SpecialType::Fly_Clear)) {
        // The partner is whichever piece is not the propeller. With a propeller and a TNT, in
        // either order, one propeller flies off with a TNT.
        MatchFly(r, c, CarriedAs(a == SpecialType::Fly_Clear ? b : a), false);
    } else if (both(SpecialType::Area_Clear)) {
        gameControl->StartRoutine(MatchBombBomb(r, c));
        hitsAfter = kTwoTntSeconds;
    } else if (either(SpecialType::Area_Clear)) {
        gameControl->StartRoutine(MatchBombCol(r, c));
        // A little after the blast at 0.4 seconds, so the pieces are retired at 0.45, once the
        // lines have been hit.
        hitsAfter = kTntRocketSeconds + 0.05f;
    } else {
        MatchRow(r, c, 0, true);
        MatchCol(r, c, 0, true);
        hitsAfter = 0.03f;
    }
    Retire(box1, hitsAfter);
    Retire(box2, hitsAfter);
    return true;
}

bool AlgorithmSpecial::MatchLightBall(Element& ball, Element& partner) {
    // Refused before anything is changed, so both pieces stay as they were.
    if (!partner.IsPlain() && !partner.IsSpecial()) return false;
    ball.m_specialType = SpecialType::No_Clear;
    ball.m_matching = true;
    if (partner.IsPlain()) {
        MatchColor(ball.m_row, ball.m_col, partner.m_type);
    } else {
        partner.m_matching = true;
        const Payload eff = SpreadAs(partner.m_specialType);
        // A special partner has no colour to offer here, so GetColorType supplies the one to
        // clear.
        gameControl->StartRoutine(MatchColorLoop(ball.Cell(), partner.Cell(), GetColorType(), eff));
    }
    return true;
}

/// Two light balls hit the whole board; two super balls hit it twice.
Routine AlgorithmSpecial::MatchAll(CellPos cell, CellPos other) {
    // Held until the routine ends, through both waits and a possible second blast.
    const BusyGuard busy = gameControl->m_coloring.Hold();
    LevelEvents::CountTask(DailyTask::LightBalls, 20);
    LevelEvents::ShowTaskTip(DailyTask::LightBalls, 20, cell);
    AudioManger::PlaySound("color_color");
    const bool twice = SaveManager::GetGameProgress().superball_open;
    DimScreen(kTwoBallsSeconds + (twice ? kSecondPassSeconds : 0));

    const Vec2 centre = (GetPoint(cell.x, cell.y) + GetPoint(other.x, other.y)) / 2.f;
    const Ref<Object> glow = ShowAt("effect/DoubleBooster01", centre);
    const Ref<Object> balls = ShowAt(LightBallTemplate(), centre);
    balls->GetComponentInChildren<Skeleton>(true)->Play("two");
    for (const Ref<Object>& effect : {glow, balls}) {
        effect->SetSortingOrder(kAboveDimOrder);
        effect->DestroyAfter(kTwoBallsSeconds);
    }
    if (const Ref<Object> counter = CountDuelCells(*this, balls->WorldPosition()))
        counter->DestroyAfter(kTwoBallsSeconds);

    co_await Wait(kTwoBallsSeconds);
    // Each pass takes an explosion index of its own, so the second is not taken for a repeat of
    // the first.
    BlastSquare(cell, kMaxBoardHeight, gameControl->NextExplosion(), centre);
    if (twice) {
        co_await Wait(kSecondPassSeconds);
        BlastSquare(cell, kMaxBoardHeight, gameControl->NextExplosion(), centre);
    }
    EndPairChain();
}

void AlgorithmSpecial::BlastSquare(CellPos cell, int reach, int index, Vec2 flash) {
    AlgorithmAction::Instance().EffAction("DoubleBosster02", flash);
    // Carpet spreads only if the blast starts on it, and it goes down before the square is hit.
    if (GrassBg_Arr[cell]) {
        CarpetSquare(cell, reach);
        AlgorithmDoObj::Instance().DoGrass();
    }
    HitSquare(cell, reach, index);
}

/// The two largest pairs end the move with only two of its four hooks.
void AlgorithmSpecial::EndPairChain() {
    // Lowering the flag makes this happen once: a propeller that lands afterwards finds it down
    // and skips its own closing steps.
    if (!std::exchange(gameControl->m_changeReading, false)) return;
    Trigger(Event::ChangeOvenOpenState);
    AlgorithmSwap::Instance().MonsterJump();
}

// Launches three propellers at 0, 0.1 and 0.2 seconds. The guard here covers only the launches;
// after that each flight is counted in m_flyNum.
Routine AlgorithmSpecial::FlyFly(int r, int c) {
    const BusyGuard busy = gameControl->m_scheduled.Hold();
    for (int propeller = 0; propeller < 3; ++propeller) {
        if (propeller > 0) co_await Wait(0.1f);
        MatchFly(r, c, Payload::None, false);
    }
}

/// A TNT and a rocket clear three rows and three columns.
Routine AlgorithmSpecial::MatchBombCol(int r, int c) {
    const BusyGuard busy = gameControl->m_scheduled.Hold();
    LevelEvents::CountTask(DailyTask::Tnt, 50);
    LevelEvents::ShowTaskTip(DailyTask::Tnt, 10, {r, c});
    const Ref<Object> glow = ShowAt("effect/DoubleBooster01", GetPoint(r, c));
    glow->SetScale(2);
    glow->DestroyAfter(kTntRocketSeconds);
    ShowAt("effect/boomcolSpine", GetPoint(r, c))->DestroyAfter(kTntRocketSeconds);

    co_await Wait(kTntRocketSeconds);
    const int index = gameControl->NextExplosion();
    // A row is fixed by its y and a column by its x. The limits drop lines beyond the edge, so at
    // c = 0 two rows are hit instead of three. All the lines share one explosion index.
    for (int y = std::max(c - 1, 0); y <= std::min(c + 1, Col_InMap - 1); ++y) MatchRow(r, y, index, true);
    for (int x = std::max(r - 1, 0); x <= std::min(r + 1, Row_InMap - 1); ++x) MatchCol(x, c, index, true);
}

Routine AlgorithmSpecial::MatchBombBomb(int r, int c) {
    const BusyGuard busy = gameControl->m_scheduled.Hold();
    LevelEvents::CountTask(DailyTask::Tnt, 50);
    LevelEvents::ShowTaskTip(DailyTask::Tnt, 10, {r, c});
    AudioManger::PlaySound("bigboom");
    AlgorithmAction::Instance().EffAction("BigBoom", GetPoint(r, c));
    const int index = gameControl->NextExplosion();

    co_await Wait(kTwoTntSeconds);
    // The shake-up starts at once with the effect and sound, but the board is hit only now, just
    // when MatchSuper has the two pieces retired.
    BlastSquare({r, c}, kTwoTntReach, index, GetPoint(r, c));
    EndPairChain();
}

}  // namespace vireo
