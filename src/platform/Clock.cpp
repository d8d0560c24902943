/*
 * Answers each time query from one process-wide source that SetSource can swap while other threads
 * are reading. A query takes its own shared_ptr to the current source by an atomic load, so a
 * source replaced in mid-call lives until that call returns.
 */
#include "platform/Clock.h"

#include <atomic>
#include <ctime>

namespace Pellagon::Platform {
namespace {

class SystemClock : public ClockSource {
public:
    std::chrono::system_clock::time_point UtcNow() const override {
        return std::chrono::system_clock::now();
    }
    std::chrono::seconds LocalOffset() const override {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return std::chrono::seconds{local.tm_gmtoff};
    }
    std::int64_t TickMillis() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

std::shared_ptr<ClockSource> SystemSource() {
    static auto source = std::make_shared<SystemClock>();
    return source;
}

std::shared_ptr<ClockSource>& Current() {
    static std::shared_ptr<ClockSource> source = SystemSource();
    return source;
}

std::shared_ptr<ClockSource> Load() { return std::atomic_load(&Current()); }

}  // namespace

std::chrono::system_clock::time_point Clock::UtcNow() { return Load()->UtcNow(); }

std::chrono::system_clock::time_point Clock::LocalNow() {
    // Both reads go to one source: loading twice could straddle a SetSource and add one clock's
    // offset to another's time. With UTC at 23:30 and an offset of 3600 s, the sum reads 00:30 of
    // the next day.
    auto source = Load();
    return source->UtcNow() + source->LocalOffset();
}

std::chrono::seconds Clock::LocalOffset() { return Load()->LocalOffset(); }

std::int64_t Clock::TickMillis() { return Load()->TickMillis(); }

void Clock::SetSource(std::shared_ptr<ClockSource> source) {
    std::atomic_store(&Current(), source ? std::move(source) : SystemSource());
}

}  // namespace Pellagon::Platform
