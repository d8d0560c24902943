#include "platform/RoutineRunner.h"

#include <algorithm>

namespace Pellagon::Platform {

RoutineId RoutineRunner::Start(const Component* owner, Routine routine) {
    auto entry = std::make_unique<Entry>(Entry{nextId_++, owner, std::move(routine)});
    entry->routine.Begin();
    FrameTime now{Routine::CurrentFrame(), 0, 0};
    if (StepOne(*entry, now))
        return 0;
    RoutineId id = entry->id;
    entries_.push_back(std::move(entry));
    return id;
}

bool RoutineRunner::StepOne(Entry& entry, const FrameTime& time) {
    try {
        return entry.routine.Step(time);
    } catch (...) {
        onError_(std::current_exception());
        return true;
    }
}

void RoutineRunner::Stop(RoutineId id) {
    StopWhere([id](const Entry& entry) { return entry.id == id; });
}

// Every component that is disabled asks this, and most own no routine: only a stop compacts.
void RoutineRunner::StopAll(const Component* owner) {
    StopWhere([owner](const Entry& entry) { return entry.owner == owner; });
}

template <class Match>
void RoutineRunner::StopWhere(Match&& match) {
    bool stopped = false;
    for (auto& entry : entries_)
        if (!entry->stopped && match(*entry))
            entry->stopped = stopped = true;
    if (stopped)
        RemoveStopped();
}

void RoutineRunner::Clear() {
    for (auto& entry : entries_)
        entry->stopped = true;
    RemoveStopped();
}

void RoutineRunner::Step(const FrameTime& time) {
    ++stepping_;
    // Routines started during the step are appended and take their first step next frame.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.stopped && StepOne(entry, time))
            entry.stopped = true;
    }
    --stepping_;
    RemoveStopped();
}

void RoutineRunner::RemoveStopped() {
    // A routine may stop itself or its owner while it runs; its frame is freed after the step.
    if (stepping_ > 0)
        return;
    std::erase_if(entries_, [](const auto& entry) { return entry->stopped; });
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->stopped; }));
}

}  // namespace Pellagon::Platform
