#pragma once

#include "platform/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Pellagon::Platform {

// A handle on a tween or sequence. It does not keep the tween alive: once the tween is killed or
// has finished, every call on the handle does nothing and the queries answer false. A tween
// placed in a sequence is driven by it; its own controls then only warn.
class Tween {
public:
    Tween() = default;  // no tween

    bool IsActive() const;   // not killed (a finished tween is killed unless kept)
    bool IsPlaying() const;  // active, not paused (its delay counts as playing)
    // Seconds of one pass, or of every pass (endless: infinity); 0 for a dead handle.
    double Duration(bool includeLoops = true) const;

    // Stops it where it stands, or first jumps it to its end and runs its completion.
    void Kill(bool complete = false) const;
    // Jumps to the end and runs the completion; an endless loop ends with its current pass.
    void Complete() const;
    // Back to the start (delay included) and playing.
    void Restart() const;
    void Pause() const;
    void Play() const;

protected:
    explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    std::shared_ptr<TweenCore> Core() const { return core_.lock(); }
    // The tween when it can be controlled on its own; a sequenced one warns naming `what`.
    std::shared_ptr<TweenCore> Standalone(std::string_view what) const;

    void SetDelayCore(float seconds) const;
    void SetLoopsCore(int loops, LoopType type) const;
    void SetTargetCore(const TweenTarget& target) const;
    void SetIgnoreTimeScaleCore(bool ignore) const;
    void SetAutoKillCore(bool autoKill) const;
    void OnUpdateCore(std::function<void()> callback) const;
    void OnCompleteCore(std::function<void()> callback) const;

private:
    friend class Sequence;
    std::weak_ptr<TweenCore> core_;
};

// The settings every tween and sequence takes, chained on the handle: t.SetDelay(0.2f).SetLoops(-1).
template <class Self>
class TweenSetup : public Tween {
public:
    Self& SetDelay(float seconds) { SetDelayCore(seconds); return Me(); }
    // Passes in all; negative for endless.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) { SetLoopsCore(loops, type); return Me(); }
    Self& SetTarget(const TweenTarget& target) { SetTargetCore(target); return Me(); }
    // Runs on unscaled frame time, so a time scale of 0 does not hold it.
    Self& SetIgnoreTimeScale(bool ignore = true) { SetIgnoreTimeScaleCore(ignore); return Me(); }
    // false: kept when it finishes (so it can be restarted) until it is killed.
    Self& SetAutoKill(bool autoKill) { SetAutoKillCore(autoKill); return Me(); }
    Self& OnUpdate(std::function<void()> callback) { OnUpdateCore(std::move(callback)); return Me(); }
    Self& OnComplete(std::function<void()> callback) { OnCompleteCore(std::move(callback)); return Me(); }

protected:
    using Tween::Tween;

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace Pellagon::Platform
