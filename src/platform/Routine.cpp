#include "platform/Routine.h"

#include <atomic>

namespace Pellagon::Platform {
namespace {

std::atomic<std::uint64_t> g_frame{0};

}  // namespace

std::uint64_t Routine::CurrentFrame() { return g_frame.load(std::memory_order_relaxed); }
void Routine::SetCurrentFrame(std::uint64_t frame) { g_frame.store(frame, std::memory_order_relaxed); }

using Awaiter = Routine::promise_type::WaitAwaiter;
using Kind = Routine::Wait::Kind;

namespace {

Routine::Wait StartWait(Kind kind, double seconds = 0) {
    Routine::Wait wait;
    wait.kind = kind;
    wait.since = Routine::CurrentFrame();
    wait.seconds = seconds;
    return wait;
}

}  // namespace

Awaiter Routine::promise_type::await_transform(NextFrame) {
    wait = StartWait(Kind::Frame);
    return {*this};
}

Awaiter Routine::promise_type::await_transform(WaitSeconds w) {
    wait = StartWait(Kind::Seconds, w.seconds);
    return {*this};
}

Awaiter Routine::promise_type::await_transform(WaitRealSeconds w) {
    wait = StartWait(Kind::RealSeconds, w.seconds);
    return {*this};
}

Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    wait = StartWait(Kind::Until);
    wait.condition = std::move(w.condition);
    return {*this};
}

bool Routine::promise_type::ChildAwaiter::await_ready() {
    child.Begin();
    return child.Done();
}

void Routine::promise_type::ChildAwaiter::await_suspend(Handle) noexcept {
    promise.wait = StartWait(Kind::Child);
    promise.wait.child = &child;
}

void Routine::promise_type::ChildAwaiter::await_resume() {
    if (child.handle_ && child.handle_.promise().error)
        std::rethrow_exception(child.handle_.promise().error);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

void Routine::Begin() {
    if (handle_ && !handle_.done() && handle_.promise().wait.kind == Kind::None)
        Resume();
}

void Routine::Resume() {
    handle_.promise().wait = Wait{};
    handle_.resume();
}

bool Routine::Ready(const FrameTime& time) {
    Wait& wait = handle_.promise().wait;
    if (wait.kind == Kind::Child)
        return wait.child->Step(time);
    if (time.frame <= wait.since)
        return false;
    switch (wait.kind) {
        case Kind::Seconds:
            wait.elapsed += time.delta;
            return wait.elapsed >= wait.seconds;
        case Kind::RealSeconds:
            wait.elapsed += time.realDelta;
            return wait.elapsed >= wait.seconds;
        case Kind::Until:
            return wait.condition && wait.condition();
        default:
            return true;
    }
}

bool Routine::Step(const FrameTime& time) {
    if (!handle_)
        return true;
    while (!handle_.done()) {
        auto& promise = handle_.promise();
        if (promise.wait.kind != Kind::None) {
            bool ready = false;
            try {
                ready = Ready(time);
            } catch (...) {
                // A child's failure is delivered into this routine by its co_await.
                if (promise.wait.kind != Kind::Child)
                    throw;
                ready = true;
            }
            if (!ready)
                return false;
        }
        Resume();
    }
    if (handle_.promise().error)
        std::rethrow_exception(handle_.promise().error);
    return true;
}

}  // namespace Pellagon::Platform
