#pragma once

#include <coroutine>
#include <functional>

#include "engine/scene/Scheduler.h"

namespace vireo {

class RoutineTask;

/// A function that can wait:
///
///     Routine Screen::Count(int to) {      // take parameters by value: the caller is gone after the first wait
///         co_await Wait(0.4f);             // or NextFrame(), EndOfFrame(), Until(test), or another routine
///     }
///     StartRoutine(Count(3));
///
/// It runs at once to its first wait, and stops when its owner is destroyed or hidden; the step that is running
/// finishes first. Never write one as a lambda with captures: they do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineTask;
    explicit Routine(Frame frame) : m_frame(frame) {}
    Frame m_frame;
};

/// Seconds of game time.
struct Wait {
    explicit Wait(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

struct NextFrame : Wait {
    NextFrame() : Wait(0) {}
};

struct EndOfFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

/// Tests now and then once a frame. g++ 12 destroys a lambda written inside `co_await` twice, so there capture only
/// `this`, numbers and references.
struct Until {
    template <class Test>
    requires std::is_trivially_destructible_v<Test>
    explicit Until(Test test) : test(test) {}
    std::function<bool()> test;
    bool await_ready() const { return test(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

/// Does nothing when the owner is hidden or gone. In a component, `StartRoutine` supplies the owner.
Timer RunRoutine(Owner owner, Routine routine);
void StopRoutines(const Owner& owner);

}  // namespace vireo
