#pragma once

#include "platform/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace Pellagon::Platform {

// A timeline of tweens, nested sequences, intervals and callbacks. Its time runs linearly; each
// step plays where the timeline places it, and a callback runs when the playhead reaches it
// (in either direction, for yoyo loops).
class SequenceCore final : public TweenCore {
public:
    double LoopDuration() const override { return duration_; }

    // Places a step at `at` seconds (its own delay added); the step now belongs to the sequence.
    void Insert(double at, std::shared_ptr<TweenCore> step);
    void InsertCallback(double at, std::function<void()> callback);
    void AppendInterval(double seconds);

    double End() const { return duration_; }
    // Where a join goes: the start of the step added last.
    double LastInsert() const { return lastInsert_; }

    void Kill() override;

protected:
    void RenderLocal(double from, double to, bool forward, bool fresh, bool fire) override;
    void RewindContent() override;
    void FastForwardContent() override;

private:
    struct Entry {
        double at;
        std::shared_ptr<TweenCore> step;  // or a callback
        std::function<void()> callback;
    };
    void Place(Entry entry);
    static bool Reached(double point, double from, double to, bool forward, bool fresh);

    std::vector<Entry> entries_;  // by start time, then in the order added
    double duration_ = 0;
    double lastInsert_ = 0;
};

}  // namespace Pellagon::Platform
