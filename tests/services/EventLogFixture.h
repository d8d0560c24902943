#pragma once

// The event log against its fake server: a headless frame clock of quarter seconds, the settings
// file pointing at the server, the device's user id and a loaded role whose abilities the test sets.
#include "career/GameManager.h"
#include "fakes/ManagerFakes.h"
#include "fakes/ScopedFill.h"
#include "fakes/services/FakeEventLogServer.h"
#include "fakes/services/ServicesLoop.h"
#include "foundation/config/AppSettings.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/PlayerPrefsIds.h"
#include "foundation/util/hollin/Platform.h"
#include "platform/AppPaths.h"
#include "platform/CrashReporter.h"
#include "platform/Device.h"
#include "platform/EngineLog.h"
#include "platform/Settings.h"
#include "services/IpCountryLookup.h"
#include "services/ReportLogManager.h"
#include "services/eventlog/ServerLogManager.h"
#include "state/DataManager.h"
#include "state/StatePorts.h"
#include "services/EverythingLogged.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <thread>

namespace Pellagon::Testing {

// Abilities by id with their levels, in the order given.
class LeveledAbilities : public FakeAbilityManager {
public:
    std::vector<std::pair<ConfAbilityEnum, int>> levels;
    std::vector<UserAbility> GetAbilityList() override {
        std::vector<UserAbility> list;
        for (auto [id, level] : levels) {
            UserAbility ability;
            ability.Id = id;
            ability.Level = level;
            list.push_back(ability);
        }
        return list;
    }
};

class EventLogFixture : public ::testing::Test {
protected:
    static constexpr std::string_view kKey = "fixture-key-19chars";
    static constexpr double kFrameSeconds = 0.25;

    explicit EventLogFixture(double frameSeconds = kFrameSeconds) : frameSeconds_(frameSeconds) {
        Platform::EngineLog::SetStderrEnabled(false);
        Platform::EngineLog::ClearRecent();
        Platform::CrashReporter::Reset();
        Platform::AppPaths::SetDataDir(data_.Path());
        Platform::Settings::Reload();
        Platform::Settings::SetString(PlayerPrefsIds::UserId, "user-1");
        GameLogic::GameManager::Destroy();
        ServerLogManager::Destroy();
        ReportLogManager::Destroy();
        CrashLogManager::Destroy();
        IpCountryLookup::CountryCode(std::string("JP"));
        UseSettings({{"eventLogEndpoint", server_.Url()}, {"eventLogKey", kKey}});
        loop_.emplace([](auto&) {}, Platform::Engine::Options{.headless = true, .fixedFrameTime = frameSeconds});
        loop_->engine.ActiveScene().CreateObject("game").AddComponent<GameManager>();
    }

    ~EventLogFixture() override {
        loop_.reset();
        ServerLogManager::Destroy();
        ReportLogManager::Destroy();
        Data::DataManager::Destroy();
        GameLogic::GameManager::Destroy();
        Platform::Settings::DeleteAll();
        Platform::AppPaths::SetDataDir(std::nullopt);
        Platform::AppPaths::SetResourcesDir(std::nullopt);
        Platform::Settings::Reload();
        AppSettings::Reload();
        Platform::EngineLog::SetStderrEnabled(true);
    }

    void UseSettings(nlohmann::json settings) {
        settings["allowLoopbackHttp"] = true;
        settings["httpCaFile"] = "";
        settings["ipCountryEndpoint"] = "";
        std::ofstream(resources_.Path() / "settings.json") << settings.dump();
        Platform::AppPaths::SetResourcesDir(resources_.Path());
        AppSettings::Reload();
    }

    // A role on the given day, with an account of that many rebirths.
    void LoadRole(Date today, int rebirthCount = 0) {
        auto& data = Data::DataManager::Instance();
        data.RoleData = std::make_shared<Data::RoleData>();
        data.RoleData->today = today;
        data.RoleData->Money = 5'000'000'000;
        data.RoleMiniData = std::make_shared<Data::RoleMiniData>();
        data.RoleMiniData->age = 22;
        data.RoleMiniData->matchId = ConfMatchEnum::MiPB;
        data.GameData = std::make_shared<GameData>();
        data.GameData->rebirthCount = rebirthCount;
    }

    // The seven fields after the type, as this machine gives them.
    static std::vector<std::string> DeviceFields(std::string userId = "user-1") {
        return {std::move(userId),
                Platform::Device::AppVersion(),
                Platform::Device::Model(),
                Platform::Device::OSName(),
                Platform::Device::SystemLanguage(),
                Hollin::Platform::GetCountryCode(),
                "JP"};
    }

    Platform::Engine& engine() { return loop_->engine; }

    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            loop_->engine.Frame();
    }
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / frameSeconds_ + 0.5)); }

    // Runs the sender until `count` records have arrived, or ten minutes of frames have passed. Each
    // second's record is awaited before the next leaves, so that records arrive in their order.
    bool SendUntil(std::size_t count) {
        for (int second = 0; second < 600 && server_.Count() < count; ++second) {
            const std::size_t before = server_.Count();
            RunSeconds(1);
            server_.WaitFor(before + 1, std::chrono::milliseconds(2000));
        }
        return server_.WaitFor(count);
    }

    double frameSeconds_;
    TempDir resources_;
    TempDir data_;
    FakeEventLogServer server_{std::string(kKey)};
    std::optional<ServicesLoop> loop_;
    ScopedFill<LeveledAbilities> abilities_{StatePorts::AbilityMgr};
};

}  // namespace Pellagon::Testing
