#pragma once

#include "foundation/core/Singleton.h"
#include "state/ItemChangeReason.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon {

// The event-log channel: each event becomes a signed one-line record (eight fixed fields of the
// device and the app, then the event's values) that waits in a bounded queue and leaves for the
// event-log server, one a second, as a best-effort POST. The endpoint and the signing key are
// settings; without them the channel is off. The event operations may be called from any thread;
// the queue, the records and the posts live on the main thread.
class ServerLogManager : public Singleton<ServerLogManager> {
public:
    using Values = std::vector<std::string>;

    static constexpr std::size_t maxLogCacheCount = 100;
    static constexpr int Timeout = 15;

    // Starts the one-second sender and asks for the IP country, once per run.
    void StartSendLog();
    // Any thread, returns at once: the record is built and queued on the main thread.
    void AddLog(std::string_view type, Values others);
    static std::string ChangedataPointStrToOther(std::string_view text);
    // Posts the oldest queued record, if any.
    void CallUpdateAction();
    void PostToLogServer(const std::string& content);

    // The wire record of an event: opening text, the record, the signature's opening text and the
    // signature (lower-case hex MD5 of the record followed by the key).
    static std::string WireRecord(std::string_view type, const Values& others, std::string_view logKey);

    std::size_t QueuedCount() const { return logStrList_.size(); }

    void LogReg();
    void LogCreateRole(const Values& param);
    void LogLogin();
    void LogOnlineTime(int logOnlineTimeInMinutes);
    void LogLoadAdTrig();
    void LogLoadAdSuccess();
    void LogShowAdTrig(std::string_view adPosition);
    void LogShowAdSuccess(std::string_view adPosition);
    void LogDiamond(ItemChangeReason changeReason, int changeCount);
    void LogSeasonPass(int seasonId, int myRank, int bestId);
    void LogRetire();
    void LogAdRevenue(double revenue, std::string_view revenuePrecision, std::string_view countryCode,
                      std::string_view networkName);
    void LogAgeInfo(int age, int seasonId, const std::vector<int>& skillLevels, std::int64_t money);
    void LogSaveData(std::string_view file, std::uintmax_t size);
    void LogSignCoach(int age, int matchId, int level, int type, int moneyCost, std::int64_t moneyLeft);
    void LogAbilityLevel(int duty);
    void LogEquipment(int id, int level);
    void LogClutch(int awayScore, int homeScore, int duty, bool isWin);
    void LogMatch(int matchId, int year, bool isMeIn, bool isMyTeamWin);
    void LogHonor(int honorId, int year);
    void LogAchiev(int achvId, int playerCount, int year);
    void LogContract(int personalGoalId);

private:
    friend class Singleton<ServerLogManager>;
    ServerLogManager() = default;

    struct Channel {
        std::string url;
        std::string key;
    };

    // The endpoint and key of the settings, read once; nullopt (after one line) when either is
    // missing.
    const std::optional<Channel>& LogChannel();
    void Enqueue(std::string_view type, const Values& others);

    bool isStartSendLogOnce_ = false;
    bool channelRead_ = false;
    std::optional<Channel> channel_;
    std::deque<std::string> logStrList_;
};

}  // namespace Pellagon
