/*
 * Fans each game event out to its receivers: the event log, the analytics and social SDK managers
 * and the crash breadcrumbs. Most methods only forward, and the rest add a condition, a counter or
 * a delay first. The online-time routine calls back into LogOnlineTime for as long as it runs. The
 * mutex guards the two members that decide whether something may run again, and it is released
 * before other managers are called.
 */
#include "services/ReportLogManager.h"

#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/util/AsyncTaskUtil.h"
#include "foundation/util/hollin/TimeUtils.h"
#include "platform/EngineLog.h"
#include "platform/Routine.h"
#include "platform/Settings.h"
#include "services/AnalyticsManager.h"
#include "services/ServicesTexts.h"
#include "services/SocialSdkManager.h"
#include "services/eventlog/ServerLogManager.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/StatePorts.h"
#include "state/UserAbility.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Pellagon {
namespace {

// Waits before it reports, so the first record comes 180 seconds after the start and a shorter
// session sends none. The loop has no end of its own.
Platform::Routine ReportOnlineTime() {
    for (;;) {
        co_await Platform::WaitRealSeconds{ReportLogManager::kOnlineTimeSeconds};
        ReportLogManager::Instance().LogOnlineTime();
    }
}

void Crumb(std::string_view text) { CrashLogManager::Instance().LogOther(text); }

ServerLogManager& EventLog() { return ServerLogManager::Instance(); }

}  // namespace

void ReportLogManager::StartSendLog() { EventLog().StartSendLog(); }

void ReportLogManager::StartLogOnlineTime() {
    {
        std::lock_guard lock(mutex_);
        // Test and set happen under one lock, so of two threads calling at once only one starts
        // the routine. The flag is set before the start and stays set if that throws.
        if (isStartLogOnlineTimeOnce_)
            return;
        isStartLogOnlineTimeOnce_ = true;
    }
    try {
        GameManager::Instance().StartRoutine(ReportOnlineTime());
    } catch (const std::exception& error) {
        BaseDebug::Log(fmt::format(ServicesTexts::LogOnlineTimeFailed, error.what()));
    }
}

void ReportLogManager::LogOnlineTime() {
    const GameManager& app = GameManager::Instance();
    // The state at this moment decides for the whole interval: a tick that finds the app paused or
    // unfocused is dropped and not made up for later.
    if (app.IsApplicationPause() || !app.IsApplicationFocus())
        return;
    EventLog().LogOnlineTime(ServicesTexts::OnlineTimeMinutes);
}

void ReportLogManager::LogShowEnterButton() { Platform::EngineLog::Info(ServicesTexts::LogShowEnterButton); }

void ReportLogManager::LogReg() {
    EventLog().LogReg();
    Crumb(ServicesTexts::Crumb::Reg);
}

void ReportLogManager::LogCreateRole(const std::vector<std::string>& param) {
    EventLog().LogCreateRole(param);
    Crumb(ServicesTexts::Crumb::CreateRole);
}

void ReportLogManager::LogLogin() {
    EventLog().LogLogin();
    Crumb(ServicesTexts::Crumb::Login);
}

void ReportLogManager::LogLoadAdTrig() {
    EventLog().LogLoadAdTrig();
    Crumb(ServicesTexts::Crumb::LoadAdTrig);
}

void ReportLogManager::LogLoadAdSuccess() {
    EventLog().LogLoadAdSuccess();
    Crumb(ServicesTexts::Crumb::LoadAdSuccess);
}

void ReportLogManager::LogShowAdTrig(std::string_view adPosition) {
    EventLog().LogShowAdTrig(adPosition);
    Crumb(ServicesTexts::Crumb::ShowAdTrig);
}

void ReportLogManager::LogShowAdSuccess(std::string_view adPosition) {
    EventLog().LogShowAdSuccess(adPosition);
    // The event log already has its record here, so a missing account costs only the SDK events
    // and the breadcrumb. The SDKs get the account's running total, not this single ad.
    std::shared_ptr<GameData> account = FastLink::GameData();
    if (!account)
        return;
    AnalyticsManager::Instance().LogShowAds(account->adPlaySuccessCount);
    SocialSdkManager::Instance().LogShowAds(account->adPlaySuccessCount);
    Crumb(ServicesTexts::Crumb::ShowAdSuccess);
}

void ReportLogManager::LogAdRevenue(double revenue, const std::string& revenuePrecision,
                                    const std::string& countryCode, const std::string& networkName) {
    // NaN needs its own test, because every ordered comparison with it is false and revenue < 0
    // would let it through. An amount of 0 passes here, but SdkEventFilter::TakesRevenue refuses
    // it.
    if (std::isnan(revenue) || revenue < 0) {
        BaseDebug::Log(fmt::format(ServicesTexts::LogBadRevenue, revenue));
        return;
    }
    AnalyticsManager::Instance().LogAdRevenue(revenue, revenuePrecision);
    SocialSdkManager::Instance().LogAdRevenue(revenue, revenuePrecision);
    EventLog().LogAdRevenue(revenue, revenuePrecision, countryCode, networkName);
}

void ReportLogManager::LogDiamond(ItemChangeReason changeReason, int changeCount) {
    // Only 0 is dropped; a negative amount is sent like a positive one.
    if (changeCount == 0)
        return;
    EventLog().LogDiamond(changeReason, changeCount);
    Crumb(ServicesTexts::Crumb::Diamond);
}

void ReportLogManager::LogStagePass() {
    // The count lives in the settings, so it goes on across runs. It keeps rising past 8, though
    // SdkEventFilter has event names only for 1 to 8. No event-log record is sent for a stage
    // pass.
    const int count = Platform::Settings::GetInt(ServicesTexts::StagePassKey) + 1;
    Platform::Settings::SetInt(ServicesTexts::StagePassKey, count);
    AnalyticsManager::Instance().LogStagePass(count);
    SocialSdkManager::Instance().LogStagePass(count);
    Crumb(ServicesTexts::Crumb::StagePass);
}

void ReportLogManager::LogPlayerRetire() {
    AnalyticsManager::Instance().LogPlayerRetire();
    SocialSdkManager::Instance().LogPlayerRetire();
    EventLog().LogRetire();
    Crumb(ServicesTexts::Crumb::PlayerRetire);
}

void ReportLogManager::CheckLogAgeSkillOnSeasonStart(int matchId, int stage) {
    // League 1002 at stage 1 sends the age info; league 1002 at stage 2 or league 1004 at stage 1
    // does not.
    if (matchId >= 1001 && matchId <= 1003 && stage == 1)
        LogAgeInfo();
}

// Nothing is read yet: SendAgeInfo collects the values when it runs, so they are those of the next
// frame.
void ReportLogManager::LogAgeInfo() { AsyncTaskUtil::RunNextFrame(&ReportLogManager::SendAgeInfo); }

void ReportLogManager::SendAgeInfo() {
    std::shared_ptr<Data::RoleMiniData> summary = FastLink::RoleMiniData();
    std::shared_ptr<Data::RoleData> role = FastLink::RoleData();
    // Checked here and not in LogAgeInfo, since what is loaded may change before the next frame.
    if (!summary || !role) {
        BaseDebug::LogWarning(ServicesTexts::LogAgeInfoWithoutRole);
        return;
    }
    // From the list, since asking for an ability the role lacks is an error of the manager's.
    const std::vector<UserAbility> owned = StatePorts::AbilityMgr.Get()->GetAbilityList();
    std::vector<int> levels;
    // The position in the list tells which ability a level belongs to, so each enum entry adds
    // exactly one number, in enum order. With three entries of which the role owns only the
    // second, at level 4, the list is 0, 4, 0.
    for (const auto& entry : EnumEntries<ConfAbilityEnum>()) {
        auto found = std::find_if(owned.begin(), owned.end(),
                                  [&](const UserAbility& ability) { return ability.Id == entry.value; });
        levels.push_back(found != owned.end() ? found->Level : 0);
    }
    EventLog().LogAgeInfo(summary->age, static_cast<int>(summary->matchId), levels, role->Money);
}

void ReportLogManager::LogSaveData(const std::string& file, std::uintmax_t size) {
    {
        std::lock_guard lock(mutex_);
        const std::int64_t now = Hollin::TimeUtils::Now();
        // An empty optional lets the first report through. After one at 1000, a call at 1179 is
        // dropped and one at 1180 is sent; dropped calls do not move the stored time. The interval
        // is shared by all files, whatever their name.
        if (logSaveDataDateItem_ && now - *logSaveDataDateItem_ < kSaveDataIntervalSeconds)
            return;
        logSaveDataDateItem_ = now;
    }
    EventLog().LogSaveData(file, size);
}

// This and the methods below go to the event log alone, without a breadcrumb or an SDK event.
void ReportLogManager::LogSignCoach(int age, int matchId, int level, int type, int moneyCost,
                                    std::int64_t moneyLeft) {
    EventLog().LogSignCoach(age, matchId, level, type, moneyCost, moneyLeft);
}

void ReportLogManager::LogAbilityLevel(int duty) { EventLog().LogAbilityLevel(duty); }

void ReportLogManager::LogEquipment(int id, int level) { EventLog().LogEquipment(id, level); }

void ReportLogManager::LogClutch(int awayScore, int homeScore, int duty, bool isWin) {
    EventLog().LogClutch(awayScore, homeScore, duty, isWin);
}

void ReportLogManager::LogMatch(int matchId, int year, bool isMeIn, bool isMyTeamWin) {
    EventLog().LogMatch(matchId, year, isMeIn, isMyTeamWin);
}

void ReportLogManager::LogHonor(int honorId, int year) { EventLog().LogHonor(honorId, year); }

void ReportLogManager::LogAchiev(int achvId, int playerCount, int year) {
    EventLog().LogAchiev(achvId, playerCount, year);
}

void ReportLogManager::LogContract(int personalGoalId) { EventLog().LogContract(personalGoalId); }

}  // namespace Pellagon
