#pragma once

#include <functional>
#include <string>

namespace Pellagon::Platform {

// An animation playing on a figure's track: the entry SetAnimation returns, on which callers
// hang their start and completion actions.
class FigureTrack {
public:
    FigureTrack(std::string animation, double length, bool loop)
        : animation_(std::move(animation)), length_(length), loop_(loop) {}

    const std::string& Animation() const { return animation_; }
    double Length() const { return length_; }
    bool Loop() const { return loop_; }
    // Seconds played, speed applied.
    double Time() const { return time_; }
    // Share of the present pass, 0 to 1 (a finished once animation stays at 1).
    double Phase() const;

    std::function<void()> onStart;
    std::function<void()> onComplete;  // each pass of a loop, or once

private:
    friend class SkeletonFigure;
    std::string animation_;
    double length_;
    bool loop_;
    double time_ = 0;
    bool started_ = false;
    bool completed_ = false;
};

}  // namespace Pellagon::Platform
