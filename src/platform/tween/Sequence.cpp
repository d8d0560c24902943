/*
 * Turns the chained building calls into edits of a shared SequenceCore. The adding calls ask
 * Editable for the core and, when there is none, return the same handle unchanged, so a chain runs
 * on after a refusal. Tweens go through Place, which checks them before handing their core over to
 * the timeline.
 */
#include "platform/tween/Sequence.h"

#include "platform/EngineLog.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenTexts.h"

#include <fmt/format.h>

namespace Pellagon::Platform {
namespace {

void Warn(std::string_view text, std::string_view what) {
    EngineLog::Warning(fmt::format(fmt::runtime(text), what));
}

double NotNegative(double seconds, std::string_view what) {
    // NaN fails this test too, so it also ends up as 0 and is logged.
    if (seconds >= 0)
        return seconds;
    EngineLog::Warning(fmt::format(fmt::runtime(TweenTexts::Negative), what, seconds));
    return 0;
}

// True when `step` is the sequence or one of the sequences it sits in.
bool Encloses(const TweenCore* step, const TweenCore* sequence) {
    // The walk begins at the sequence itself, so adding a sequence to itself is caught as well.
    // Either case would close a ring of parents that this loop could never leave.
    for (const TweenCore* s = sequence; s != nullptr; s = s->Parent())
        if (s == step)
            return true;
    return false;
}

}  // namespace

std::shared_ptr<SequenceCore> Sequence::Editable(std::string_view what) const {
    auto core = std::static_pointer_cast<SequenceCore>(Core());
    // A dead handle is refused without a log line; only a sequence that has begun to play warns.
    if (!core || !core->Active())
        return nullptr;
    if (core->Started()) {
        Warn(TweenTexts::SequenceStarted, what);
        return nullptr;
    }
    return core;
}

Sequence& Sequence::Place(std::string_view what, std::optional<double> at, const Tween& step) {
    auto sequence = Editable(what);
    if (!sequence)
        return *this;
    auto child = step.Core();
    // The first check that fails gives the one warning, and the timeline stays as it was. A step
    // with a parent is refused because two sequences would move one playhead.
    if (!child || !child->Active())
        Warn(TweenTexts::StepNotLive, what);
    else if (child->InSequence())
        Warn(TweenTexts::StepSequenced, what);
    else if (child->Started())
        Warn(TweenTexts::StepStarted, what);
    else if (Encloses(child.get(), sequence.get()))
        Warn(TweenTexts::StepContainsSequence, what);
    else
        sequence->Insert(at.value_or(sequence->End()), std::move(child));
    return *this;
}

Sequence& Sequence::Append(const Tween& step) { return Place("Append", std::nullopt, step); }

Sequence& Sequence::Join(const Tween& step) {
    auto sequence = Editable("Join");
    // After a 2 s step and AppendInterval(1) the end is 3 but the last insert is 2, so a joined
    // step starts at 2.
    return sequence ? Place("Join", sequence->LastInsert(), step) : *this;
}

Sequence& Sequence::Insert(float at, const Tween& step) {
    return Place("Insert", NotNegative(at, "insert time"), step);
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto sequence = Editable("AppendInterval"))
        sequence->AppendInterval(NotNegative(seconds, "interval"));
    return *this;
}

// A callback takes no time, so a step appended after it starts at the same point.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto sequence = Editable("AppendCallback"))
        sequence->InsertCallback(sequence->End(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (auto sequence = Editable("InsertCallback"))
        sequence->InsertCallback(NotNegative(at, "callback time"), std::move(callback));
    return *this;
}

}  // namespace Pellagon::Platform
