/*
 * Moves a playhead, kept as a pass number and the seconds into that pass, and has the subclass
 * render each stretch it crosses. Step spends the delay and calls Goto, while a sequence calls
 * Goto on its steps directly. Callbacks may kill or restart the tween at many points, so active_
 * is read again after they may have run.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <limits>

namespace Pellagon::Platform {

double TweenCore::FullDuration() const {
    double pass = LoopDuration();
    // Zero length wins over endless: such a tween lasts 0, not infinity.
    if (pass <= kEpsilon)
        return 0;
    return loops < 0 ? std::numeric_limits<double>::infinity() : pass * loops;
}

void TweenCore::Step(double seconds) {
    if (!active_ || paused_ || complete_)
        return;
    if (delayLeft_ < 0)
        delayLeft_ = delay;
    if (delayLeft_ > 0) {
        delayLeft_ -= seconds;
        if (delayLeft_ > kEpsilon)
            return;
        // What the frame has left after the delay goes to the playhead: with 0.1 s of delay left,
        // a 0.25 s frame moves it 0.15 s.
        seconds = std::max(0.0, -delayLeft_);
        delayLeft_ = 0;
    }
    double now = LoopDuration() <= kEpsilon ? 0 : double(pass_) * LoopDuration() + local_;
    Goto(now + seconds, true);
    // Goto itself does not auto-kill, so steps driven by a sequence survive their end and can be
    // rewound for its next pass.
    if (active_ && complete_ && autoKill)
        Kill();
}

void TweenCore::Goto(double time, bool fire) {
    // A sequence moves every step it holds each frame, most of them before their start.
    if (!active_ || (!started_ && time < -kEpsilon))
        return;
    if (target.IsSet() && !target.Alive())
        return;
    if (!started_) {
        started_ = true;
        Startup();
    }
    if (LoopDuration() <= kEpsilon)
        GotoZeroLength(time >= -kEpsilon, fire);
    else
        MoveWithinLoops(time, fire);
}

void TweenCore::MoveWithinLoops(double time, bool fire) {
    const double pass = LoopDuration();
    const double full = FullDuration();
    time = std::clamp(time, 0.0, full);
    bool moved = false;
    // Each turn renders within one pass. With 1 s passes, going from 0 to 2.5 renders 0 to 1, 0 to
    // 1 and 0 to 0.5. At an exact boundary local_ stays at the pass's end, and the next pass is
    // entered only when time goes beyond it, so a finished tween shows its end.
    while (active_) {
        double now = double(pass_) * pass + local_;
        double to;
        if (time > now + kEpsilon) {
            if (local_ >= pass)
                EnterPass(pass_ + 1, true);
            to = std::min(time - double(pass_) * pass, pass);
            // Snapping to the exact length is what lets the local_ >= pass test above see the pass
            // as over.
            if (to > pass - kEpsilon)
                to = pass;
        } else if (time < now - kEpsilon) {
            if (local_ <= 0)
                EnterPass(pass_ - 1, false);
            to = std::max(time - double(pass_) * pass, 0.0);
            if (to < kEpsilon)
                to = 0;
        } else {
            break;
        }
        RenderPass(local_, to, fire);
        local_ = to;
        moved = true;
    }
    if (!active_ || !moved)
        return;
    if (fire && onUpdate)
        onUpdate();
    bool atEnd = loops >= 0 && double(pass_) * pass + local_ >= full - kEpsilon;
    // Moving back from the end clears the flag, so the completion can run again when the end is
    // next reached.
    if (!atEnd)
        complete_ = false;
    else if (!complete_ && active_)
        ReachEnd(fire);
}

void TweenCore::GotoZeroLength(bool reached, bool fire) {
    // With no length there are just two places to be, before and after, and complete_ tells which.
    if (reached == complete_)
        return;
    RenderLocal(0, 0, reached, fresh_, fire);
    fresh_ = false;
    if (!active_)
        return;
    if (!reached) {
        complete_ = false;
        return;
    }
    if (fire && onUpdate)
        onUpdate();
    if (active_)
        ReachEnd(fire);
}

void TweenCore::EnterPass(std::int64_t pass, bool forward) {
    pass_ = pass;
    local_ = forward ? 0 : LoopDuration();
    // A yoyo pass starts where the last one ended, so its content stays put. It is not marked
    // fresh either, so a callback at the turning point runs once, not twice.
    if (loopType != LoopType::Restart)
        return;
    if (forward)
        RewindContent();
    else
        FastForwardContent();
    fresh_ = true;
}

void TweenCore::RenderPass(double from, double to, bool fire) {
    const double pass = LoopDuration();
    bool mirrored = loopType == LoopType::Yoyo && pass_ % 2 != 0;
    // In the second pass of a 2 s yoyo, 0 to 0.5 is rendered as 2 to 1.5, which is backward.
    double a = mirrored ? pass - from : from;
    double b = mirrored ? pass - to : to;
    RenderLocal(a, b, b >= a, fresh_, fire);
    fresh_ = false;
}

void TweenCore::ReachEnd(bool fire) {
    // Set before the callback, so that a Restart inside it can clear the flag and keep the tween
    // alive.
    complete_ = true;
    if (fire && onComplete)
        onComplete();
}

void TweenCore::Finish() {
    if (!active_ || complete_)
        return;
    delayLeft_ = 0;
    const double pass = LoopDuration();
    if (loops >= 0 || pass <= kEpsilon) {
        Goto(FullDuration(), true);
        return;
    }
    // An endless tween in pass_ 3 with 1 s passes goes to 4. MoveWithinLoops sees no end when
    // loops is negative, so the completion is run from here.
    Goto(double(pass_ + 1) * pass, true);
    if (active_ && !complete_)
        ReachEnd(true);
}

void TweenCore::Restart() {
    if (!active_)
        return;
    // An unstarted tween has nothing to put back. started_ stays set, so Startup does not run
    // again and the first captured start is kept.
    if (started_)
        RewindContent();
    pass_ = 0;
    local_ = 0;
    complete_ = false;
    fresh_ = true;
    paused_ = false;
    delayLeft_ = -1;
}

void TweenCore::Kill() { active_ = false; }

}  // namespace Pellagon::Platform
