#pragma once

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/ValueTween.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Pellagon::Platform {

// The running tweens, stepped once a frame in the engine's tween phase by scaled frame time (or
// unscaled, for tweens that ignore the time scale). A tween runs from the first step after it is
// made; every tween can be registered under a target, by which it is killed and queried. A tween
// whose target is destroyed stops silently.
class TweenEngine {
public:
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    // A callback or setter that throws stops its tween; the error goes to the handler.
    explicit TweenEngine(ErrorHandler onError = {});
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;
    ~TweenEngine();

    // The running engine's tweens.
    static TweenEngine& Current();

    // A tween of a value through its getter and setter to `end` over `seconds`, out-quad unless
    // eased otherwise. The value type is that of `end`: float, int, int64_t, Vector2, Vector3 or
    // Color.
    template <Tweenable T, class Getter, class Setter>
    Tweener To(Getter&& getter, Setter&& setter, T end, float seconds) {
        auto core = std::make_shared<ValueTween<T>>(std::function<T()>(std::forward<Getter>(getter)),
                                                    std::function<void(T)>(std::forward<Setter>(setter)), end,
                                                    Seconds(seconds));
        return Tweener(Adopt(std::move(core)));
    }

    Sequence NewSequence();
    // Runs `callback` once after `seconds`.
    Sequence DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = false);

    // Kills every tween registered under the target, where it stands or first completed (its
    // completion then runs); returns how many. Tweens inside a sequence answer to their sequence.
    int Kill(const TweenTarget& target, bool complete = false);
    bool IsTweening(const TweenTarget& target) const;
    void KillAll();
    // Live tweens and sequences that stand alone.
    std::size_t ActiveCount() const;

    void Step(double scaledSeconds, double unscaledSeconds);

private:
    static double Seconds(float seconds);
    std::weak_ptr<TweenCore> Adopt(std::shared_ptr<TweenCore> core);
    std::vector<std::shared_ptr<TweenCore>> Matching(const TweenTarget& target) const;
    void StepOne(TweenCore& tween, double scaledSeconds, double unscaledSeconds);
    void Compact();

    ErrorHandler onError_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<std::shared_ptr<TweenCore>> added_;  // made while stepping: they run from the next step
    bool stepping_ = false;
};

}  // namespace Pellagon::Platform
