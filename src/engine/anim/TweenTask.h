#pragma once

// The machinery behind Tween.

#include "engine/anim/Tween.h"

namespace vireo {

/// Whole microseconds, so that 0.1 s after 0.2 s is the same moment as 0.3 s.
using TweenTime = int64_t;

/// One stretch of a tween's timeline. The base class changes nothing and serves for calls.
class TweenStep {
public:
    virtual ~TweenStep() = default;

    /// False once there is nothing left to act on.
    virtual bool HasTarget() const { return true; }
    /// Reads the starting value; once, however often the tween loops.
    virtual void Begin() {}
    /// `progress` is eased: exactly 1 at the end, and counting on from there in incremental loops.
    virtual void Apply(float /*progress*/) {}

    TweenTime start = 0;
    TweenTime length = 0;
    std::optional<Ease> ease;
    float overshoot = kDefaultOvershoot;
    /// Added to the heading, for a step that turns its object along the way.
    std::optional<float> lookAhead;
    Action whenDone;

private:
    friend class TweenTask;
    enum class State { Waiting, Running, Done };
    State m_state = State::Waiting;
    bool m_begun = false;
    bool m_failed = false;
};

/// Plays a timeline of steps.
class TweenTask final : public Task {
public:
    explicit TweenTask(const Owner& target);

    /// Adds a step beside those since the last `Then`.
    TweenStep& Add(std::unique_ptr<TweenStep> step, float seconds);
    void AddCall(Action call);
    /// What is added next begins `seconds` after everything so far has ended.
    void Then(float seconds = 0);
    /// Calls do not count.
    TweenStep& LastStep() const;
    void DelayLastStep(float seconds);
    void UseUnscaledTime();

    bool WasMadeFor(const Object& object) const;
    void Kill();
    void Complete();

    /// What the next step acts on.
    Owner target;
    Ease defaultEase = Ease::OutQuad;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Action onUpdate;
    Action onComplete;

private:
    void Step() override;

    void AdvanceTo(TweenTime elapsed);
    /// Begins and ends the steps that are due by `time` of the current loop, then poses those in between.
    void PlayLoopTo(TweenTime time);
    TweenStep* FirstDue(TweenTime time) const;
    void Pass(TweenStep& step);
    void Pose(TweenStep& step, float fraction);
    void BeginNextLoop();
    void Finish();
    void SleepThroughWait();
    void DropCallsIfEnded();

    bool IsBackwards() const { return loopKind == Loop::Yoyo && m_loop % 2 == 1; }
    bool IsLastLoop() const { return loops >= 0 && m_loop + 1 >= loops; }
    TweenTime StartOf(const TweenStep& step) const;
    TweenTime NextEventOf(const TweenStep& step) const;

    Owner m_madeFor;
    std::vector<std::unique_ptr<TweenStep>> m_steps;
    TweenStep* m_lastStep = nullptr;
    TweenTime m_cursor = 0;
    TweenTime m_length = 0;
    TweenTime m_loopStart = 0;
    int m_loop = 0;
    double m_startedAt;
    bool m_unscaled = false;
    /// Above 0 while a callback may be running, which must not be freed under itself.
    int m_depth = 0;
};

}  // namespace vireo
