#pragma once

#include "foundation/core/Singleton.h"
#include "state/ItemChangeReason.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon {

// The event reports. This build has no event-log server: records are logged and kept in memory;
// the sender and the server's records arrive with the online services; the IP-country lookup runs.
class ReportLogManager : public Singleton<ReportLogManager> {
public:
    static constexpr double kOnlineTimeSeconds = 180;

    // Starts the event-log sender and its IP-country lookup, once per run; returns at once.
    void StartSendLog();
    // The first call starts the report of online time, every 3 minutes while the app is neither
    // paused nor unfocused; later calls do nothing.
    void StartLogOnlineTime();
    // Queues the registration record of a new user id.
    void LogReg();
    // Queues the record of a diamond change: its reason and signed amount.
    void LogDiamond(ItemChangeReason reason, int amount);
    // Queues the record of an honour won, with the year of the role's date.
    void LogHonor(int honorId, int year);
    // Queues the record of a piece of equipment upgraded, with its new level.
    void LogEquipment(int armorId, int level);
    // Queues an online-time record.
    void LogOnlineTime();
    // Adds 1 to the passed-stage counter of the settings and records the new count.
    void LogStagePass();

    // The records made so far, oldest first.
    std::vector<std::string> Records() const;

private:
    friend class Singleton<ReportLogManager>;
    ReportLogManager() = default;

    void Record(std::string_view record);

    mutable std::mutex mutex_;
    std::vector<std::string> records_;
    bool sendLogStarted_ = false;
    bool onlineTimeStarted_ = false;
};

}  // namespace Pellagon
