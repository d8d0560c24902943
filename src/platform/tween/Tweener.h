#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Pellagon::Platform {

class TweenerCore;

// A handle on a tween of one value (see TweenEngine::To).
class Tweener : public TweenSetup<Tweener> {
public:
    Tweener() = default;

    Tweener& SetEase(Ease ease);
    // Turns it into a From tween: the value jumps to the given end at once and plays back to the
    // value it had. Relative: the jump is by the given end, from the present value.
    Tweener& From(bool relative = false);
    // The given end is an offset from the value the tween starts from.
    Tweener& SetRelative(bool relative = true);
    // Rounds the values on the way to whole units.
    Tweener& SetSnapping(bool snapping = true);

private:
    friend class TweenEngine;
    explicit Tweener(std::weak_ptr<TweenCore> core) : TweenSetup(std::move(core)) {}
    std::shared_ptr<TweenerCore> Value() const;
};

}  // namespace Pellagon::Platform
