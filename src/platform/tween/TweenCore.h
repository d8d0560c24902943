#pragma once

#include "platform/tween/TweenTarget.h"

#include <cstdint>
#include <functional>

namespace Pellagon::Platform {

enum class LoopType {
    Restart,  // every pass plays from the start again
    Yoyo,     // passes alternate forward and back
};

// The shared part of every tween and sequence: timing, loops, callbacks and the playhead.
// Handles point at it weakly; the tween engine owns a tween that stands alone, a sequence owns
// the tweens placed in it. A tween's own time runs from 0 to its full duration (every pass), the
// delay before it.
class TweenCore {
public:
    // A step that comes this close (in seconds) to a point of the timeline has reached it, so
    // summed frame times land on the frame they add up to.
    static constexpr double kEpsilon = 1e-6;

    virtual ~TweenCore() = default;

    TweenTarget target;
    double delay = 0;
    int loops = 1;  // negative: endless
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    bool autoKill = true;  // a finished tween goes away unless its completion restarted it
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    bool Active() const { return active_; }
    bool Started() const { return started_; }
    bool Complete() const { return complete_; }
    bool Paused() const { return paused_; }
    bool InSequence() const { return parent_ != nullptr; }
    const TweenCore* Parent() const { return parent_; }

    // One pass; the full duration counts every pass (endless: infinity).
    virtual double LoopDuration() const = 0;
    double FullDuration() const;

    // Advances a tween that stands alone by a frame's time: the delay first, then the playhead.
    void Step(double seconds);
    // Moves the playhead to `time` of the tween's own time, forward or back, rendering what it
    // passes; callbacks run when `fire`. A time before 0 rewinds a started tween and leaves an
    // unstarted one alone.
    void Goto(double time, bool fire);

    // Jumps to the end and runs the completion; an endless tween ends with its current pass.
    void Finish();
    // Back to the start, delay included, and playing.
    void Restart();
    void SetPaused(bool paused) { paused_ = paused; }
    virtual void Kill();

    void AttachTo(const TweenCore* parent) { parent_ = parent; }

protected:
    // Captures what the tween starts from, the first time it plays.
    virtual void Startup() {}
    // Shows the pass at `to` (seconds into the pass), coming from `from`. `fresh`: the pass has
    // just begun there, so what sits exactly at `from` is reached too.
    virtual void RenderLocal(double from, double to, bool forward, bool fresh, bool fire) = 0;
    // Puts what the tween drives back to the start of a pass, or on to its end, silently.
    virtual void RewindContent() = 0;
    virtual void FastForwardContent() = 0;

private:
    void MoveWithinLoops(double time, bool fire);
    void GotoZeroLength(bool reached, bool fire);
    void EnterPass(std::int64_t pass, bool forward);
    void RenderPass(double from, double to, bool fire);
    void ReachEnd(bool fire);

    const TweenCore* parent_ = nullptr;
    bool active_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool paused_ = false;
    bool fresh_ = true;
    double delayLeft_ = -1;  // negative until the first step reads the delay
    std::int64_t pass_ = 0;
    double local_ = 0;  // seconds into the current pass
};

}  // namespace Pellagon::Platform
