/*
 * Turns pieces into special ones and fires them. `DoSpecial` raises `m_changeReading` and hands
 * the piece to `Fire`, which picks the line, blast, light ball or propeller by type. Lines and
 * blasts schedule their hits with `Later` and send them to `ClearItem` under one explosion id.
 * Each also registers with `ExtendChain`, which counts those still running in `m_changeCount`; the
 * last to finish lowers the flag and runs the end of the move.
 */
#include "rules/specials/AlgorithmSpecial.h"

#include "core/audio/AudioManger.h"
#include "engine/anim/Skeleton.h"
#include "obstacles/AlgorithmAction.h"
#include "obstacles/AlgorithmDoObj.h"
#include "rules/AlgorithmCollect.h"
#include "rules/AlgorithmSwap.h"
#include "rules/outcome/LevelEvents.h"

namespace vireo {
namespace {

using LevelEvents::DailyTask;

/// A rocket reaches the next cell after this long.
constexpr float kSecondsPerCell = 0.03f;
// The hits of a blast wait this long, and `Fire` gives `Retire` the same delay so that the
// fallback is not due before them.
constexpr float kFuseSeconds = 0.06f;
constexpr int kTntReach = 2;
// As long as the effect takes to swell and shrink, 0.15 + 0.15 s. The effect then lingers 0.1 s,
// and the piece's own texture returns when it goes.
constexpr float kBuildSeconds = 0.3f;

struct BuildShow {
    const char* sound;
    const char* effect;
    Vec2 scale;
    float rotation;
};
/// By `SpecialType`, from 1.
constexpr Array<BuildShow, 5> kBuildShows{{
    {"rocket_merge", "effect/hengshuHeti", {1, 1}, 0},
    {"rocket_merge", "effect/hengshuHeti", {1, -1}, -90},
    {"tnt_merge", "effect/BoomHeti", {1, 1}, 0},
    {"disco_merge", nullptr, {0.88f, 0.88f}, 0},
    {"snitch_merge", "effect/flyobj", {0.88f, 0.88f}, 0},
}};

// `type` must be one of the five in the table, since its code less 1 is the index.
Ref<Object> ShowBuild(const Ref<Element>& piece, SpecialType type) {
    const BuildShow& show = kBuildShows[Code(type) - 1];
    AudioManger::PlaySound(show.sound);
    // The light ball has no fixed effect in the table because its template depends on the player's
    // progress.
    const Ref<Object> effect = Instantiate(show.effect ? show.effect : AlgorithmSpecial::LightBallTemplate(), piece);
    effect->SetScale(show.scale);
    effect->SetRotation(show.rotation);
    if (type == SpecialType::Color_Clear) effect->GetComponentInChildren<Skeleton>(true)->Play("Compose");
    return effect;
}

}  // namespace

// Plays the change and counts it, but leaves the piece's type alone; `Convert` sets that
// beforehand. An empty cell is neither shown nor counted.
void AlgorithmSpecial::MakeCombine(int r, int c, SpecialType type) {
    const Ref<Element> piece = Element_Arr[r][c];
    if (!piece) return;
    LevelEvents::SpecialBuilt(type);
    const Ref<Object> effect = ShowBuild(piece, type);
    piece->m_texture->SetActive(false);
    piece->SetAsLastSibling();

    // Read back from the effect, because the table's scales differ: 0.88 swells to 1.32 and
    // returns, and a mirrored -1 stays mirrored at -1.5.
    const Vec2 size = effect->Scale();
    Tween(effect).Scale(size * 1.5f, 0.15f).Then().Scale(size, 0.15f).Wait(0.1f).ThenDestroy();
    piece->After(kBuildSeconds + 0.1f, [piece] { piece->m_texture->SetActive(true); });
    gameControl->m_combineNum.HoldFor(kBuildSeconds, [this, piece] {
        // Checked only when the hold ends, as the piece may by then be gone, matched or caged, and
        // must not be sent falling.
        if (piece && !piece->m_matching && !Cage_Arr[piece->Cell()]) piece->SetCurState(FSMElementState::Falling);
    });
}

void AlgorithmSpecial::Convert(Element& piece, SpecialType type) {
    piece.SetSpectial(type);
    MakeCombine(piece.m_row, piece.m_col, type);
    AlgorithmAction::Instance().BuildAction(piece.m_row, piece.m_col);
}

bool AlgorithmSpecial::DoSpecial(int r, int c) {
    Element* piece = PieceAt(r, c);
    if (!piece || !piece->IsSpecial()) return false;
    // Has to be up before `Fire`, as `ExtendChain` ignores lines and blasts while it is down.
    gameControl->m_changeReading = true;
    // Must come before `Fire`, which resets the type that is tested here.
    AlgorithmCollect::Instance().CoinAction(r, c, piece->m_specialType == SpecialType::Color_Clear ? 2 : 1);
    Fire(*piece, 0, false);
    return true;
}

void AlgorithmSpecial::Fire(Element& piece, int tntIndex, bool single) {
    // Its own hit comes back here through its Clear state, and must find nothing left to fire.
    const SpecialType type = std::exchange(piece.m_specialType, SpecialType::No_Clear);
    const auto [r, c] = piece.Cell();
    // Returns without `Retire`: `MatchColorLoop` keeps the ball among its collected pieces and
    // clears it at the end.
    if (type == SpecialType::Color_Clear) return MatchColor(r, c, GetColorType());

    if (type == SpecialType::Row_Clear) MatchRow(r, c, 0, true);
    if (type == SpecialType::Col_Clear) MatchCol(r, c, 0, true);
    if (type == SpecialType::Area_Clear) MatchBoom(r, c, tntIndex);
    if (type == SpecialType::Fly_Clear) MatchFly(r, c, Payload::None, single);
    Retire(&piece, type == SpecialType::Area_Clear ? kFuseSeconds : 0);
}

/// A piece that has fired is normally cleared by its own hit, due in `seconds`. This sees to it when a cage or a cover
/// takes that hit instead, or the piece has fallen out of its way.
void AlgorithmSpecial::Retire(const Ref<Element>& piece, float seconds) {
    piece->m_specialType = SpecialType::No_Clear;
    piece->m_matching = true;
    if (piece->IsClearing()) return;
    // Looked at again when the time is up, since the expected hit may have started the clear
    // meanwhile.
    Later(seconds, [piece] {
        if (piece && !piece->IsClearing()) piece->Clear(0.2f);
    });
}

void AlgorithmSpecial::MatchRow(int r, int c, int index, bool isAction) {
    if (isAction) AlgorithmAction::Instance().EffAction("RocketLine_13", GetPoint(r, c));
    MatchLine({r, c}, kStepRight, index);
}

void AlgorithmSpecial::MatchCol(int r, int c, int index, bool isAction) {
    if (isAction) AlgorithmAction::Instance().EffAction("RocketLine_13", GetPoint(r, c))->SetRotation(90);
    MatchLine({r, c}, kStepUp, index);
}

// Sweeps from the origin to both sides at once, one cell further every 0.03 s, until the farther
// edge is reached. All cells share one id, taken before the loop.
void AlgorithmSpecial::MatchLine(CellPos origin, CellPos step, int index) {
    LevelEvents::CountTask(DailyTask::Rockets, 20);
    LevelEvents::ShowTaskTip(DailyTask::Rockets, 10, origin - step - step);
    LevelEvents::ShowTaskTip(DailyTask::Rockets, 10, origin + step + step);
    if (index == 0) index = gameControl->NextExplosion();

    const bool isRow = step == kStepRight;
    // On a row of 9 with the origin at 2 this is max(2, 6) = 6. The nearer side runs off the board
    // after distance 2, and `CheckAvail` drops the rest.
    const int maxLen =
        isRow ? std::max(origin.x, Row_InMap - 1 - origin.x) : std::max(origin.y, Col_InMap - 1 - origin.y);
    // With `maxLen` 6, the cells at distance 2 are hit at 0.06 s. A row passes them a further 0.12
    // s, so that every cell comes to 0.18 s; a column passes 0.18 s to each, which makes 0.24 s
    // here.
    for (int distance = 0; distance <= maxLen; ++distance) {
        // A row's pieces all leave together; a column's wait for the whole sweep each.
        const float tt = (isRow ? maxLen - distance : maxLen) * kSecondsPerCell;
        const CellPos offset{step.x * distance, step.y * distance};
        Later(distance * kSecondsPerCell, [this, low = origin - offset, high = origin + offset, tt, index] {
            AlgorithmDoObj& hits = AlgorithmDoObj::Instance();
            if (CheckAvail(low.x, low.y)) hits.ClearItem(low.x, low.y, 0, tt, index);
            // At distance 0 both ends are the origin, which must be hit once only.
            if (high != low && CheckAvail(high.x, high.y)) hits.ClearItem(high.x, high.y, 0, tt, index);
        });
    }
    CarryCarpet(origin, step);
    CarryCarpet(origin, CellPos{} - step);
    AudioManger::PlaySoundAndHit("rocket_explode");
    // One cell longer than the sweep: with `maxLen` 6 the last hits go out at 0.18 s and the
    // chain's share ends at 0.21 s.
    ExtendChain((maxLen + 1) * kSecondsPerCell);
}

/// A rocket drags the first carpet that it meets on to the end of its line.
void AlgorithmSpecial::CarryCarpet(CellPos origin, CellPos step) {
    bool carrying = false;
    for (CellPos cell = origin; CheckAvail(cell.x, cell.y); cell = cell + step) {
        // Carpet under an obstacle does not start the carrying, but once started it goes on over
        // every cell to the edge.
        carrying = carrying || (GrassBg_Arr[cell] && !Obstacle_Arr[cell]);
        if (carrying) AlgorithmDoObj::Instance().SetGrassBg(cell.x, cell.y);
    }
}

void AlgorithmSpecial::MatchBoom(int r, int c, int index) {
    LevelEvents::CountTask(DailyTask::Tnt, 10);
    LevelEvents::ShowTaskTip(DailyTask::Tnt, 10, {r, c});
    if (index == 0) index = gameControl->NextExplosion();

    // Looks at the centre alone: carpet elsewhere in the square is not spread by the blast.
    if (GrassBg_Arr[r][c]) CarpetSquare({r, c}, kTntReach);
    Later(kFuseSeconds, [this, r, c, index] { HitSquare({r, c}, kTntReach, index); });
    AlgorithmAction::Instance().EffAction("BoomEff", GetPoint(r, c));
    AudioManger::PlaySoundAndHit("tnt_explode");
    ExtendChain(kFuseSeconds + kSecondsPerCell);
}

void AlgorithmSpecial::CarpetSquare(CellPos centre, int reach) {
    for (const auto [dx, dy] : CellRange(2 * reach + 1, 2 * reach + 1)) {
        AlgorithmDoObj::Instance().SetGrassBg(centre.x - reach + dx, centre.y - reach + dy);
    }
}

void AlgorithmSpecial::HitSquare(CellPos centre, int reach, int index) {
    // A reach of 2 gives 5 by 5 cells with offsets from -2 to 2. Around (0, 0), 16 of the 25 have
    // a negative coordinate, and `MarkAvail` drops them.
    for (const auto [dx, dy] : CellRange(2 * reach + 1, 2 * reach + 1)) {
        MarkAvail(centre.x - reach + dx, centre.y - reach + dy, index);
    }
}

void AlgorithmSpecial::MarkAvail(int r, int c, int index) {
    if (CheckAvail(r, c)) AlgorithmDoObj::Instance().ClearItem(r, c, 0, 0, index);
}

/// The move ends with the last line or blast of a chain that the player set off.
void AlgorithmSpecial::ExtendChain(float seconds) {
    if (!gameControl->m_changeReading) return;
    // If a rocket due in 0.21 s and a blast due in 0.09 s start together, the count is 2. The
    // blast's end leaves 1 and returns; the rocket's end reaches 0 and closes the move.
    ++gameControl->m_changeCount;
    Later(seconds, [this] {
        AlgorithmDoObj::Instance().DoGrass();
        if (--gameControl->m_changeCount > 0) return;
        gameControl->m_changeReading = false;
        AlgorithmSwap::Instance().RunEndOfMove();
    });
}

}  // namespace vireo
