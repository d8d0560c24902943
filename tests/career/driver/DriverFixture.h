#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "CareerDriver.h"
#include "foundation/config/AppSettings.h"
#include "platform/AppPaths.h"
#include "platform/net/HttpTransport.h"
#include "services/http/ServicesTransport.h"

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

    // The headless career reads the resources through a folder of links that its first run makes.
    // Its settings link becomes a file with these settings changed and loopback HTTP allowed, and
    // the channel starts afresh, towards loopback servers only.
    static void PointLinkedSettings(const nlohmann::json& changes) {
        const std::filesystem::path settingsFile = LinkedSettingsFile();
        nlohmann::json settings = nlohmann::json::parse(std::ifstream(settingsFile));
        settings.update(changes);
        settings["allowLoopbackHttp"] = true;
        std::filesystem::remove(settingsFile);
        std::ofstream(settingsFile) << settings.dump();
        AppSettings::Reload();
        auto options = ServicesTransport::OptionsFromSettings();
        options.loopbackOnly = true;
        ServicesTransport::Install(std::make_unique<Platform::Net::HttpTransport>(std::move(options)));
    }
    // The shipped settings linked back and no channel, for the next career of the process.
    static void RestoreLinkedSettings() {
        const std::filesystem::path settingsFile = LinkedSettingsFile();
        std::filesystem::remove(settingsFile);
        std::filesystem::create_symlink(Platform::AppPaths::SourceDir() / "resources/settings.json", settingsFile);
        AppSettings::Reload();
        ServicesTransport::Install(nullptr);
    }
    static std::filesystem::path LinkedSettingsFile() { return Platform::AppPaths::ResourcesDir() / "settings.json"; }

    // One folder per test and process: two runs of the tests at once (a release and a sanitizer
    // build) never share one, and a parameterised test's name gives one folder, not two.
    static std::filesystem::path Root() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ranges::replace(name, '/', '-');
        return std::filesystem::temp_directory_path() /
               ("pellagon-driver-" + std::to_string(::getpid()) + "-" + name);
    }
    std::filesystem::path root_ = Root();
};

}  // namespace Pellagon::CareerRun::Testing
