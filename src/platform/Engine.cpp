/*
 * Drives the game one frame at a time: Frame advances the clock, then steps hooks, components,
 * routines, tweens, posted actions and the scene in a fixed order, and Run repeats it with pacing.
 * Exceptions from hooks and component callbacks are caught by Guarded and, like those of routines,
 * tweens and posted actions, end in Report. A quit is a flag that lets the running frame finish
 * before the components are told.
 */
#include "platform/Engine.h"

#include "platform/EngineLog.h"

#include <stdexcept>
#include <typeinfo>

namespace Pellagon::Platform {
namespace {

// Not an owner: the constructor sets it and the destructor clears it.
Engine* g_current = nullptr;

void LogToEngine(const std::exception& e) {
    EngineLog::Exception(std::string(typeid(e).name()) + ": " + e.what());
}

}  // namespace

Engine::Engine(Options options)
    : options_(options),
      scene_(std::make_unique<Scene>()),
      routines_([this](std::exception_ptr e) { Report(e); }),
      tweens_([this](std::exception_ptr e) { Report(e); }),
      reporter_(LogToEngine),
      lastFrame_(std::chrono::steady_clock::now()),
      mainThread_(std::this_thread::get_id()) {
    // Throwing here skips this object's destructor, so the first engine stays current.
    if (g_current != nullptr)
        throw std::logic_error("Engine: another engine is already running in this process");
    g_current = this;
    Routine::SetCurrentFrame(0);
}

Engine::~Engine() {
    // Routines and scene go while g_current is still set, so that code run by their destruction
    // can call Current().
    routines_.Clear();
    scene_.reset();
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (g_current == nullptr)
        throw std::logic_error("Engine: no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

Engine::HookId Engine::AddPhaseHook(Phase phase, std::function<void()> hook) {
    hooks_.push_back({nextHook_, phase, std::move(hook)});
    return nextHook_++;
}

void Engine::RemovePhaseHook(HookId id) {
    std::erase_if(hooks_, [id](const Hook& hook) { return hook.id == id; });
}

void Engine::SetExceptionReporter(std::function<void(const std::exception&)> reporter) {
    // An empty function restores the default, so reporter_ can be called without a check.
    reporter_ = reporter ? std::move(reporter) : LogToEngine;
}

void Engine::Report(std::exception_ptr error) {
    try {
        // Rethrowing is the way to get at the type inside an exception_ptr. Something not derived
        // from std::exception is replaced by a runtime_error, since the reporter takes nothing
        // else.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        reporter_(e);
    } catch (...) {
        reporter_(std::runtime_error("unknown exception"));
    }
}

template <typename F>
void Engine::Guarded(F&& call) {
    try {
        call();
    } catch (...) {
        Report(std::current_exception());
    }
}

void Engine::AdvanceTime() {
    ++frame_;
    Routine::SetCurrentFrame(frame_);
    auto now = std::chrono::steady_clock::now();
    double measured = std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    // Headless, both clocks count fixed frame times and not wall time: 60 frames of 1/60 s at time
    // scale 2 add 2 s to time_ and 1 s to realTime_.
    delta_ = options_.headless ? options_.fixedFrameTime : measured;
    time_ += delta_ * timeScale_;
    realTime_ += delta_;
}

void Engine::RunHooks(Phase phase) {
    // Indexed because a hook that adds another can reallocate the vector. The size is read anew
    // each round, so a hook added for this same phase runs in this pass.
    for (std::size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].phase == phase) {
            auto call = hooks_[i].call;  // a hook may add or remove hooks
            Guarded(call);
        }
}

Engine::ScreenRect Engine::SafeArea() const {
    return safeArea_.value_or(
        ScreenRect{0, 0, static_cast<float>(screen_.width), static_cast<float>(screen_.height)});
}

void Engine::UpdateComponents() {
    scene_->ForEachFrameComponent([this](Component& c) {
        if (!c.started_) {
            // Set before Start is called, so a Start that throws is reported once and not retried.
            // The component still gets its Update if it remains active.
            c.started_ = true;
            if (c.takesStart_) {
                Guarded([&] { c.Start(); });
                if (!c.IsActiveAndEnabled())  // Start may hide or disable it
                    return;
            }
        }
        if (c.takesUpdate_)
            Guarded([&] { c.Update(); });
    });
}

void Engine::Frame() {
    AdvanceTime();
    RunHooks(Phase::Input);
    UpdateComponents();
    routines_.Step(FrameTime{frame_, delta_ * timeScale_, delta_});
    tweens_.Step(delta_ * timeScale_, delta_);
    RunHooks(Phase::Tweens);
    dispatcher_.Drain([this](std::exception_ptr e) { Report(e); });
    RunHooks(Phase::Render);
    scene_->Tick(delta_ * timeScale_);
    scene_->Sweep();
    // Checked here as well as in Run, so that callers stepping Frame() themselves also get the
    // quit notification.
    if (quitRequested_)
        DeliverQuit();
}

std::uint64_t Engine::Run(std::optional<std::uint64_t> maxFrames) {
    std::uint64_t ran = 0;
    while (!quitRequested_ && (!maxFrames || ran < *maxFrames)) {
        auto begin = std::chrono::steady_clock::now();
        Frame();
        ++ran;
        // A pacer takes over the waiting, even headless. Otherwise the wait counts from the
        // frame's start: at 50 fps a frame that took 5 ms sleeps 15 ms, and one that overran does
        // not sleep.
        if (pacer_)
            pacer_(begin);
        else if (!options_.headless && targetFrameRate_ > 0)
            std::this_thread::sleep_until(begin + FrameInterval());
    }
    // Covers a Quit made before the loop, when no frame runs; after a normal last frame
    // quitDelivered_ makes this a no-op.
    if (quitRequested_)
        DeliverQuit();
    return ran;
}

std::chrono::steady_clock::duration Engine::FrameInterval() const {
    // A target of 50 gives 20 ms. With no positive target, a refresh rate of 60000/1001 gives
    // about 16.68 ms, and a rate of 0 gives a zero interval instead of a division by zero.
    double rate = targetFrameRate_ > 0 ? targetFrameRate_ : refreshRate_.Value();
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(rate > 0 ? 1.0 / rate : 0.0));
}

void Engine::Quit() { quitRequested_ = true; }

void Engine::DeliverQuit() {
    if (quitDelivered_)
        return;
    quitDelivered_ = true;
    scene_->ForEachComponent([this](Component& c) { Guarded([&] { c.OnApplicationQuit(); }); });
}

void Engine::NotifyPause(bool paused) {
    scene_->ForEachComponent([&](Component& c) { Guarded([&] { c.OnApplicationPause(paused); }); });
}

void Engine::NotifyFocus(bool focused) {
    scene_->ForEachComponent([&](Component& c) { Guarded([&] { c.OnApplicationFocus(focused); }); });
}

}  // namespace Pellagon::Platform
