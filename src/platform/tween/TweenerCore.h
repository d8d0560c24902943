#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"

namespace Pellagon::Platform {

// A tween of one value over a duration with an easing; the typed part is ValueTween<T>.
class TweenerCore : public TweenCore {
public:
    explicit TweenerCore(double seconds) : duration(seconds) {}

    double duration;
    Ease ease = Easing::Default;
    bool relative = false;  // the end is an offset from the start value
    bool snapping = false;  // values are rounded to whole units

    double LoopDuration() const override { return duration; }

    // Jumps to the end value at once and plays back to the present one.
    virtual void From(bool relativeFrom) = 0;

protected:
    // Writes the value at a progress of 0..1 before easing; at 1 exactly the end value.
    virtual void Apply(double progress) = 0;

    void RenderLocal(double, double to, bool forward, bool, bool) override;
    void RewindContent() override { Apply(0); }
    void FastForwardContent() override { Apply(1); }
};

}  // namespace Pellagon::Platform
