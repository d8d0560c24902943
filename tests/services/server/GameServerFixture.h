#pragma once

// The command channel against its fake game server on 127.0.0.1 over HTTPS with a trusted test
// certificate: the settings file pointing at it, the device's user id, a loaded role, the shipped
// configuration (for the ids of mail rewards) and a fixed UTC clock for the mail gap.
#include "career/GameManager.h"
#include "fakes/services/FakeGameServer.h"
#include "fakes/services/ServicesLoop.h"
#include "fakes/services/TestCertificate.h"
#include "foundation/config/AppSettings.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/core/CoreTexts.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/startup/PlayerPrefsIds.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/CrashReporter.h"
#include "platform/EngineLog.h"
#include "platform/Settings.h"
#include "services/ServicesTexts.h"
#include "services/server/EmailManager.h"
#include "services/server/ServerValidator.h"
#include "state/DataManager.h"
#include "services/EverythingLogged.h"
#include "support/ShippedConfiguration.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>

namespace Pellagon::Testing {

class GameServerFixture : public ::testing::Test {
protected:
    static constexpr std::string_view kKey = "fixture-sign-k16";
    static constexpr std::string_view kUserId = "user-secret-7";

    GameServerFixture() {
        Platform::EngineLog::SetStderrEnabled(false);
        Platform::EngineLog::ClearRecent();
        Platform::CrashReporter::Reset();
        CrashLogManager::Destroy();
        Platform::Clock::SetSource(clock_);
        Platform::AppPaths::SetDataDir(data_.Path());
        Platform::Settings::Reload();
        Platform::Settings::SetString(PlayerPrefsIds::UserId, std::string(kUserId));
        GameLogic::GameManager::Destroy();
        ServerValidator::Destroy();
        EmailManager::Destroy();
        loop_.emplace();
        if (!ConfigurationLoaded())
            LoadShippedConfiguration(loop_->engine);
        UseServer(https_.Url());
        Data::DataManager::Instance().RoleData = std::make_shared<Data::RoleData>();
    }

    ~GameServerFixture() override {
        loop_.reset();
        ServerValidator::Destroy();
        EmailManager::Destroy();
        Data::DataManager::Destroy();
        GameLogic::GameManager::Destroy();
        Platform::Clock::SetSource(nullptr);
        Platform::Settings::DeleteAll();
        Platform::AppPaths::SetDataDir(std::nullopt);
        Platform::AppPaths::SetResourcesDir(std::nullopt);
        Platform::Settings::Reload();
        AppSettings::Reload();
        Platform::EngineLog::SetStderrEnabled(true);
    }

    static bool ConfigurationLoaded() {
        try {
            return ConfigManger::Instance().GetConfResourceById(ConfResourceEnum::MONEY) != nullptr;
        } catch (const std::exception&) {
            return false;
        }
    }

    // Points the channel at url with the key; the transport trusts the test certificate unless
    // told otherwise. Takes effect for a channel made afresh.
    void UseServer(const std::string& url, std::string_view key = kKey, bool trustCertificate = true) {
        nlohmann::json settings{{"gameServerEndpoint", url},
                                {"gameServerKey", key},
                                {"allowLoopbackHttp", true},
                                {"httpCaFile", trustCertificate ? certificate_.PemFile().string() : ""}};
        std::ofstream(resources_.Path() / "settings.json") << settings.dump();
        Platform::AppPaths::SetResourcesDir(resources_.Path());
        AppSettings::Reload();
        ServerValidator::Destroy();
        if (loop_)
            ServicesLoop::InstallTransport();
    }

    // Runs frames until every request has been answered and the answers have run.
    void Settle() {
        ASSERT_TRUE(loop_->RunUntil([] { return ServicesTransport::Get().Pending() == 0; }));
        loop_->RunFor(std::chrono::milliseconds(20));
    }

    static FakeGameServer::Mail Mail(int id, int state, long long sendTime, std::string reward = "") {
        return {id, "title " + std::to_string(id), "text " + std::to_string(id), state, std::move(reward), sendTime,
                sendTime + 7 * 24 * 3600};
    }

    static std::vector<int> Ids(const std::vector<EmailData>& mails) {
        std::vector<int> ids;
        for (const EmailData& mail : mails)
            ids.push_back(mail.id);
        return ids;
    }

    // Lines of the engine log that hold the text, without the crash report's echo of an error.
    static int LinesWith(std::string_view text) {
        int count = 0;
        for (const std::string& line : Platform::EngineLog::RecentLines())
            count += line.find(text) != std::string::npos && line.find(CoreTexts::CrashExceptionText) == std::string::npos;
        return count;
    }

    ServerValidator& validator() { return ServerValidator::Instance(); }

    TempDir resources_;
    TempDir data_;
    TestCertificate certificate_{resources_.Path() / "server.pem"};
    FakeGameServer https_{std::string(kKey), certificate_};
    std::shared_ptr<Platform::FixedClock> clock_ =
        std::make_shared<Platform::FixedClock>(std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000)));
    std::optional<ServicesLoop> loop_;
};

}  // namespace Pellagon::Testing
