#pragma once

#include "platform/tween/Tween.h"

#include <functional>
#include <optional>

namespace Pellagon::Platform {

class SequenceCore;

// A handle on a timeline of tweens, intervals and callbacks (see TweenEngine::NewSequence). Steps
// are added before it first plays; a step added becomes part of the sequence (a nested sequence
// is one step) and its own delay moves it along the timeline.
class Sequence : public TweenSetup<Sequence> {
public:
    Sequence() = default;

    // After the present end of the timeline.
    Sequence& Append(const Tween& step);
    // Together with the step added last (a callback or an interval counts).
    Sequence& Join(const Tween& step);
    // At `at` seconds from the start of the timeline.
    Sequence& Insert(float at, const Tween& step);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    friend class TweenEngine;
    explicit Sequence(std::weak_ptr<TweenCore> core) : TweenSetup(std::move(core)) {}
    // The sequence while steps may still be added; nullptr (and a log line naming `what`) after.
    std::shared_ptr<SequenceCore> Editable(std::string_view what) const;
    Sequence& Place(std::string_view what, std::optional<double> at, const Tween& step);
};

}  // namespace Pellagon::Platform
