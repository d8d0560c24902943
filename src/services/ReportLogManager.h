#pragma once

#include "foundation/core/Singleton.h"
#include "state/ItemChangeReason.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon {

// The one place where game code reports a usage event: each operation sends it on to the event
// log, the analytics and social SDKs and the crash breadcrumbs, as far as that event goes there.
// It also runs the online-time report. Any thread may call it, except the operations that reach
// the SDKs (stage pass, retirement, ad success, ad revenue), which the main thread calls.
class ReportLogManager : public Singleton<ReportLogManager> {
public:
    static constexpr double kOnlineTimeSeconds = 180;
    static constexpr std::int64_t kSaveDataIntervalSeconds = 180;

    // Starts the event-log sender and its IP-country lookup, once per run; returns at once.
    void StartSendLog();
    // The first call starts the report of online time, every 3 minutes of running frame time;
    // later calls do nothing.
    void StartLogOnlineTime();
    // Sends the online time only while the app is neither paused nor out of focus.
    void LogOnlineTime();
    void LogShowEnterButton();
    void LogReg();
    void LogCreateRole(const std::vector<std::string>& param);
    void LogLogin();
    void LogLoadAdTrig();
    void LogLoadAdSuccess();
    void LogShowAdTrig(std::string_view adPosition);
    // The SDK counts and the breadcrumb only while the account record is loaded.
    void LogShowAdSuccess(std::string_view adPosition);
    // Analytics, social, then the event log; a negative or NaN revenue sends nothing.
    void LogAdRevenue(double revenue, const std::string& revenuePrecision, const std::string& countryCode,
                      const std::string& networkName);
    // Nothing at all for an amount of 0.
    void LogDiamond(ItemChangeReason changeReason, int changeCount);
    // Adds 1 to the stage-pass counter of the settings and sends the new count to both SDKs.
    void LogStagePass();
    void LogPlayerRetire();
    // The age info of a regular season's start (leagues 1001 to 1003, stage 1).
    void CheckLogAgeSkillOnSeasonStart(int matchId, int stage);
    // On the next frame: age, league, the 19 ability levels (0 for one the role lacks), money.
    void LogAgeInfo();
    // At most one report per 3 minutes of wall-clock time.
    void LogSaveData(const std::string& file, std::uintmax_t size);
    void LogSignCoach(int age, int matchId, int level, int type, int moneyCost, std::int64_t moneyLeft);
    void LogAbilityLevel(int duty);
    void LogEquipment(int id, int level);
    void LogClutch(int awayScore, int homeScore, int duty, bool isWin);
    void LogMatch(int matchId, int year, bool isMeIn, bool isMyTeamWin);
    void LogHonor(int honorId, int year);
    void LogAchiev(int achvId, int playerCount, int year);
    void LogContract(int personalGoalId);

private:
    friend class Singleton<ReportLogManager>;
    ReportLogManager() = default;

    static void SendAgeInfo();

    std::mutex mutex_;
    bool isStartLogOnlineTimeOnce_ = false;
    std::optional<std::int64_t> logSaveDataDateItem_;
};

}  // namespace Pellagon
