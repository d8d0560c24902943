#pragma once

#include "platform/DispatchQueue.h"
#include "platform/RoutineRunner.h"
#include "platform/Scene.h"
#include "platform/tween/TweenEngine.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace Pellagon::Platform {

// The frame loop. Each frame runs, in order: input, per-frame callbacks of the scene's components
// (Start before the first Update), routines, tweens, the main-thread dispatch queue, render, then
// the removal of destroyed objects. Headless, every frame lasts the fixed frame time and frames run
// as fast as the machine goes; tests call Frame() themselves. One engine is current per process.
class Engine {
public:
    struct Options {
        bool headless = true;
        double fixedFrameTime = 1.0 / 60.0;  // headless frame time, in seconds
    };

    // The project's fixed time step, which some animations count in instead of frame time.
    static constexpr float kFixedDeltaTime = 0.02f;

    // A display refresh rate as a ratio, like the device reports it (60000/1001 is 59.94 Hz).
    struct RefreshRate {
        std::uint32_t numerator = 60;
        std::uint32_t denominator = 1;
        double Value() const { return denominator ? double(numerator) / denominator : 0.0; }
    };

    // The screen in pixels; a portrait phone screen until the window says otherwise.
    struct ScreenSize {
        int width = 1080;
        int height = 1920;
    };

    // A part of the screen in pixels, from its lower-left corner (y up).
    struct ScreenRect {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };

    enum class Phase { Input, Tweens, Render };

    Engine() : Engine(Options{}) {}
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Scene& ActiveScene() { return *scene_; }
    RoutineRunner& Routines() { return routines_; }
    TweenEngine& Tweens() { return tweens_; }
    DispatchQueue& Dispatcher() { return dispatcher_; }

    // Runs one frame.
    void Frame();
    // Runs frames until Quit (or maxFrames); returns the number of frames run.
    std::uint64_t Run(std::optional<std::uint64_t> maxFrames = std::nullopt);

    // The quit notification reaches every component at the end of the frame, then Run returns.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

    // Time of the current frame.
    std::uint64_t FrameCount() const { return frame_; }
    float DeltaTime() const { return static_cast<float>(delta_ * timeScale_); }
    float UnscaledDeltaTime() const { return static_cast<float>(delta_); }
    double Time() const { return time_; }
    double RealtimeSinceStartup() const { return realTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    void SetFixedFrameTime(double seconds) { options_.fixedFrameTime = seconds; }
    bool Headless() const { return options_.headless; }

    // Display and power settings.
    RefreshRate DisplayRefreshRate() const { return refreshRate_; }
    void SetDisplayRefreshRate(RefreshRate rate) { refreshRate_ = rate; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int VSyncCount() const { return vSyncCount_; }
    void SetVSyncCount(int count) { vSyncCount_ = count; }
    int SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }

    ScreenSize Screen() const { return screen_; }
    void SetScreen(ScreenSize size) { screen_ = size; }
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
    // The part of the screen clear of notches and rounded corners; the whole screen unless set.
    ScreenRect SafeArea() const;
    void SetSafeArea(std::optional<ScreenRect> area) { safeArea_ = area; }

    // What Run does after each frame: a window waits there for its next event or the display's
    // refresh. Without one, a windowed engine keeps the target frame rate and a headless one goes on.
    using FramePacer = std::function<void(std::chrono::steady_clock::time_point frameStart)>;
    void SetFramePacer(FramePacer pacer) { pacer_ = std::move(pacer); }
    // The time one frame has: from the target frame rate, else the display's refresh.
    std::chrono::steady_clock::duration FrameInterval() const;

    // Hooks for the input, tween and render steps of the frame; the id removes one.
    using HookId = std::uint64_t;
    HookId AddPhaseHook(Phase phase, std::function<void()> hook);
    void RemovePhaseHook(HookId id);

    // Where the engine reports an exception caught in a callback, routine or dispatched action.
    // The default writes it to the engine log.
    void SetExceptionReporter(std::function<void(const std::exception&)> reporter);
    void Report(std::exception_ptr error);

    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

private:
    void AdvanceTime();
    void RunHooks(Phase phase);
    void UpdateComponents();
    template <typename F>
    void Guarded(F&& call);
    void DeliverQuit();

    Options options_;
    std::unique_ptr<Scene> scene_;
    RoutineRunner routines_;
    TweenEngine tweens_;
    DispatchQueue dispatcher_;
    struct Hook {
        HookId id;
        Phase phase;
        std::function<void()> call;
    };
    std::vector<Hook> hooks_;
    HookId nextHook_ = 1;
    std::function<void(const std::exception&)> reporter_;
    FramePacer pacer_;

    std::uint64_t frame_ = 0;
    double delta_ = 0;
    double time_ = 0;
    double realTime_ = 0;
    float timeScale_ = 1.0f;
    std::chrono::steady_clock::time_point lastFrame_;
    RefreshRate refreshRate_{};
    ScreenSize screen_{};
    std::optional<ScreenRect> safeArea_;
    float fixedDeltaTime_ = kFixedDeltaTime;
    int targetFrameRate_ = -1;
    int vSyncCount_ = 1;
    int sleepTimeout_ = 0;
    bool quitRequested_ = false;
    bool quitDelivered_ = false;
    std::thread::id mainThread_;
};

}  // namespace Pellagon::Platform
