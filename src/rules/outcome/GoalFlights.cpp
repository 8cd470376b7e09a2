/*
 * Flies cleared pieces, icons and coins to the goal bar and changes the count there only when they
 * land. A flight is a `Tween` built step by step: `Then` opens the next step, and what is added
 * without it runs alongside. The landing callback goes on last, through `LandOnGoal` for things
 * that count down and directly for coins, which count up.
 */
#include "core/audio/AudioManger.h"
#include "core/widgets/motion/BezierUtils.h"
#include "rules/AlgorithmCollect.h"

namespace vireo {
namespace {

/// Of a hop to the goal bar, in world units.
constexpr float kHopHeight = 1;
constexpr Vec2 kColourIconSize{56, 56};

/// From higher rows the way is shorter.
float HopSeconds(int c) {
    // That is 0.7 s from row 0 and 0.58 s from row 8.
    return 0.7f - 0.015f * c;
}

}  // namespace

Ref<Object> AlgorithmCollect::CreateIcon(int r, int c, Goal type) const {
    const auto icon = Instantiate<Image>("target/Image", gameControl->m_targetRoot);
    icon->SetLocalPosition(GetPoint(r, c));
    icon->SetSprite("target/" + std::to_string(Code(type)));
    // Relies on the colours standing before the other goals in the enum.
    if (type <= Goal::Pink) {
        // Colours leave in swarms, which must neither hide the match that cleared them nor pass for pieces.
        icon->SetSize(kColourIconSize);
        icon->SetAlpha(0);
        Tween(icon).Fade(1, 0.3f).Eased(Ease::InQuad);
    }
    return icon;
}

Vec2 AlgorithmCollect::GoalPosition(int goal) const {
    return gameControl->m_targetBox[goal]->WorldPosition();
}

/// In the units of the flyer's layer. It bows out towards the middle of the board.
List<Vec2> AlgorithmCollect::CurveToGoal(const Ref<Object>& flyer, int r, int goal) const {
    const Ref<Object> layer = flyer->Parent();
    const Vec2 start = flyer->WorldPosition();
    // Columns 0 to 2 bow right, the others left: for r = 5 the middle points lie 2 left and 2
    // below the start, then 1.5 left and 2 above it, in world units.
    const float side = r > 2 ? -1 : 1;
    return BezierUtils::Bezier3Path(flyer->LocalPosition(), layer->WorldToLocal(start + Vec2(2 * side, -2)),
                                    layer->WorldToLocal(start + Vec2(1.5f * side, 2)),
                                    layer->WorldToLocal(GoalPosition(goal)));
}

/// Dips and swells to `peak` for `windUp` seconds, then curves to the goal's box.
void AlgorithmCollect::SwoopToGoal(const Ref<Object>& flyer, int r, int goal, float windUp, float peak, float landed) {
    const float seconds = Decor::Range(0.8f, 1.f);
    Tween flight(flyer);
    flight.MoveBy(Vec2(0, Decor::Range(-50, -30)), windUp).Scale(peak, windUp);
    flight.Then().Path(CurveToGoal(flyer, r, goal), seconds).Eased(Ease::InQuad).Scale(landed, seconds);
    LandOnGoal(flight, goal);
}

void AlgorithmCollect::BoxCollect(const Ref<Object>& icon, int r, int goal) {
    SwoopToGoal(icon, r, goal, 0.2f, 1.5f, 1);
}

void AlgorithmCollect::ChickCollect(const Ref<Object>& chick, int r, int goal) {
    SwoopToGoal(chick, r, goal, 0.3f, 1.8f, 1.2f);
}

void AlgorithmCollect::MonsterCollect(const Ref<Object>& monster, int goal) {
    Tween flight(monster);
    flight.Scale(1.5f, 0.3f).Then().JumpWorld(GoalPosition(goal), kHopHeight, Decor::Range(0.7f, 0.9f));
    flight.Scale(1, 0.4f).Delay(0.1f);
    LandOnGoal(flight, goal);
}

void AlgorithmCollect::CookieCollect(const Ref<Object>& icon, int c, int goal) {
    icon->SetLocalPosition(icon->LocalPosition() + Vec2(0, 20));
    icon->SetScale(0.4f);
    icon->SetRotation(-90);
    icon->SetActive(false);
    // A tween of its own, so the turn is not one of the steps below and starts while the icon is
    // still hidden.
    Tween(icon).Rotate(0, 0.5f);

    const float seconds = HopSeconds(c) + Decor::Range(0.f, 0.2f);
    Tween flight(icon);
    flight.Wait(Decor::Range(0.1f, 0.2f)).Call([icon] { icon->SetActive(true); });
    flight.Scale(1, 0.2f).MoveBy({0, 90}, 0.2f).Then().MoveBy({0, -30}, 0.15f);
    // The shrink takes the last 0.4 s of the hop. For a hop of 0.7 s it starts at 0.3, just as the
    // growth ends.
    flight.Then()
        .JumpWorld(GoalPosition(goal), kHopHeight, seconds)
        .Scale(2, 0.3f)
        .Scale(1, 0.4f)
        .Delay(seconds - 0.4f);
    LandOnGoal(flight, goal);
}

void AlgorithmCollect::CoinCollect(const Ref<Object>& icon, int c, int goal) {
    const float seconds = HopSeconds(c);
    Tween flight(icon);
    flight.Wait(Decor::Range(0.f, 0.1f)).Scale(1.2f, 0.15f).MoveBy({0, 60}, 0.15f).Then().MoveBy({0, -30}, 0.15f);
    flight.Then()
        .JumpWorld(GoalPosition(goal), kHopHeight, seconds)
        .Scale(2, 0.3f)
        .Scale(1, 0.3f)
        .Delay(seconds - 0.4f);
    flight.ThenDestroy().Call([this, goal] {
        ShowCount(goal, 1);
        AudioManger::PlaySound("coin_collect");
    });
}

// Call it once the other steps are in place, as it appends the flyer's destruction and the count
// to the end.
void AlgorithmCollect::LandOnGoal(Tween& flight, int goal) {
    flight.ThenDestroy().Call([this, goal] {
        if (ShowCount(goal, -1)) DaGouAction(goal);
    });
}

void AlgorithmCollect::Bump(int goal) const {
    const Ref<Image>& box = gameControl->m_targetBox[goal];
    // A box that is not at its normal size is still in a bump, and landings in quick succession do
    // not restart it.
    if (box->Scale() != Vec2(1)) return;
    box->SetScale(1.2f);
    Tween(box).Scale(1, 0.12f);
}

Routine AlgorithmCollect::CoinFlyAction(int r, int c, int num) {
    for (int i = 0; i < num; ++i) {
        const Ref<Object> coin = ShowAt("game_prefabs/coin", GetPoint(r, c));
        coin->SetScale(0.8f);
        Tween flight(coin);
        // Path and scaling end together at 0.9 s: 0.5 s of growth, then 0.4 s of shrinking.
        flight.Path(CurveToGoal(coin, r, 0), 0.9f).Eased(Ease::InQuad).Scale(1.2f, 0.5f).Scale(1, 0.4f).Delay(0.5f);
        flight.ThenDestroy().Call([this] {
            gameControl->m_targeText[0]->SetText(++gameControl->m_coinsShown);
            Bump(0);
            // Skipping silences the landing, but the count above still goes up.
            if (!gameControl->m_isSkip) AudioManger::PlaySound("coin_collect");
        });
        co_await Wait(0.1f);
    }
}

}  // namespace vireo
