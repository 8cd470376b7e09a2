#pragma once

#include "engine/anim/Ease.h"
#include "engine/scene/Component.h"

namespace vireo {

class TweenTask;

enum class Loop { Restart, Yoyo, Incremental };

/// An animation built in one expression; it plays from the next frame on.
///
///     Tween(m_icon).Scale(1.2f, 0.1f).Fade(0, 0.3f).Delay(0.1f).Then().Move(home, 0.4f).Eased(Ease::OutBack).Call(fn);
///
/// Steps run together until `Then`, `Wait` or `Call`, which wait for all before them. A step starts from the value
/// that its target has when the step begins. A step whose target is gone is skipped and the rest goes on; the whole
/// ends, silently, with its owner. It goes on while hidden. The value is a handle: dropping it stops nothing.
class Tween {
public:
    Tween() = default;
    /// `target` is also the owner, and what `KillTweens` goes by.
    explicit Tween(const Owner& target);

    /// Lets the tween outlive its target, or end earlier: `OwnedBy(SceneOwner())` for calls that must always run.
    Tween& OwnedBy(Owner owner);
    /// The following steps act on another target.
    Tween& On(const Owner& target);

    // Steps. `Move` is local, in the parent's units.
    Tween& Move(Vec2 to, float seconds);
    Tween& MoveX(float to, float seconds);
    Tween& MoveY(float to, float seconds);
    /// Adds to whatever else moves the object meanwhile.
    Tween& MoveBy(Vec2 offset, float seconds);
    Tween& MoveWorld(Vec2 to, float seconds);
    Tween& MoveWorldBy(Vec2 offset, float seconds);
    Tween& MoveAnchored(Vec2 to, float seconds);
    Tween& MoveAnchoredX(float to, float seconds);
    Tween& MoveAnchoredY(float to, float seconds);
    /// Hops `height` above the straight line, in the same units as `to`; a negative height dips.
    Tween& Jump(Vec2 to, float height, float seconds, int hops = 1);
    Tween& JumpWorld(Vec2 to, float height, float seconds, int hops = 1);
    /// Through the points at even speed; `smooth` rounds the corners.
    Tween& Path(List<Vec2> points, float seconds, bool smooth = false);
    Tween& PathWorld(List<Vec2> points, float seconds, bool smooth = false);
    Tween& Scale(float to, float seconds);
    Tween& Scale(Vec2 to, float seconds);
    Tween& ScaleX(float to, float seconds);
    Tween& ScaleY(float to, float seconds);
    /// The short way round; `RotateBy` makes full turns.
    Tween& Rotate(float degrees, float seconds);
    Tween& RotateBy(float degrees, float seconds);
    /// About the upright axis, as a card flips.
    Tween& Turn(float degrees, float seconds);
    Tween& Size(Vec2 to, float seconds);
    /// The alpha of the target when that is a graphic or group; for any other, of the whole object with its children.
    Tween& Fade(float to, float seconds);
    /// The colour of the target's graphic.
    Tween& Tint(Color to, float seconds);
    /// The fill of the target's image.
    Tween& FillTo(float to, float seconds);
    /// Swing out and die away, ending where they began.
    Tween& PunchScale(Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
    Tween& PunchRotation(float degrees, float seconds, int vibrato = 10, float elasticity = 1);
    Tween& PunchPosition(Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
    Tween& Value(float from, float to, float seconds, std::function<void(float)> set);

    // Changes to the last step.
    /// The default is out-quad; jumps and punches are not eased unless told.
    Tween& Eased(Ease ease, float overshoot = kDefaultOvershoot);
    Tween& Delay(float seconds);
    /// Turns the object along its path; `degrees` is added to the heading (0 for a picture that points right).
    Tween& LookAhead(float degrees = 0);
    /// Runs when the last step ends, without holding up the steps that follow.
    Tween& WhenDone(Action call);

    // Order.
    Tween& Then();
    Tween& Wait(float seconds);
    Tween& Call(Action call);
    /// Destroys the current target.
    Tween& ThenDestroy();

    // The whole.
    /// Eases every step that has no ease of its own.
    Tween& DefaultEase(Ease ease);
    /// -1 for ever. Waits, delays and calls are part of every loop.
    Tween& Loops(int count, Loop kind = Loop::Restart);
    Tween& OnUpdate(Action call);
    /// After the last loop; not when killed.
    Tween& OnComplete(Action call);
    /// Goes on while game time is paused.
    Tween& Unscaled();

    bool IsRunning() const;
    /// Stops where it stands; harmless when empty or ended.
    void Kill() const;
    /// Jumps to the end, running the calls on the way.
    void Complete() const;
    bool operator==(const Tween&) const = default;

private:
    TweenTask& Timeline() const;

    std::shared_ptr<TweenTask> m_task;
};

}  // namespace vireo
