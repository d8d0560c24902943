// A season of the headless career with its events sent to the fake event-log server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "DriverFixture.h"
#include "fakes/services/FakeEventLogServer.h"
#include "foundation/config/AppSettings.h"
#include "platform/AppPaths.h"
#include "platform/net/HttpTransport.h"
#include "services/eventlog/ServerLogManager.h"
#include "services/http/ServicesTransport.h"

namespace Pellagon::CareerRun {
namespace {

namespace fs = std::filesystem;

// Puts the shipped settings back for the next career of the process.
class EventLogCareerTest : public Testing::DriverTest {
protected:
    ~EventLogCareerTest() override {
        const fs::path settingsFile = Platform::AppPaths::ResourcesDir() / "settings.json";
        fs::remove(settingsFile);
        fs::create_symlink(Platform::AppPaths::SourceDir() / "resources/settings.json", settingsFile);
        AppSettings::Reload();
        ServicesTransport::Install(nullptr);
        ServerLogManager::Destroy();
    }
};

// The headless career reads the resources through a folder of links that its first run makes; its
// settings link is swapped for a file naming the server, and the channel starts afresh.
void PointTheCareerAt(const Pellagon::Testing::FakeEventLogServer& server, std::string_view key) {
    const fs::path settingsFile = Platform::AppPaths::ResourcesDir() / "settings.json";
    std::ifstream in(settingsFile);
    nlohmann::json settings = nlohmann::json::parse(in);
    settings["eventLogEndpoint"] = server.Url();
    settings["eventLogKey"] = std::string(key);
    settings["allowLoopbackHttp"] = true;
    fs::remove(settingsFile);
    std::ofstream(settingsFile) << settings.dump();
    AppSettings::Reload();
    auto options = ServicesTransport::OptionsFromSettings();
    options.loopbackOnly = true;
    ServicesTransport::Install(std::make_unique<Platform::Net::HttpTransport>(std::move(options)));
    ServerLogManager::Destroy();
}

TEST_F(EventLogCareerTest, ASeasonLogsNoErrorAndEveryRecordVerifies) {
    DriverSettings first = Settings(4, PlayerDuty::PITCHER, ConfMatchEnum::CLB);
    first.maxRounds = 1;
    CareerDriver(first).Play();  // makes the folder of links

    constexpr std::string_view kKey = "career-key-19-chars";
    Pellagon::Testing::FakeEventLogServer server{std::string(kKey)};
    PointTheCareerAt(server, kKey);
    DriverSettings settings = Settings(5, PlayerDuty::PITCHER, ConfMatchEnum::CLB);
    settings.seasons = 1;
    CareerReport report = CareerDriver(settings).Play();
    EXPECT_FALSE(report.fault.has_value()) << FaultText(report);
    ASSERT_TRUE(server.WaitFor(1));
    for (const auto& arrival : server.Arrivals())
        EXPECT_EQ(arrival.problem, "") << arrival.fields.front();
}

}  // namespace
}  // namespace Pellagon::CareerRun
