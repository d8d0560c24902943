#include "services/ReportLogManager.h"

#include "foundation/core/BaseDebug.h"
#include "foundation/startup/GameManager.h"
#include "platform/EngineLog.h"
#include "platform/Routine.h"
#include "platform/Settings.h"
#include "services/IpCountryLookup.h"
#include "services/ServicesTexts.h"

#include <fmt/format.h>

namespace Pellagon {
namespace {

Platform::Routine ReportOnlineTime(ReportLogManager& reports) {
    for (;;) {
        co_await Platform::WaitRealSeconds{ReportLogManager::kOnlineTimeSeconds};
        try {
            const GameManager& app = GameManager::Instance();
            if (!app.IsApplicationPause() && app.IsApplicationFocus())
                reports.LogOnlineTime();
        } catch (const std::exception& error) {
            BaseDebug::Log(fmt::format(ServicesTexts::LogOnlineTimeFailed, error.what()));
        }
    }
}

}  // namespace

void ReportLogManager::StartSendLog() {
    {
        std::lock_guard lock(mutex_);
        if (sendLogStarted_)
            return;
        sendLogStarted_ = true;
    }
    Platform::EngineLog::Info(ServicesTexts::LogEventLogStarted);
    // The country of an earlier run is in use at once, until the lookup answers.
    IpCountryLookup::ReadSavedCountryCode();
    IpCountryLookup::RequestCountryCodeByIp();
}

void ReportLogManager::StartLogOnlineTime() {
    {
        std::lock_guard lock(mutex_);
        if (onlineTimeStarted_)
            return;
        onlineTimeStarted_ = true;
    }
    GameManager::Instance().StartRoutine(ReportOnlineTime(*this));
}

void ReportLogManager::LogReg() { Record(ServicesTexts::RegistrationRecord); }

void ReportLogManager::LogDiamond(ItemChangeReason reason, int amount) {
    Record(fmt::format(ServicesTexts::DiamondRecord, static_cast<int>(reason), amount));
}

void ReportLogManager::LogHonor(int honorId, int year) {
    Record(fmt::format(ServicesTexts::HonorRecord, honorId, year));
}

void ReportLogManager::LogEquipment(int armorId, int level) {
    Record(fmt::format(ServicesTexts::EquipmentRecord, armorId, level));
}

void ReportLogManager::LogOnlineTime() { Record(ServicesTexts::OnlineTimeRecord); }

void ReportLogManager::LogStagePass() {
    const int count = Platform::Settings::GetInt(ServicesTexts::StagePassKey) + 1;
    Platform::Settings::SetInt(ServicesTexts::StagePassKey, count);
    Record(fmt::format(ServicesTexts::StagePassRecord, count));
}

std::vector<std::string> ReportLogManager::Records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

void ReportLogManager::Record(std::string_view record) {
    Platform::EngineLog::Info(fmt::format(ServicesTexts::LogRecord, record));
    std::lock_guard lock(mutex_);
    records_.emplace_back(record);
}

}  // namespace Pellagon
