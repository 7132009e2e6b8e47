#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

class Scene;

// A timed task: a routine that waits and resumes on the frame loop. A component starts it with
// StartTask and owns it; it ends with its last statement, when its component is destroyed, or when
// its object is hidden.
//
//     Task Blink() {
//         while (true) { co_await WaitSeconds{0.5}; Flip(); }
//     }
class Task {
public:
    enum class WaitKind { None, ScaledTime, RealTime, NextFrame };

    struct promise_type {
        Scene* scene = nullptr;
        WaitKind waitKind = WaitKind::None;
        double wakeAt = 0;
        std::int64_t suspendedFrame = 0;
        std::exception_ptr failure;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle coroutine) : handle(coroutine) {}
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Done() const { return !handle || handle.done(); }
    Handle GetHandle() const { return handle; }

private:
    void Reset() {
        if (handle) {
            handle.destroy();
            handle = {};
        }
    }

    Handle handle;
};

// Awaitables of a task. Each records when the task wants to run again; the scene resumes it then.
struct TaskWait {
    Task::WaitKind kind;
    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle task) const noexcept;
    void await_resume() const noexcept {}
};

// Waits this many seconds of scaled time (the production booster makes it pass twice as fast).
struct WaitSeconds : TaskWait {
    explicit WaitSeconds(double duration) : TaskWait{Task::WaitKind::ScaledTime, duration} {}
};

// Waits this many seconds of real time, whatever the time scale.
struct WaitRealSeconds : TaskWait {
    explicit WaitRealSeconds(double duration) : TaskWait{Task::WaitKind::RealTime, duration} {}
};

// Resumes on the next frame.
struct NextFrame : TaskWait {
    NextFrame() : TaskWait{Task::WaitKind::NextFrame, 0} {}
};
