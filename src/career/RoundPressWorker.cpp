/*
 * Plays rounds one after another on a single thread, which the first hand-over starts. A caller
 * queues a round and receives a ticket, the thread counts finished rounds in ended_, and because
 * the queue is first in, first out, a ticket has ended once ended_ reaches it. One mutex guards
 * the queue, both counters and the quit flag, and one condition variable wakes the thread and its
 * waiters alike.
 */
#include "career/RoundPressWorker.h"

#include <exception>

#include "foundation/core/BaseDebug.h"
#include "sim/SimHelper.h"

namespace Pellagon {

RoundPressWorker& RoundPressWorker::Instance() {
    static RoundPressWorker worker;
    return worker;
}

RoundPressWorker::~RoundPressWorker() {
    {
        std::lock_guard lock(mutex_);
        quitting_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

RoundPressWorker::Ticket RoundPressWorker::Run(std::function<void()> round) {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable())
        thread_ = std::thread([this] { Loop(); });
    waiting_.push_back(std::move(round));
    changed_.notify_all();
    return ++handed_;
}

void RoundPressWorker::WaitForEnd(Ticket ticket) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return ended_ >= ticket; });
}

void RoundPressWorker::WaitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, deadline, [this] { return ended_ == handed_; });
}

void RoundPressWorker::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return quitting_ || !waiting_.empty(); });
        if (waiting_.empty())
            return;
        std::function<void()> round = std::move(waiting_.front());
        waiting_.pop_front();
        // Unlocked while the round plays, so that Run and both waits can take the mutex meanwhile.
        lock.unlock();
        Sim::SimHelper::RenewThreadGenerators();
        try {
            round();
        } catch (const std::exception& error) {
            BaseDebug::LogException(error);
        }
        // What the round holds goes before its end is told: a wait for the end sees it released.
        round = nullptr;
        lock.lock();
        ++ended_;
        changed_.notify_all();
    }
}

}  // namespace Pellagon
