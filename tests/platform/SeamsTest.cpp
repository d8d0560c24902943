// Clocks, random sources and device facts, with the seams tests use.
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/CrashReporter.h"
#include "platform/Device.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <thread>

namespace Pellagon::Platform {
namespace {

TEST(SeamsTest, FixedClockReplacesTheRealOneUntilRestored) {
    using namespace std::chrono;
    auto start = sys_days{year{2026} / 3 / 1};
    // Eight hours is the offset from UTC to local time, which shows up in LocalNow below. The tick
    // count starts at zero with the clock, so it equals the time advanced.
    auto fixed = std::make_shared<FixedClock>(start, hours{8});
    Clock::SetSource(fixed);
    fixed->Advance(milliseconds{1500});
    EXPECT_EQ(Clock::UtcNow(), start + milliseconds{1500});
    EXPECT_EQ(Clock::LocalNow(), start + milliseconds{1500} + hours{8});
    EXPECT_EQ(Clock::TickMillis(), 1500);
    // The source is global, so null has to put the real clock back before later tests read it.
    Clock::SetSource(nullptr);
    EXPECT_GT(Clock::UtcNow(), start);
}

TEST(SeamsTest, TestSeedRepeatsAndRangesKeepTheirBounds) {
    Random::SetTestSeed(42);
    auto first = Random::NewGenerator()();
    Random::SetTestSeed(42);
    EXPECT_EQ(Random::NewGenerator()(), first);
    for (int i = 0; i < 1000; ++i) {
        // The integer range leaves out its upper bound, so 3 to 4 can give only 3; the float range
        // may reach its upper bound.
        EXPECT_EQ(Random::Range(3, 4), 3);
        float f = Random::Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    // Ends the repeatable sequence for the tests that follow; seeds then differ from call to call.
    Random::SetTestSeed(std::nullopt);
    EXPECT_NE(Random::NewSeed(), Random::NewSeed());
}

TEST(SeamsTest, DeviceFactsComeFromSettingsAndTheDataFolder) {
    Testing::TempDir dir;
    AppPaths::SetDataDir(dir.Path());
    // The settings are read again after each change of folder, so that they come from the new
    // place.
    Settings::Reload();
    Settings::SetString(Device::kDeviceCountryKey, "br");
    // Stored in lower case, returned in upper case.
    EXPECT_EQ(Device::CountryCode(), "BR");
    std::string id = Device::UniqueId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Device::UniqueId(), id);
    Device::SetClipboard("copied");
    EXPECT_EQ(Device::Clipboard(), "copied");
    EXPECT_FALSE(Device::SystemLanguage().empty());
    AppPaths::SetDataDir(std::nullopt);
    Settings::Reload();
}

TEST(SeamsTest, CrashReporterIsSafeFromManyThreads) {
    CrashReporter::Reset();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 250; ++i) {
                CrashReporter::Log("line");
                CrashReporter::SetCustomKey("key" + std::to_string(t), std::to_string(i));
            }
        });
    for (auto& thread : threads)
        thread.join();
    // 4 threads times 250 lines: none may be lost or dropped. Each thread writes its own key,
    // whose last value is 249.
    EXPECT_EQ(CrashReporter::LogLines().size(), 1000u);
    EXPECT_EQ(CrashReporter::CustomKeys().at("key3"), "249");
    CrashReporter::Reset();
}

}  // namespace
}  // namespace Pellagon::Platform
