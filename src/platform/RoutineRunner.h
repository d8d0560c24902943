#pragma once

#include "platform/Routine.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Pellagon::Platform {

class Component;
using RoutineId = std::uint64_t;

// The engine's list of running routines, each owned by a component (or by nobody). A routine's
// exception goes to the handler and ends only that routine.
class RoutineRunner {
public:
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    explicit RoutineRunner(ErrorHandler onError) : onError_(std::move(onError)) {}

    // Runs it up to its first wait; 0 when it ended there and then.
    RoutineId Start(const Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    void Clear();

    void Step(const FrameTime& time);
    std::size_t Count() const;

private:
    struct Entry {
        RoutineId id;
        const Component* owner;
        Routine routine;
        bool stopped = false;
    };
    // Fails the routine's step into the handler; true when the routine is over.
    bool StepOne(Entry& entry, const FrameTime& time);
    template <class Match>
    void StopWhere(Match&& match);
    void RemoveStopped();

    ErrorHandler onError_;
    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
    int stepping_ = 0;
};

}  // namespace Pellagon::Platform
