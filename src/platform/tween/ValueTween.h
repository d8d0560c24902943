#pragma once

#include "platform/tween/TweenValue.h"
#include "platform/tween/TweenerCore.h"

#include <functional>
#include <utility>

namespace Pellagon::Platform {

// A tween of a value read and written through a getter and a setter. The start is read when the
// tween first plays (a From tween fixes both ends when it is made); the last step writes the end
// value itself, so integer tweens of any size end exactly.
template <Tweenable T>
class ValueTween final : public TweenerCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, double seconds)
        : TweenerCore(seconds), get_(std::move(getter)), set_(std::move(setter)), end_(end) {}

    void From(bool relativeFrom) override {
        T now = get_();
        start_ = relativeFrom ? TweenValue<T>::Add(now, end_) : end_;
        end_ = now;
        endsFixed_ = true;
        set_(start_);
    }

protected:
    void Startup() override {
        if (endsFixed_)
            return;
        start_ = get_();
        if (relative)
            end_ = TweenValue<T>::Add(start_, end_);
    }

    void Apply(double progress) override {
        if (target.IsSet() && !target.Alive())
            return;
        if (progress >= 1) {
            set_(end_);
            return;
        }
        T value = TweenValue<T>::Lerp(start_, end_, Easing::Evaluate(ease, progress));
        set_(snapping ? TweenValue<T>::Snap(value) : value);
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
    bool endsFixed_ = false;
};

}  // namespace Pellagon::Platform
