#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Pellagon::Platform {

// What a routine can wait for. A wait always lasts at least until the next frame's routine step.
struct NextFrame {};
struct WaitSeconds {
    double seconds;  // of scaled frame time
};
struct WaitRealSeconds {
    double seconds;  // of unscaled frame time
};
struct WaitUntil {
    std::function<bool()> condition;  // checked once per frame
};

// The time of one frame as the routine step sees it.
struct FrameTime {
    std::uint64_t frame = 0;
    double delta = 0;
    double realDelta = 0;
};

// A resumable routine: a C++20 coroutine that runs on the main thread, one step per frame.
//   Routine Blink() { co_await NextFrame{}; co_await WaitSeconds{0.3}; co_await Other(); }
// Awaiting another routine starts it at once and resumes when it ends; its exception comes back
// out of the co_await. Components start routines (Component::StartRoutine) and own them.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Wait {
        enum class Kind { None, Frame, Seconds, RealSeconds, Until, Child };
        Kind kind = Kind::None;
        std::uint64_t since = 0;  // frame on which the wait began
        double seconds = 0;
        double elapsed = 0;
        std::function<bool()> condition;
        Routine* child = nullptr;
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct WaitAwaiter {
            promise_type& promise;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(WaitSeconds wait);
        WaitAwaiter await_transform(WaitRealSeconds wait);
        WaitAwaiter await_transform(WaitUntil wait);

        struct ChildAwaiter {
            promise_type& promise;
            Routine& child;
            bool await_ready();
            void await_suspend(Handle) noexcept;
            void await_resume();
        };
        ChildAwaiter await_transform(Routine& child) { return {*this, child}; }
        ChildAwaiter await_transform(Routine&& child) { return {*this, child}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    // Runs the routine up to its first wait (the step on the frame it is started).
    void Begin();
    // Resumes it as far as this frame allows; true once it has ended. Rethrows its exception.
    bool Step(const FrameTime& time);

    // The frame counter that waits are measured against; the engine sets it each frame.
    static std::uint64_t CurrentFrame();
    static void SetCurrentFrame(std::uint64_t frame);

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    bool Ready(const FrameTime& time);
    void Resume();

    Handle handle_;
};

}  // namespace Pellagon::Platform
