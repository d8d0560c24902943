#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace Pellagon::Platform {

// Where the system reads the time. Tests install a FixedClock; the game keeps the real one.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    // Offset of the device's local time from UTC.
    virtual std::chrono::seconds LocalOffset() const = 0;
    // Milliseconds of the system's tick counter (monotonic, arbitrary origin).
    virtual std::int64_t TickMillis() const = 0;
};

class Clock {
public:
    static std::chrono::system_clock::time_point UtcNow();
    static std::chrono::system_clock::time_point LocalNow();
    static std::chrono::seconds LocalOffset();
    static std::int64_t TickMillis();

    // Test seam: nullptr restores the real clock.
    static void SetSource(std::shared_ptr<ClockSource> source);
};

// A clock that stands still until a test moves it.
class FixedClock : public ClockSource {
public:
    explicit FixedClock(std::chrono::system_clock::time_point utc,
                        std::chrono::seconds localOffset = std::chrono::seconds{0})
        : utc_(utc), offset_(localOffset) {}

    std::chrono::system_clock::time_point UtcNow() const override { return utc_; }
    std::chrono::seconds LocalOffset() const override { return offset_; }
    std::int64_t TickMillis() const override { return ticks_; }

    void Advance(std::chrono::milliseconds by) {
        utc_ += by;
        ticks_ += by.count();
    }
    void SetUtc(std::chrono::system_clock::time_point utc) { utc_ = utc; }

private:
    std::chrono::system_clock::time_point utc_;
    std::chrono::seconds offset_;
    std::int64_t ticks_ = 0;
};

}  // namespace Pellagon::Platform
