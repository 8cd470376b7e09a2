// Hits that obstacles and goal pieces deal out themselves.

#include "core/widgets/Utils.h"
#include "core/widgets/motion/BezierUtils.h"
#include "obstacles/BoardAccess.h"
#include "obstacles/Looks.h"
#include "obstacles/Obstacle.h"
#include "rules/specials/AlgorithmSpecial.h"

namespace vireo {
namespace {

constexpr int kRocketsInBox = 3;

Ref<Image> CreatePicture(std::string_view sprite, Vec2 position) {
    const Ref<Image> picture = Instantiate<Image>("target/Image", Control().m_targetRoot);
    ShowSprite(picture, sprite);
    picture->SetLocalPosition(position);
    return picture;
}

}  // namespace

void AlgorithmDoObj::BlastBoard(Vec2 centre) {
    // One explosion number is drawn before the loop, so the hits on all cells carry the same one.
    const int index = gameControl->NextExplosion();
    for (const auto [r, c] : Cells()) ClearItem(r, c, kSpecialHit, 0, index);
    AudioManger::PlaySound("bomb_all");
    Effects().EffAction("fwBoxPiece", centre);
    Effects().EffAction("DoubleBosster02", centre);
}

Routine AlgorithmDoObj::DoEnergyBomb(Vec2 pos) {
    // The guard lives as long as the routine, so m_scheduled stays held through the 0.6 s wait and
    // the blast. The fading bottle is only a picture and may outlast it.
    const BusyGuard busy = gameControl->m_scheduled.Hold();
    const Ref<Image> bottle = CreatePicture("element_pic/pingzi4", pos);
    Utils::PopScale(bottle, 0, 1);
    co_await Wait(0.6f);
    BlastBoard(pos);
    Tween(bottle).Scale(5, 0.3f).Fade(0, 0.3f).ThenDestroy();
}

// Takes one step off one building per call. The scan goes row by row, from the highest column
// down, and stops at the first building whose m_type is above 0; one that has reached 0 is passed
// over.
void AlgorithmDoObj::DoEnergyBuild(int rr, int cc) {
    for (int r = 0; r < Row_InMap; ++r) {
        for (int c = Col_InMap - 1; c >= 0; --c) {
            const Ref<Obstacle>& building = Obstacle_Arr[r][c];
            if (!building || !building->Is(BigObstacleKind::EnergyBuilding) || building->m_type <= 0) continue;
            // The count drops before the spark flies, so a second call in the meantime already
            // sees it: if m_type was 1, that call moves on to the next building.
            --building->m_type;
            building->SetLevel();

            const Ref<Object> spark = Instantiate("effect/CarrotTrail", gameControl->m_targetRoot);
            spark->SetLocalPosition(GetPoint(rr, cc));
            spark->DestroyAfter(0.5f);
            Tween(spark).Move(GetPoint(building->m_row, building->m_col - 1) + Vec2(40, 5), 0.3f);
            return;
        }
    }
}

void AlgorithmDoObj::DoRoctet(int r, int c) {
    AudioManger::PlaySound("rocket1");
    for (int index = 1; index <= kRocketsInBox; ++index) DoRocketAction(r, c, index);
}

void AlgorithmDoObj::DoRocketAction(int r, int c, int index) {
    const CellPos target = AlgorithmSpecial::Instance().SearchTarget(false);
    const Vec2 start = GetPoint(r, c) + Vec2(10 * (index - 1), 0);
    const Vec2 end = GetPoint(target.x, target.y) + Vec2(2, -2);
    // It swings away from the target's side before it curves in.
    const float reach = Decor::Range(150.f, 500.f);
    const Vec2 swing{target.x < r ? reach : -reach, target.y < c ? reach : -reach};
    // A target 3 rows and 4 columns away is 5 cells off, which gives 0.6 + 0.25 = 0.85 seconds.
    const float seconds = 0.6f + 0.05f * glm::length(Vec2(target.x - r, target.y - c));

    // The hold on m_flyNum is taken here, before the rocket sets off, and lasts until it strikes.
    // It is shared so that copies of the callback still have a single hold to release.
    const auto strike = [this, target, busy = gameControl->m_flyNum.Share()] {
        busy->Release();
        Effects().FlyHit(target.x, target.y);
        AudioManger::PlaySoundAndHit("propeller_hit");
        ClearItem(target.x, target.y, kSpecialHit, 0, 0);
    };
    Tween(CreatePicture(fmt::format("element_pic/fly{}", index), start))
        .Path(BezierUtils::Bezier3Path(start, start + swing, start + Vec2(swing.x, -swing.y), end), seconds)
        .LookAhead()
        .Call(strike)
        .Scale(0, 0.1f)
        .ThenDestroy();
}

}  // namespace vireo
