#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Pellagon {

// The one thread that plays the rounds of the presses, started with the first round and kept for
// the next: a thread per round cost a clone, a fresh stack and fresh thread buffers every round.
// Rounds run one at a time, in the order handed over; each starts as on a thread of its own (the
// thread's generators made anew). Safe from any thread.
class RoundPressWorker {
public:
    using Ticket = std::uint64_t;

    // The worker of the process.
    static RoundPressWorker& Instance();

    RoundPressWorker() = default;
    // Ends the thread once the rounds handed over have ended.
    ~RoundPressWorker();
    RoundPressWorker(const RoundPressWorker&) = delete;
    RoundPressWorker& operator=(const RoundPressWorker&) = delete;

    // Hands a round over; throws std::system_error, with nothing kept, when the thread cannot start.
    Ticket Run(std::function<void()> round);
    // Returns once the round of the ticket has ended.
    void WaitForEnd(Ticket ticket);
    // Returns once every round handed over has ended, or at the deadline.
    void WaitUntilIdle(std::chrono::steady_clock::time_point deadline);

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> waiting_;
    Ticket handed_ = 0;
    Ticket ended_ = 0;
    bool quitting_ = false;
    std::thread thread_;
};

}  // namespace Pellagon
