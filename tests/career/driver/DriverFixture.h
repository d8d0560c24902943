#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "CareerDriver.h"

namespace Pellagon::CareerRun::Testing {

// A career in a folder of its own under the test's temporary folder, removed after the test
// unless the career broke an invariant (the folder is then named in the failure).
class DriverTest : public ::testing::Test {
protected:
    DriverSettings Settings(std::uint32_t seed, PlayerDuty duty, ConfMatchEnum league) const {
        DriverSettings settings;
        settings.seed = seed;
        settings.duty = duty;
        settings.league = league;
        settings.dataDir = root_ / ("career-" + std::to_string(seed) + "-" + EnumToString(league));
        return settings;
    }
    void TearDown() override {
        if (!HasFailure())
            std::filesystem::remove_all(root_);
    }

    static std::string FaultText(const CareerReport& report) {
        if (!report.fault)
            return "no fault";
        return "seed " + std::to_string(report.seed) + ", round " + std::to_string(report.fault->round) + ", " +
               report.fault->date.ToString() + ": " + report.fault->invariant + " (" + report.fault->detail + ")";
    }

    // The process id keeps two test runs on one machine (two build trees) out of each other's folders.
    std::filesystem::path root_ = std::filesystem::temp_directory_path() /
                                  ("pellagon-driver-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                   "-" + std::to_string(getpid()));
};

// Fewer careers under the sanitizers, which run the game many times slower.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool UnderSanitizer = true;
#else
inline constexpr bool UnderSanitizer = false;
#endif

}  // namespace Pellagon::CareerRun::Testing
