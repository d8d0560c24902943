#include "platform/tween/SequenceCore.h"

#include <algorithm>

namespace Pellagon::Platform {

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> step) {
    at += step->delay;
    step->delay = 0;
    // An endless step would hide the rest of the timeline: inside a sequence it plays once.
    if (step->loops < 0)
        step->loops = 1;
    step->AttachTo(this);
    lastInsert_ = at;
    duration_ = std::max(duration_, at + step->FullDuration());
    Place({at, std::move(step), {}});
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    lastInsert_ = at;
    duration_ = std::max(duration_, at);
    Place({at, nullptr, std::move(callback)});
}

void SequenceCore::AppendInterval(double seconds) {
    lastInsert_ = duration_;
    duration_ += seconds;
}

void SequenceCore::Place(Entry entry) {
    auto after = std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                                  [](double at, const Entry& e) { return at < e.at; });
    entries_.insert(after, std::move(entry));
}

bool SequenceCore::Reached(double point, double from, double to, bool forward, bool fresh) {
    // A point is reached when the playhead lands on it or passes it, not when it leaves it;
    // the beginning of a pass counts as landing.
    if (forward)
        return (point > from + kEpsilon || (fresh && point >= from - kEpsilon)) && point <= to + kEpsilon;
    return (point < from - kEpsilon || (fresh && point <= from + kEpsilon)) && point >= to - kEpsilon;
}

void SequenceCore::RenderLocal(double from, double to, bool forward, bool fresh, bool fire) {
    auto visit = [&](Entry& e) {
        if (e.step) {
            e.step->Goto(to - e.at, fire);
        } else if (fire && e.callback && Reached(e.at, from, to, forward, fresh)) {
            e.callback();
        }
        return Active();  // a callback may have killed the sequence
    };
    if (forward) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (!visit(entries_[i]))
                return;
    } else {
        for (std::size_t i = entries_.size(); i-- > 0;)
            if (!visit(entries_[i]))
                return;
    }
}

void SequenceCore::RewindContent() {
    // Latest first, so where several steps drive one value the earliest start wins.
    for (std::size_t i = entries_.size(); i-- > 0;)
        if (entries_[i].step)
            entries_[i].step->Goto(-1, false);
}

void SequenceCore::FastForwardContent() {
    for (auto& e : entries_)
        if (e.step)
            e.step->Goto(e.step->FullDuration(), false);
}

void SequenceCore::Kill() {
    TweenCore::Kill();
    for (auto& e : entries_)
        if (e.step)
            e.step->Kill();
}

}  // namespace Pellagon::Platform
