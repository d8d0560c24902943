/*
 * Owns the tweens that stand alone and advances them once per Step. New ones come in through
 * Adopt, which hands out weak handles and keeps the strong pointer here. While stepping_ is set
 * the main list is neither grown nor shrunk; arrivals wait in added_, and Compact merges them and
 * drops the dead afterwards.
 */
#include "platform/tween/TweenEngine.h"

#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenTexts.h"

#include <fmt/format.h>

#include <algorithm>

namespace Pellagon::Platform {
namespace {

// A tween placed in a sequence stops standing, so Compact lets go of it and the sequence's own
// pointer keeps it alive.
bool Standing(const TweenCore& tween) { return tween.Active() && !tween.InSequence(); }

}  // namespace

TweenEngine::TweenEngine(ErrorHandler onError) : onError_(std::move(onError)) {}

TweenEngine::~TweenEngine() = default;

TweenEngine& TweenEngine::Current() { return Engine::Current().Tweens(); }

double TweenEngine::Seconds(float seconds) {
    if (seconds >= 0)
        return seconds;
    EngineLog::Warning(fmt::format(fmt::runtime(TweenTexts::Negative), "duration", seconds));
    return 0;
}

// A tween made by a callback during a step lands in added_ and first advances in the next step.
std::weak_ptr<TweenCore> TweenEngine::Adopt(std::shared_ptr<TweenCore> core) {
    std::weak_ptr<TweenCore> handle = core;
    (stepping_ ? added_ : tweens_).push_back(std::move(core));
    return handle;
}

Sequence TweenEngine::NewSequence() { return Sequence(Adopt(std::make_shared<SequenceCore>())); }

// A timeline of one interval with the callback at its end. With 0 seconds it has no length, and
// the callback runs on the first step.
Sequence TweenEngine::DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
    return NewSequence()
        .AppendInterval(static_cast<float>(Seconds(seconds)))
        .AppendCallback(std::move(callback))
        .SetIgnoreTimeScale(ignoreTimeScale);
}

std::vector<std::shared_ptr<TweenCore>> TweenEngine::Matching(const TweenTarget& target) const {
    std::vector<std::shared_ptr<TweenCore>> found;
    if (!target.IsSet())
        return found;
    // Both lists are searched, so tweens made earlier in the current step are found too.
    for (const auto* list : {&tweens_, &added_})
        for (const auto& tween : *list)
            if (Standing(*tween) && tween->target == target)
                found.push_back(tween);
    return found;
}

int TweenEngine::Kill(const TweenTarget& target, bool complete) {
    // Collected first: a completion may start new tweens.
    auto found = Matching(target);
    for (auto& tween : found) {
        if (complete)
            tween->Finish();
        tween->Kill();
    }
    // Counts the tweens matched at the start, including one that the completion of another has
    // killed meanwhile.
    return static_cast<int>(found.size());
}

bool TweenEngine::IsTweening(const TweenTarget& target) const { return !Matching(target).empty(); }

void TweenEngine::KillAll() {
    auto all = tweens_;
    all.insert(all.end(), added_.begin(), added_.end());
    // A sequence passes the kill on to its steps. During a step the Compact below does nothing,
    // and the one that closes Step removes them.
    for (auto& tween : all)
        tween->Kill();
    Compact();
}

std::size_t TweenEngine::ActiveCount() const {
    auto standing = [](const auto& list) {
        return std::count_if(list.begin(), list.end(), [](const auto& t) { return Standing(*t); });
    };
    return static_cast<std::size_t>(standing(tweens_) + standing(added_));
}

void TweenEngine::Step(double scaledSeconds, double unscaledSeconds) {
    stepping_ = true;
    // Tweens made during the step go to added_, so this list stays put while it is walked.
    for (std::size_t i = 0; i < tweens_.size(); ++i)
        StepOne(*tweens_[i], scaledSeconds, unscaledSeconds);
    // Must be cleared before Compact, which returns at once while it is set.
    stepping_ = false;
    Compact();
}

void TweenEngine::StepOne(TweenCore& tween, double scaledSeconds, double unscaledSeconds) {
    // A callback earlier in the same step may have killed this tween or put it in a sequence.
    if (!Standing(tween))
        return;
    // A tween whose target is gone is killed without running its completion.
    if (tween.target.IsSet() && !tween.target.Alive()) {
        tween.Kill();
        return;
    }
    try {
        tween.Step(tween.ignoreTimeScale ? unscaledSeconds : scaledSeconds);
    } catch (...) {
        // An exception thrown by a callback ends this tween alone. It is killed before the handler
        // hears of it, and the walk goes on with the next one.
        tween.Kill();
        if (onError_)
            onError_(std::current_exception());
    }
}

void TweenEngine::Compact() {
    // KillAll can be called from a callback in mid-step, and erasing then would shift the list
    // under the loop in Step.
    if (stepping_)
        return;
    std::erase_if(tweens_, [](const auto& t) { return !Standing(*t); });
    for (auto& tween : added_)
        if (Standing(*tween))
            tweens_.push_back(std::move(tween));
    added_.clear();
}

}  // namespace Pellagon::Platform
